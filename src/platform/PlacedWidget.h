#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// Dialog layouts give every control's place in the window, also for controls
// inside a box: a named child of `parent` is put at `at` less `origin`, the
// box's own place in the window (0,0 for the window itself).
template <class W>
W* MakePlaced(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at)
{
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at.translated(-origin));
    return w;
}

// The same for a control made without a caption.
template <class W>
W* MakePlacedBare(QWidget* parent, const char* name, QPoint origin, QRect at)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at.translated(-origin));
    return w;
}
