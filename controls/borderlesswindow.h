// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: what the game's four windows have in common.
#pragma once

#include <QWidget>

// A top-level window with no border and no title bar, exactly its client size, on a
// plain ground. Its title shows only on its task-bar button. On a desktop it takes its
// place when it is first shown and keeps it for the rest of the run; in the browser it is
// centred on the page whenever it is shown and whenever the page changes its size.
class BorderlessWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Placement { CentredOnScreen, DesktopDefault };

    BorderlessWindow(const QString &title, const QSize &clientSize, const QColor &ground,
                     Placement placement);

    void setVisible(bool visible) override;

signals:
    // The desktop asked to close the window by its own means (no control of the game
    // does). The window stays as it is; whoever owns the windows decides.
    void closeRequested();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();
    void redrawAfterDensityChange();
    // Marks the window and every control for drawing.
    void redrawAll();

    Placement m_placement;
    bool m_placed = false;
    // The device pixel ratio the window was last drawn at.
    qreal m_drawnRatio = 0;
};
