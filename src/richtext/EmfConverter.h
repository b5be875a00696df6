#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace nim {

/// Draws an enhanced metafile in the calling process, with libemf2svg and Qt SVG. Only the metafile helper
/// (nimbrelle-emfrender) and the fuzzers call this: libemf2svg is not safe to run inside the program (it ends
/// fontconfig after its font look-ups, and it trusts what records say), so the program goes through
/// MetafileRenderer instead.
class EmfConverter
{
public:
    /// The metafile `emf` as an SVG document of `size` pixels; no bytes when its records do not hold together or
    /// the converter fails.
    static QByteArray toSvg(const QByteArray &emf, QSize size);
    /// The SVG document `svg` drawn on white at `size` pixels; a null image when it is no SVG or `size` is
    /// larger than MetafileRenderer::boundedSize() allows. Needs a QGuiApplication (for fonts).
    static QImage drawSvg(const QByteArray &svg, QSize size);
    /// toSvg() then drawSvg().
    static QImage toImage(const QByteArray &emf, QSize size);
};

} // namespace nim
