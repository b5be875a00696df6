#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace nim {

/// The top-left corner that centres a window of `size` over `over` (integer halves); centred on `screen`
/// instead when that would reach past the screen's right or bottom edge or put its left or top below zero.
QPoint centeredPosition(QSize size, const QRect &over, const QRect &screen);

/// Moves `dialog` by centeredPosition over the frame of `over`, on the screen `over` is shown on.
void centerOver(QWidget &dialog, const QWidget &over);

} // namespace nim
