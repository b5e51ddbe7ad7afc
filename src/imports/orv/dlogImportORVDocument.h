#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace modORVImport {
struct ImportSession;
}

// "Document Import": the sections of another show document to copy into the
// open show. Only the sections the document holds (the session's availability
// flags) are offered, all unchecked; the console's name stands beside Console
// Data. OK writes all ten choice flags into the session and answers true;
// Cancel, Escape and the close box write nothing and answer false. The window
// has a fixed size with fixed control places; it is modal over its parent
// window. Main thread only.
class dlogImportORVDocument : public QDialog {
    Q_OBJECT
public:
    explicit dlogImportORVDocument(modORVImport::ImportSession& session, QWidget* parent = nullptr);

    // Prepares the boxes from the session, shows the dialog modally within
    // `parent` and answers, once it has closed, whether OK closed it.
    bool ShowDialog(QWidget* parent);
    bool DialogConfirmed() const { return mDialogConfirmed; }

    void pushOK_Action();
    void pushCancel_Action();
    void Event_Open();

    // The console label's text for a console data format (empty for the
    // formats it names no console for).
    static QString ConsoleLabel(int64_t format);

private:
    void Action_ConfirmDialog();
    void Action_CancelDialog();
    void prepare();

    modORVImport::ImportSession& mSession;
    bool mDialogConfirmed = false;

    QLabel* lablTitle;
    QCheckBox* ckbxRigData;
    QCheckBox* ckbxWheelLoads;
    QCheckBox* ckbxPresetDocumentation;
    QCheckBox* ckbxPresetDocumentationMerge;
    QCheckBox* ckbxCueListInfo;
    QCheckBox* ckbxConsoleData;
    QLabel* lablConsoleDataInfo;
    QCheckBox* ckbxProductionInfo;
    QCheckBox* ckbxConsoleFixtureProfiles;
    QCheckBox* ckbxReportTemplates;
    QCheckBox* ckbxPreferences;
    QLabel* lablNote;
    QPushButton* pushCancel;
    QPushButton* pushOK;
};
