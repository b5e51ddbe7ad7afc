/*
 * Drives a modal progress window from a timer: each tick shows the shared state, then lets the
 * derived class's CheckThread poll its worker. Closing the window cancels a running worker, waits
 * for it and runs CheckThread directly instead of leaving that to the next tick.
 */
#include "imports/vx76/stream/dlogVx76StreamProgress.h"

#include "platform/FwProgressBar.h"
#include "platform/FwText.h"
#include "platform/FwTicks.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

dlogVx76StreamProgress::dlogVx76StreamProgress(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    // CustomizeWindowHint drops the default title bar buttons, so the window has just those listed
    // here and no maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    mControls = ImportProgressControls::Create(*this, 500);
    connect(mControls.timrUIUpdate, &QTimer::timeout, this, [this] {
        UpdateDialogUI();
        CheckThread();
    });
}

void dlogVx76StreamProgress::UpdateDialogUI() { mControls.Show(*mState); }

QString dlogVx76StreamProgress::ElapsedMinutes(int64_t startTicks)
{
    // Ticks count sixtieths of a second, so 5400 ticks give 90 seconds and then 1.5 minutes.
    return fw::Str(double(FwTicks::Ticks() - startTicks) / 60.0 / 60.0);
}

void dlogVx76StreamProgress::runModal()
{
    mControls.timrUIUpdate->start();
    exec();
    mControls.timrUIUpdate->stop();
}

void dlogVx76StreamProgress::closeEvent(QCloseEvent* event)
{
    if (cancelWorker()) {
        // Closing is Cancel: the worker stops before its next chunk, and its end steps run now.
        waitForWorker();
        CheckThread();
        event->accept();
        return;
    }
    QDialog::closeEvent(event);
}

void dlogVx76StreamProgress::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the dialog under a running worker.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
