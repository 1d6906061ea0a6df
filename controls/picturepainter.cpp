// Code Pelmar: the painter that draws pictures onto a control.
#include "picturepainter.h"

#include <QWidget>

PicturePainter::PicturePainter(QWidget *widget)
    : QPainter(widget)
{
    setRenderHint(QPainter::SmoothPixmapTransform, widget->devicePixelRatioF() > 1);
}
