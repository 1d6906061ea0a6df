// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: what the game's four windows have in common.
#include "borderlesswindow.h"

#include "groundcolours.h"
#include "picturefiles.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Centred as far as the area allows: a window larger than the area keeps its top-left
// corner inside it, so that what lies at its left and top stays within reach.
QPoint centredWithin(const QRect &area, const QSize &size)
{
    const QPoint centred = area.center() - QRect(QPoint(), size).center();
    return {std::max(centred.x(), area.left()), std::max(centred.y(), area.top())};
}

// Whether a window manager places the windows that leave their place to the desktop. The
// browser has none, and there such windows are centred as well.
bool desktopPlacesWindows()
{
    return QGuiApplication::platformName() != QLatin1String("wasm");
}

} // namespace

BorderlessWindow::BorderlessWindow(const QString &title, const QSize &clientSize,
                                   const QColor &ground, Placement placement)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_placement(placement)
{
    setWindowTitle(title);
    setFixedSize(clientSize);
    fillWithGround(*this, ground);
    // Where no window manager places the windows, the screen is the browser's page, which
    // changes its size when the browser's window does or the device turns, and its density
    // when the page scales the game to fit: the window shown is centred and drawn afresh.
    if (!desktopPlacesWindows())
        connect(screen(), &QScreen::geometryChanged, this, [this] {
            if (isVisible()) {
                centreOnScreen();
                update();
            }
        });
    // A window drawn while the page was still bringing the pictures for its density draws
    // again with them.
    connect(&Pictures::arrivals(), &Pictures::Arrivals::arrived, this,
            &BorderlessWindow::redrawAll);
}

void BorderlessWindow::setVisible(bool visible)
{
    // The window keeps its designed size where the platform would show every window full
    // screen or maximized, as the browser's does (Qt 6.4 full screen, Qt 6.8 maximized).
    constexpr Qt::WindowStates filling = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (visible && (windowState() & filling))
        setWindowState(windowState() & ~filling);
    if (visible && (!m_placed || !desktopPlacesWindows())) {
        m_placed = true;
        if (m_placement == Placement::CentredOnScreen || !desktopPlacesWindows())
            centreOnScreen();
    }
    QWidget::setVisible(visible);
    if (visible && windowHandle())
        windowHandle()->installEventFilter(this);
}

void BorderlessWindow::centreOnScreen()
{
    const QSize designed = minimumSize();
    setGeometry(QRect(centredWithin(screen()->availableGeometry(), designed), designed));
}

// Qt draws the window on an update request, and on an exposure, which in the browser
// follows every change of the page's size or density.
bool BorderlessWindow::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest)
        redrawAfterDensityChange();
    // Qt takes a window exactly as large as the screen's available area for a maximized one
    // (QPlatformScreen::resizeMaximizedWindows) and stretches it over the screen when the
    // screen grows: in the browser the board fills a page the size of the board, and would
    // be stretched over the whole page once it grows again. The window takes back its size.
    if (event->type() == QEvent::Resize && size() != minimumSize() && !desktopPlacesWindows())
        centreOnScreen();
    return QWidget::event(event);
}

bool BorderlessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        redrawAfterDensityChange();
    return QWidget::eventFilter(watched, event);
}

// Where the screen changes its density under the window, as the browser's page does when it
// scales the game to a new viewport, Qt 6.4 starts the window's backing store afresh, blank,
// and tells no widget. A window marked for drawing as a whole would still leave its opaque
// children out, since Qt takes their pixels for still there, and its controls marked alone
// would leave the window's own ground blank; so the window and every control are marked.
void BorderlessWindow::redrawAfterDensityChange()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_drawnRatio)
        return;
    m_drawnRatio = ratio;
    redrawAll();
}

void BorderlessWindow::redrawAll()
{
    update();
    for (QWidget *control : findChildren<QWidget *>())
        control->update();
}

void BorderlessWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}
