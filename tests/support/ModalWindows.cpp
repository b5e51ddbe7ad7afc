#include "support/ModalWindows.h"

#include "mainwindow/windMain.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

ShownWindows::ShownWindows() { qApp->installEventFilter(this); }

ShownWindows::~ShownWindows() { qApp->removeEventFilter(this); }

QStringList ShownWindows::titles() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.title;
    return out;
}

bool ShownWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // A menu or a popup's list that opens is no window the command brought up.
        if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            shown.append({QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->isModal()});
    }
    return false;
}

WindowCloser::WindowCloser()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        mBefore.insert(w);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { tick(); });
    mTimer.start(5);
}

void WindowCloser::tick()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !mAnswered.contains(modal)) {
        if (auto found = mAnswers.find(modal->windowTitle()); found != mAnswers.end()) {
            const Answer answer = found.value();
            mAnswers.erase(found);
            mAnswered.insert(modal);
            // A window the answer brings up is met by the next ticks, in its loop.
            answer(modal);
            return;
        }
    }
    if (modal && mLeftOpen.contains(modal->windowTitle()))
        modal = nullptr;
    mTries = modal == mModal ? mTries + 1 : 0;
    mModal = modal;
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog && mTries < 3)
        dialog->reject();
    else if (dialog)
        dialog->done(QDialog::Rejected);
    else if (modal)
        modal->close();
}

WindowCloser::~WindowCloser()
{
    mTimer.stop();
    QList<QPointer<QWidget>> opened;
    // Only windows the user would see: a hidden one may belong to a view
    // (a list's cell menu), which deletes it itself.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!mBefore.contains(w) && w->isVisible() && w->windowType() != Qt::Popup && !dynamic_cast<windMain*>(w))
            opened << w;
    for (const QPointer<QWidget>& w : opened)
        if (w)
            w->close();
    for (const QPointer<QWidget>& w : opened)
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
