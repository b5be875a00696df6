#pragma once

#include "platform/ScreenPictures.h"

namespace nim {

/// A desktop picture given by the test.
class FakeScreenPictures : public ScreenPictures
{
public:
    explicit FakeScreenPictures(bool available = true)
        : m_available(available)
    {}

    bool isAvailable() const override { return m_available; }
    QImage grabDesktop() override
    {
        ++m_grabs;
        return m_available ? m_picture : QImage();
    }
    QRect desktopGeometry() const override { return m_picture.rect(); }

    void setPicture(const QImage &picture) { m_picture = picture; }
    int grabs() const { return m_grabs; }

private:
    bool m_available;
    QImage m_picture;
    int m_grabs = 0;
};

} // namespace nim
