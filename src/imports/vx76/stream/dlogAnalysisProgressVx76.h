#pragma once

#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "imports/vx76/Vx76ProgressDialogBase.h"

#include <memory>

class thrdXMLAnalysis;

// The modal window behind which the pre-analysis of a Vx76 export runs; it
// closes once the analysis thread has finished and keeps what it found. Its
// Cancel stays disabled; the close box cancels the analysis and waits for it.
class dlogAnalysisProgressVx76 : public Vx76ProgressDialogBase {
    Q_OBJECT
public:
    explicit dlogAnalysisProgressVx76(QWidget* parent = nullptr);
    ~dlogAnalysisProgressVx76() override;

    // Returns once the dialog has closed; without an existing file at once.
    void ProcessFile(const QString& path);
    void CheckThread() override;

    // What the analysis found, and how it ended; read after ProcessFile.
    const Vx76AnalysisResult& Result() const { return mResult; }
    bool Error() const { return mError; }
    QString ErrorMessage() const { return mErrorMessage; }
    // The user closed the window before the analysis ended.
    bool Cancelled() const { return mCancelled; }
    thrdXMLAnalysis* AnalysisThread() const { return mAnalysisThread.get(); }

protected:
    bool WorkerRunning() const override { return mAnalysisThread != nullptr; }
    bool CloseWhileRunning() override;

private:
    std::unique_ptr<thrdXMLAnalysis> mAnalysisThread;
    Vx76AnalysisResult mResult;
    bool mError = false;
    bool mCancelled = false;
    QString mErrorMessage;
};
