/*
 * Drives the print dialog without a user. ShowPrinterDialog returns only once its dialog is
 * closed, so an answer is queued on a timer beforehand and runs while the dialog is open, to
 * accept or reject it.
 */
#include "platform/graphics/FwGraphics.h"
#include "platform/printing/PrinterSetup.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Printing as the report preview prints: the platform's print dialog answered with a
// file to print into, every page of the range drawn, one page started after another.
TEST(PrintDialog, PrintingIntoAFileWritesEveryPageOfTheRange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // The dialog may not be active yet, so the function queues itself again until it is.
            QTimer::singleShot(5, answer);
            return;
        }
        // The field is found by its object name inside Qt's own dialog, so the test depends on
        // that widget.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(file);
        file->setText(path);
        dialog->accept();
    };
    QTimer::singleShot(0, answer);
    PrinterSetup setup;
    std::unique_ptr<PrinterGraphics> printer = setup.ShowPrinterDialog(nullptr, 3);
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->FirstPage(), 1);
    EXPECT_EQ(printer->LastPage(), 3);
    EXPECT_EQ(printer->Copies(), 1);
    for (int page = printer->FirstPage(); page <= printer->LastPage(); ++page) {
        printer->Graphics().DrawString(QStringLiteral("Page %1").arg(page), 100, 100);
        if (page < printer->LastPage())
            printer->NextPage();
    }
    // The graphics object goes before the file is read, because a PDF is complete only when
    // printing has ended.
    printer.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after /Page keeps the /Type /Pages node out of the count.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);

    // Cancelled, the dialog prints nothing.
    std::function<void()> cancel = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(5, cancel);
            return;
        }
        dialog->reject();
    };
    QTimer::singleShot(0, cancel);
    EXPECT_EQ(setup.ShowPrinterDialog(nullptr, 3), nullptr);
}

} // namespace
