#include "platform/WindowSplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

WindowSplitter::WindowSplitter(QWidget* parent) : QWidget(parent) { setCursor(Qt::SplitHCursor); }

void WindowSplitter::AddControl(QWidget* control, bool before) { mControls.push_back({control, before, true}); }

void WindowSplitter::AddControlNoResize(QWidget* control, bool before) { mControls.push_back({control, before, false}); }

int WindowSplitter::MoveTo(int x)
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : x + width();
    // The after-limit first: a narrow parent keeps the before side's minimum.
    x = std::min(x, parentWidth - MinAfterArea - width());
    x = std::max(x, MinBeforeArea);
    const int dx = x - this->x();
    if (dx == 0)
        return x;
    for (const Control& c : mControls) {
        if (!c.widget)
            continue;
        QRect r = c.widget->geometry();
        if (!c.resize)
            r.translate(dx, 0);
        else if (c.before)
            r.setWidth(r.width() + dx);
        else
            r.setLeft(r.left() + dx);
        c.widget->setGeometry(r);
    }
    move(x, this->y());
    return x;
}

void WindowSplitter::mousePressEvent(QMouseEvent* event)
{
    mGrab = int(event->position().x());
    event->accept();
}

void WindowSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveTo(x() + int(event->position().x()) - mGrab);
}

void WindowSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(width() / 2, 0, width() / 2, height());
}
