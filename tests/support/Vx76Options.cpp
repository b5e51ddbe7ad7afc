/*
 * Polls from the event loop every 10 ms until the dialog is visible, since the import's run blocks
 * its caller, then checks column 0 of each row and clicks OK.
 */
#include "support/Vx76Options.h"

#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "platform/widgets/FwListBox.h"

#include <QApplication>
#include <QTimer>

void ConfirmVx76OptionsWithEveryStack()
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<dlogVx76ImportOptions*>(w); d && d->isVisible()) {
                // Stopped first, so events processed during the click cannot start a second pass.
                timer->stop();
                timer->deleteLater();
                for (int64_t row = 0; row < d->listStacks->ListCount(); ++row)
                    d->listStacks->CellCheck(row, 0, true);
                d->pushOK->click();
                return;
            }
        }
    });
    timer->start(10);
}
