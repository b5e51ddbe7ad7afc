#pragma once

#include "platform/printing/PrinterSetup.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QList>
#include <QPageLayout>

// The printer dialogs' double for tests: while it lives, PrinterSetup's page
// setup and print dialogs answer from its settings instead of showing
// anything, and what is printed is recorded sheet by sheet (every primitive
// with its state, so sizes and scales can be read back), with the page breaks
// and the jobs sent. One at a time, main thread only.
class RecordingPrinter {
public:
    RecordingPrinter();
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    // Answers.
    bool acceptPageSetup = true;
    bool acceptPrint = true;
    // Qt's range: 0 and 0 for all pages.
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    // What an accepted dialog leaves in the setup: the paper and margins, and
    // the printer's resolution (lowered to the setup's maximum).
    QPageLayout paper;
    int printerDpi = 600;

    // Records.
    int pageSetupsShown = 0;
    int printDialogsShown = 0;
    int pageCountOffered = 0;
    // The paper's and the surface's (printable area's) size, in the surface's
    // pixels, of the last accepted print dialog.
    int paperWidth = 0;
    int paperHeight = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    // One entry per printed sheet, in order.
    QList<QList<RecordingGraphics::Op>> sheets;
    int pageBreaks = 0;
    int jobsSent = 0;

    // The DrawString texts of a sheet, in order.
    QStringList TextsOf(int sheet) const;

private:
    friend class RecordingPrinterSurface;
    void acceptSetup(PrinterSetup& setup) const;
};
