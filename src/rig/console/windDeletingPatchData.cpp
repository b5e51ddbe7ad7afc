/*
 * Shows a small notice and keeps track of the one shared window. ImplicitInstance makes and shows
 * it when none is open, while OpenInstance only looks. Closing clears the shared pointer straight
 * away, so neither method answers a window that is already closed but not yet deleted.
 */
#include "rig/console/windDeletingPatchData.h"

#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<windDeletingPatchData>& instance()
{
    static QPointer<windDeletingPatchData> window;
    return window;
}

} // namespace

windDeletingPatchData::windDeletingPatchData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("windDeletingPatchData"));
    setWindowTitle(QStringLiteral("Deleting Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(218, 64));
    // A closed notice is gone: the next use makes a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    StaticText1 = new QLabel(QStringLiteral("Deleting Patch Data."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 178, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
}

windDeletingPatchData* windDeletingPatchData::ImplicitInstance()
{
    if (!instance()) {
        // The shared pointer is set before the window is placed and shown, as both steps reach it
        // through instance().
        instance() = new windDeletingPatchData();
        WindowFrame::PlaceStaggered(instance());
        instance()->show();
    }
    return instance();
}

// Creates nothing, so a caller can look for the notice without bringing it up.
windDeletingPatchData* windDeletingPatchData::OpenInstance() { return instance(); }

// The base class decides first: if the close is refused, the window stays the shared one. The
// comparison with this matters because the constructor is public, and closing a separately made
// notice must not clear the pointer to the shared one.
void windDeletingPatchData::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // Closed is gone at once, though the object itself goes a turn later.
    if (event->isAccepted() && instance() == this)
        instance().clear();
}
