#pragma once

#include "platform/Clipboard.h"

namespace nim {

/// The CLIPBOARD selection of the X server. (Placeholder: being written.)
class X11Clipboard : public Clipboard
{
    Q_OBJECT

public:
    explicit X11Clipboard(QObject *parent = nullptr);
    ~X11Clipboard() override;

    bool isAvailable() const override { return false; }
    ClipboardSnapshot snapshot() const override { return m_current; }
    quint32 sequenceNumber() const override { return m_current.sequence; }
    PlatformResult write(const ClipboardContent &content) override;

private:
    ClipboardSnapshot m_current;
};

} // namespace nim
