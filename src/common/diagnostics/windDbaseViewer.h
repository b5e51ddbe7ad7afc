#pragma once

#include "platform/menus/MenuHandlerTable.h"

#include <QString>
#include <QWidget>
#include <memory>

class DbaseViewerSource;
class IDiagnosticsDatabase;
class IListRowSource;
class ListRow;
class ListSheet;
class QComboBox;
class QLabel;
class QPushButton;

// "Database Viewer": the raw tables of the open show's database or of its
// tracked cue data. The user picks a database, then a table; the list shows
// its rows, the first 254 fields with their names as headings, each row read
// when it is first drawn (a page at a time, so a table of a million rows
// costs the rows on screen), and the status line gives the row count or
// what went wrong. Refresh runs a row-limit probe that writes each attempt
// to the debug log. The viewer only reads. It keeps the connection it took
// until the next database choice, and answers that connection's error once
// its show has closed. Every opening makes another window. Main thread only.
class windDbaseViewer : public QWidget {
    Q_OBJECT
public:
    static constexpr int64_t kMaxFields = 254;
    static constexpr int64_t kProbeStart = 204773;
    static constexpr int64_t kProbeStep = 100;
    static constexpr int kProbeAttempts = 20;

    explicit windDbaseViewer(QWidget* parent = nullptr);
    ~windDbaseViewer() override;

    void popmDatabase_Change();
    void popmTable_Change();
    void pushRefresh_Action();
    void listDatabase_Open();
    void listDatabase_RequestRowData(ListSheet* list, ListRow& row, IListRowSource& source);
    void Event_Open();
    void UserActionDispatch(const QString& action, const QString& parameter);
    void Action_DatabaseMenuChanged();
    void Action_TableMenuChanged();
    // The row-limit probe: ever larger limits until one gives fewer rows
    // than asked, at most kProbeAttempts of them.
    void DB_Test();

    QComboBox* popmDatabase() const { return mDatabaseMenu; }
    QComboBox* popmTable() const { return mTableMenu; }
    QPushButton* pushRefresh() const { return mRefresh; }
    QLabel* lablStatus() const { return mStatus; }
    ListSheet* listDatabase() const { return mList; }
    const std::shared_ptr<IDiagnosticsDatabase>& mDatabase() const { return mDb; }
    // The window's own menu handlers: Select All and Deselect All of the list.
    const MenuHandlerTable& MenuHandlers() const { return mMenuHandlers; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
    QString selectedTable() const;

    QLabel* mDatabaseLabel;
    QComboBox* mDatabaseMenu;
    QLabel* mTableLabel;
    QComboBox* mTableMenu;
    QPushButton* mRefresh;
    QLabel* mStatus;
    ListSheet* mList;
    std::shared_ptr<IDiagnosticsDatabase> mDb;
    MenuHandlerTable mMenuHandlers;
};
