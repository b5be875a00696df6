#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTextDocument;

namespace nim {

/// Reads rich text (RTF 1.x as word processors, browsers and editors write it) into a QTextDocument or into
/// plain text. Robust against any input: unknown or broken parts are skipped, never trusted.
class RtfReader
{
public:
    /// Reads RTF into `document`; false (document untouched or cleared) when the bytes are not RTF or are broken
    /// beyond use.
    static bool read(const QByteArray &rtf, QTextDocument &document, QString *error = nullptr);
    /// Reads RTF into plain text (paragraphs separated by "\n", cells by tabs); false when the bytes are not RTF.
    static bool readText(const QByteArray &rtf, QString &text, QString *error = nullptr);
    /// True when `bytes` start like an RTF document ("{\rtf" after optional blanks).
    static bool looksLikeRtf(const QByteArray &bytes);
};

/// Reads RTF into a QTextDocument in steps, so that the start of a long text can be shown while the rest is
/// still read. Each step adds the paragraphs it completed; the document reads like a whole read() once done.
class RtfStepReader
{
public:
    RtfStepReader();
    ~RtfStepReader();
    RtfStepReader(const RtfStepReader &) = delete;
    RtfStepReader &operator=(const RtfStepReader &) = delete;

    /// Clears `document` and starts reading `rtf` into it; false (document untouched) when the bytes are not
    /// RTF. Undo is off in the document until the last step.
    bool begin(const QByteArray &rtf, QTextDocument &document);
    /// Reads about `bytes` more bytes of RTF; true once the whole text is in the document.
    bool step(qsizetype bytes);
    bool isDone() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nim
