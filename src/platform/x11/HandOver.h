#pragma once

#include "platform/Clipboard.h"

#include <QByteArrayList>

class QMimeData;

/// The content the clipboard-manager role offers again once the program that copied it has ended. Pure
/// functions: no display needed.
namespace nim::clipformat {

/// The content of a snapshot in the form the clipboard is written in: text, rich text, the HTML fragment,
/// the picture, the metafile and the files, as far as the snapshot holds them.
ClipboardContent contentOfSnapshot(const ClipboardSnapshot &snapshot);
/// The MIME data that offers again what a program handed over, target by target: the text targets become one
/// text (Qt offers it under every text target again), targets that only meant something to the program that
/// ended (X pixmaps, Qt's in-process image) are left out. The caller owns the result.
QMimeData *mimeDataOfTargets(const QByteArrayList &targets, const QByteArrayList &data);

} // namespace nim::clipformat
