#include "platform/desktop/WindowFrame.h"

#include <QWidget>

namespace WindowFrame {

namespace {

Qt::WindowFlags typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Document: return Qt::Window;
    case Kind::Floating: return Qt::Tool;
    case Kind::PlainBox: return Qt::Dialog | Qt::FramelessWindowHint;
    case Kind::MovableModal:
    case Kind::Modal:
    case Kind::Sheet: break;
    }
    return Qt::Dialog;
}

} // namespace

Qt::WindowModality ModalityOf(Kind kind, Within within)
{
    switch (kind) {
    case Kind::Document:
    case Kind::Floating: return Qt::NonModal;
    case Kind::Sheet: return Qt::WindowModal;
    case Kind::MovableModal:
    case Kind::Modal:
    case Kind::PlainBox: break;
    }
    return within == Within::Parent ? Qt::WindowModal : Qt::ApplicationModal;
}

void Apply(QWidget* window, Kind kind, Boxes boxes, Within within)
{
    // Without CustomizeWindowHint Qt adds the boxes it thinks a window of the
    // type should have (a dialog always gets a close box, a window all three).
    Qt::WindowFlags flags = typeOf(kind) | Qt::CustomizeWindowHint;
    if (kind != Kind::PlainBox)
        flags |= Qt::WindowTitleHint;
    if (boxes.testFlag(CloseBox))
        flags |= Qt::WindowCloseButtonHint;
    if (boxes.testFlag(MinimiseBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if (boxes.testFlag(MaximiseBox))
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowModality(ModalityOf(kind, within));
}

void Fixed(QWidget* window, QSize size) { window->setFixedSize(size); }

void Resizable(QWidget* window, QSize size, QSize minimum, QSize maximum)
{
    window->setMinimumSize(minimum);
    window->setMaximumSize(maximum);
    window->resize(size);
}

} // namespace WindowFrame
