#pragma once

#include <QLabel>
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

// A control just made, given its name and its place in its parent.
template <class W>
W* Placed(W* w, const char* name, const QRect& at)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at);
    return w;
}

template <class W>
W* Placed(W* w, const char* name, int left, int top, int width, int height)
{
    return Placed(w, name, QRect(left, top, width, height));
}

// A caption, aligned as given and centred vertically in its place.
inline QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment align, const QRect& at)
{
    auto* label = Placed(new QLabel(text, parent), name, at);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}
