#pragma once

#include <QFlags>
#include <QSize>
#include <qnamespace.h>

class QWidget;

// A window's frame as its layout gives it, in the framework's terms: the kind of
// window, which title-bar boxes it has, and whether the user may resize it.
// Apply maps these onto Qt's window type, hints and modality in one place, so
// every window reads the same to the window manager (on X11 the boxes become the
// functions of _MOTIF_WM_HINTS). Main thread only; call before the window is
// first shown.
namespace WindowFrame {

enum class Kind {
    Document,     // an ordinary window, not modal
    MovableModal, // a dialog with a title bar, modal to the whole program
    Modal,        // a modal dialog: to the window manager the same as MovableModal
    Sheet,        // modal to its parent window only
    Floating,     // a tool window kept above its parent, not modal
    PlainBox,     // no title bar at all, modal
};

// How a modal window is shown: modal to the whole program (the framework's
// ShowModal), or modal to its parent window only (ShowModalWithin). A sheet is
// always modal to its parent; a document or floating window to nothing.
enum class Within { Program, Parent };

enum Box : unsigned { NoBoxes = 0, CloseBox = 1, MinimiseBox = 2, MaximiseBox = 4 };
Q_DECLARE_FLAGS(Boxes, Box)

// Sets the window type, the title-bar boxes (only those named; a full-screen
// box has no counterpart here) and the modality of `kind`. A window modal to its
// parent that is shown without one is modal to the whole program instead. A
// window without a title yet is titled with the program's name; a title set
// afterwards replaces it.
void Apply(QWidget* window, Kind kind, Boxes boxes, Within within = Within::Program);

// The modality that Apply gives a window of `kind` shown `within`.
Qt::WindowModality ModalityOf(Kind kind, Within within = Within::Program);

// The user cannot resize the window: its size is `size` and stays so.
void Fixed(QWidget* window, QSize size);

// The window opens at `size` and the user may resize it within the limits.
void Resizable(QWidget* window, QSize size, QSize minimum = QSize(64, 64), QSize maximum = QSize(32000, 32000));

// Places a document window whose layout leaves its place to the platform: a title bar's
// height below and right of the window the user works in (DialogOwner::Current(); of the
// screen's corner when there is none), and a step further for each shown window of its class that stands there, so
// a new window never hides an earlier one exactly. Without a window manager X11 would put
// every such window in the screen's corner. Call before the window is first shown.
void PlaceStaggered(QWidget* window);

// Places a window that shows what the window the user works in does (a script's output)
// beside that window: to its right, top edges level, so it covers none of its controls,
// when the screen has room there, and a step further for each shown window of its class
// that stands there; else as PlaceStaggered. Call before the window is first shown.
void PlaceBeside(QWidget* window);

// Shows a notice on top and painted before the long step that follows it runs
// on the main thread: the window system maps it, user input waits for the step.
void ShowPainted(QWidget* window);

} // namespace WindowFrame

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowFrame::Boxes)
