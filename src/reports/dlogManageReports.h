#pragma once

#include "reports/ReportTemplateStore.h"

#include <QDialog>

#include <functional>
#include <memory>

class FwListBox;
class QLabel;
class QPushButton;
class SQLiteDatabase;

// The report template manager: the templates stored in the open show (left,
// `listShow`, ordered as the database orders names) beside the template files
// under the template folder (right, `listFolder`, depth first, unsorted), and
// four buttons that copy a file into the show ("<<<"), copy a show template
// out to a file (">>>"), and delete or rename a show template. The work is
// ReportTemplateStore's; this window holds the two lists, enables the buttons
// from the selection of the list that changed, and sends every control event
// through UserActionDispatch.
//
// A row of `listShow` has the template's name as its text and its UUID as its
// row tag (looked up when first asked for: the list itself reads names only); a
// row of `listFolder` the file's display name and its native path.
//
// While it is open the dialog holds the program's ModalWorkGuard, so the show
// it writes to cannot be closed or replaced underneath it. "Done" (or Return)
// is the way out. Main thread only.
class dlogManageReports : public QDialog {
public:
    dlogManageReports(std::shared_ptr<SQLiteDatabase> show, QString folder, std::function<void()> markShowChanged,
                      QWidget* parent = nullptr);
    ~dlogManageReports() override;

    // Fills both lists, then runs modally until "Done".
    void ShowDialog();
    // The window's one command entry; an unknown text does nothing.
    void UserActionDispatch(const QString& action);
    void BuildReportList();
    void BuildReportList_AddFolder(const QString& folder);
    void PopulateShowReportList();

    // The selected show template, handed to the store.
    void Action_CopyDBToFile();
    void Action_DeleteDBReport();
    void Action_RenameDBReport();

    ReportTemplateStore& Store() { return mStore; }

    QLabel* Label1 = nullptr;
    FwListBox* listShow = nullptr;
    QLabel* Label2 = nullptr;
    FwListBox* listFolder = nullptr;
    QPushButton* bevlMoveToShow = nullptr;
    QPushButton* bevlMoveToFolder = nullptr;
    QPushButton* bevlDelete = nullptr;
    QPushButton* bevlRename = nullptr;
    QPushButton* pushDone = nullptr;

    void listShow_Change();
    void listFolder_Change();
    void bevlMoveToShow_Action();
    void bevlMoveToFolder_Action();
    void bevlDelete_Action();
    void pushDone_Action();
    void bevlRename_Action();

private:
    void setButtons(bool toShow, bool fromShow);
    void moveToShow();
    void addFolderRows(const QList<ReportTemplateStore::FolderTemplate>& files);
    QString askNewName(const QString& proposed);

    ReportTemplateStore mStore;
};
