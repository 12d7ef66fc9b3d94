#include "window/image_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "window/pictures.h"

namespace window {

ImageControl::ImageControl(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
}

// An opaque picture that covers the whole control paints every pixel of it:
// what lies beneath, the window's colour or the tile below, is left unpainted.
void ImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect covered(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.hasAlphaChannel() && covered.contains(rect()));
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintPicture(painter, QPoint(0, 0), picture_, event->rect());
}

} // namespace window
