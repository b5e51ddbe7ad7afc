#pragma once

#include <QDialog>

class Dictionary;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Asks, before a timecode template report is prepared, whether the report
// lists every event of the show's timecode lists or only their cue events.
// The answer goes into the options dictionary handed to ShowDialog: "Report
// Only Cue Events" sets "timecode_option_report_only_cues" to True, "Report
// All Events" writes nothing. It always opens on "Report All Events" and has
// no cancel button; closed any other way than by OK it writes nothing. Main
// thread.
class dlogReportOptionsTimecode : public QDialog {
    Q_OBJECT
public:
    explicit dlogReportOptionsTimecode(QWidget* parent = nullptr);

    // Shows the dialog modally and returns when it has closed; the
    // dictionary (none: nothing is written) is filled in place.
    void ShowDialog(Dictionary* options);

    QLabel* lablTitle() const { return mTitle; }
    QGroupBox* grpbEventReporting() const { return mGroup; }
    QRadioButton* radoAllEvents() const { return mAllEvents; }
    QRadioButton* radoOnlyCueEvents() const { return mOnlyCueEvents; }
    QPushButton* pushOK() const { return mOK; }

    // Asks on behalf of the report databases: the dialog over the active
    // window (the show window that loads the template), or over none.
    static void AskForTemplateLoad(Dictionary& options);

private:
    void pushOK_Action();

    Dictionary* mDictOptions = nullptr;
    QLabel* mTitle = nullptr;
    QGroupBox* mGroup = nullptr;
    QRadioButton* mAllEvents = nullptr;
    QRadioButton* mOnlyCueEvents = nullptr;
    QPushButton* mOK = nullptr;
};

// Registers the timecode options question with the report databases.
void InstallCodedReportDialogs();
