#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

// Delivers the calls queued to the GUI thread, then answers the texts of the message
// boxes they put on screen without waiting (what the prompt service does for a message
// from a worker thread) and closes them, so the next test starts with none.
inline QStringList TakePostedMessageBoxes()
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            texts << box->text();
            box->close();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}
