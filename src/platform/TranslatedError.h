#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace nim {

/// A failure whose text the user reads: what() in English for the log, message() in the user's language.
class TranslatedError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    ~TranslatedError() override;

    /// The whole message for an error box, in the user's language.
    virtual QString message() const = 0;
};

/// The text an error box shows for a caught exception: a TranslatedError's message, otherwise what() read as
/// UTF-8.
QString errorMessage(const std::exception &error);

} // namespace nim
