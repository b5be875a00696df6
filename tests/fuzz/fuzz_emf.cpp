// Fuzzes the enhanced metafile loader (header and record checks, dimensions) and the drawing the metafile helper
// does: conversion by libemf2svg and Qt SVG.
#include "FuzzSupport.h"

#include "richtext/EmfConverter.h"
#include "richtext/MetafileRenderer.h"
#include "richtext/PictureBuffer.h"

#include <cstdint>

// libemf2svg ends fontconfig (FcFini) after looking up the font of glyph-numbered text, which aborts once Qt holds
// fontconfig's caches, as it does after drawing text that needs a fallback font. The program draws each metafile
// in a helper process of its own; the fuzzer draws every input in one process, so here that call does nothing.
extern "C" void FcFini()
{}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    nim::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    nim::PictureBuffer buffer;
    if (!buffer.loadMetafile(bytes) || buffer.isEmpty()) {
        return 0;
    }
    const QSize drawn = nim::MetafileRenderer::boundedSize(buffer.dimensions());
    // Drawing is what the helper does with every metafile shown; keep fuzzing fast by skipping huge pictures.
    if (qint64(drawn.width()) * drawn.height() <= 1'000'000) {
        nim::EmfConverter::toImage(buffer.serialize(), drawn);
    }
    return 0;
}
