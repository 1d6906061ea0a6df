// Code Pelmar: a control that shows one picture and answers presses and clicks.
#include "imagecontrol.h"

#include "pressowner.h"

#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent, const QRect &geometry, const QPixmap &picture, Fit fit,
                           Border border)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
    , m_border(border)
{
    setGeometry(geometry);
}

void ImageControl::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect inside = rect();
    if (m_border == Border::FlatSingle) {
        painter.setPen(Qt::black);
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(inside);
    if (m_fit == Fit::Stretch)
        painter.drawPixmap(inside, m_picture);
    else
        painter.drawPixmap(inside.topLeft(), m_picture);
}

// Qt hands the second press of a double-click here too.
void ImageControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (PressOwner::take(this, event))
        emit pressed(event->button());
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (PressOwner::owns(this) && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit clicked();
}
