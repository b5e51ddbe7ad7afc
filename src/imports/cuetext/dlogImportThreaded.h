#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class FwProgressBar;
class IConsoleDataHost;
class QLabel;
class QTimer;
class thrdImportCueListCSV;
struct CCueListImportOptions;
struct DocContext;

// The modal progress of one cue list text import: no button and no close
// box, only the end of the import closes it. The timer copies the worker's
// progress into the bar; at the first tick that finds the worker finished the
// worker's group is applied as one undo step and the dialog closes; the run's
// log stays with the worker. A worker that ended with error closes it without
// applying anything, and the user is told why.
class dlogImportThreaded : public QDialog {
    Q_OBJECT
public:
    explicit dlogImportThreaded(IConsoleDataHost& host, QWidget* parent = nullptr);
    ~dlogImportThreaded() override;

    // Runs the import into the context's show; returns once the dialog has closed.
    void ProcessFileThreaded(const QString& path, const CCueListImportOptions& options, DocContext& ctx);

    void Action_Timer();
    void UpdateUI();
    void CheckThreadFinished();
    thrdImportCueListCSV* ImportThread() const { return mImportThread.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    IConsoleDataHost& mHost;
    std::unique_ptr<thrdImportCueListCSV> mImportThread;
    bool mDone = false;

    FwProgressBar* pbarProgress = nullptr;
    QLabel* lablStatus = nullptr;
    QTimer* timrUIUpdate = nullptr;
};
