#pragma once

#include "imports/IImportProgress.h"

#include <QPointer>

class dlogImportProgress;

// An import's progress in the shared progress dialog, for an import that runs
// on the main thread: every text goes to its line at once and the dialog is
// repainted then, so each text shows while the work goes on; the item bar
// takes its maximum and value without a repaint of its own and is drawn with
// the next text. The dialog's stored state follows too, so a later
// UpdateDialogUI shows the same. Main thread only. Once the dialog is closed
// the rest of the import shows nothing.
class DialogImportProgress : public IImportProgress {
public:
    explicit DialogImportProgress(dlogImportProgress* dialog);

    void SetLine2(const QString& text) override;
    void SetLine3(const QString& text) override;
    void SetMaximum(int64_t maximum) override;
    void SetValue(int64_t value) override;

private:
    QPointer<dlogImportProgress> mDialog;
};
