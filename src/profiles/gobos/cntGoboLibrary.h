#pragma once

#include <QWidget>
#include <cstdint>

class GoboLibraryList;
class ListBoxAltRows;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QToolButton;
class RecordSet;
class SQLiteDatabase;

// The gobo library pane: the gobos of one library (a manufacturer, "Catalogue"), narrowed
// to one category and optionally to a search text, with their pictures and the library's
// copyright notice. Gobos are deleted undoably from here and dragged out onto wheel
// positions. The library is the program's gobo library file, shared by every show.
class cntGoboLibrary : public QWidget {
    Q_OBJECT
public:
    explicit cntGoboLibrary(QWidget* parent = nullptr);
    ~cntGoboLibrary() override;

    // The tag of the category popup's row for gobos without a category; the row's text
    // is "None", and a real category of that name stays a category of its own.
    static constexpr int kCATAGORY_NONE_TAG = 1;

    virtual void PopulateListbox(ListBoxAltRows& list, RecordSet& records);
    virtual void UpdateLibraryList();
    virtual void AddManufacturerToLibraryListPopup(const QString& name);
    // The pane's own string commands; any other string is ignored.
    virtual void UserActionDispatch(const QString& action);
    virtual void Action_ChangeLibrary();
    virtual void ChangeManufacturerCopyright(const QString& library);
    virtual void InitView();
    virtual void BuildCatagoryPopup(const QString& library);
    virtual void Action_ChangeCatagory();
    // Fills both popups again from the library and shows the list, keeping the library
    // and category chosen where the library still holds them. Gobos merged in from
    // another file may bring libraries and categories that only a fill offers.
    void ReloadLibrary();

    // The drag item of a row: one "gobo" item holding the row's UUID; null for no row.
    QMimeData* GoboDragData(int64_t row) const;
    // Runs the gobo drag of a row from the last press in the list; false always, so the
    // list starts no drag of its own.
    bool listLibrary_DragRow(int64_t row);
    bool listLibrary_MouseDown(int64_t x, int64_t y);
    void listLibrary_DoubleClick();
    void editSearch_KeyUp(int key);

    // The gobo library in use; the program's own unless a test hands in another.
    void SetGoboDB(std::shared_ptr<SQLiteDatabase> db) { mGoboDB = std::move(db); }

    QString ManufacturerFilter;
    QString mCatagoryFilter;
    QString mSearchFilter;
    int64_t mMouseDownX = 0;
    int64_t mMouseDownY = 0;

    QGroupBox* gboxGoboLibrary = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* popmLibrary = nullptr;
    QLabel* StaticText12 = nullptr;
    QComboBox* popmCatagory = nullptr;
    QLabel* StaticText11 = nullptr;
    QLineEdit* editSearch = nullptr;
    QToolButton* bevlSearch = nullptr;
    ListBoxAltRows* listLibrary = nullptr;
    QGroupBox* gboxCopyrightNotices = nullptr;
    QLabel* lablCopyright = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ConfirmDelete();
    void Action_AddGobo();
    void Action_EditGobo();
    void Action_DeleteGobo();
    void Action_SearchLibrary();
    // Opens the entry window on the gobo of that row.
    void openForEdit(int64_t row);
    void applyCategoryFilterRule();
    std::shared_ptr<SQLiteDatabase> goboDB() const;

    std::shared_ptr<SQLiteDatabase> mGoboDB;
};
