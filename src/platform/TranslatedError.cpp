#include "platform/TranslatedError.h"

namespace nim {

TranslatedError::~TranslatedError() = default;

QString errorMessage(const std::exception &error)
{
    if (const auto *translated = dynamic_cast<const TranslatedError *>(&error))
        return translated->message();
    return QString::fromUtf8(error.what());
}

} // namespace nim
