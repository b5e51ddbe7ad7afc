/*
 * Keeps at most one small notice window, reached through static functions that share one QPointer.
 * ShowPainted creates or reuses the window and has it painted, CloseInstance closes it if there is
 * one, and an accepted close empties the pointer so that the next request builds a fresh window.
 * Nothing here locks, so the calls belong on the main thread.
 */
#include "common/progress/windDeletingSeqData.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<windDeletingSeqData>& openInstance()
{
    static QPointer<windDeletingSeqData> window;
    return window;
}

} // namespace

windDeletingSeqData::windDeletingSeqData()
    : QDialog(nullptr), mStaticText1(new QLabel(QStringLiteral("Deleting Sequence Data."), this))
{
    setObjectName(QStringLiteral("windDeletingSeqData"));
    setWindowTitle(QStringLiteral("Deleting Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Resizable(this, QSize(218, 64));
    mStaticText1->setObjectName(QStringLiteral("StaticText1"));
    mStaticText1->setGeometry(20, 14, 178, 20);
    mStaticText1->setAlignment(Qt::AlignCenter);
}

windDeletingSeqData* windDeletingSeqData::ImplicitInstance()
{
    QPointer<windDeletingSeqData>& window = openInstance();
    if (!window) {
        window = new windDeletingSeqData();
        DialogOwner::StandOver(window);
        window->show();
    }
    return window;
}

// Answers null when no window is open, where ImplicitInstance would create one.
windDeletingSeqData* windDeletingSeqData::OpenInstance() { return openInstance(); }

windDeletingSeqData* windDeletingSeqData::ShowPainted()
{
    windDeletingSeqData* window = ImplicitInstance();
    WindowFrame::ShowPainted(window);
    return window;
}

void windDeletingSeqData::CloseInstance()
{
    // Asking openInstance() keeps a close request from creating a window just to close it.
    if (windDeletingSeqData* window = openInstance())
        window->close();
}

void windDeletingSeqData::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // Closed is gone at once, though the object itself goes a turn later.
    if (event->isAccepted() && openInstance() == this)
        openInstance().clear();
}
