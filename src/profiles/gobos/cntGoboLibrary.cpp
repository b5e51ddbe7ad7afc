/*
 * Shows the gobo library as a filtered picture list and starts adds, edits, deletes and drags from
 * it. Popups and search send action strings to UserActionDispatch; the filter actions copy the
 * controls into three filter members, which UpdateLibraryList turns into one bound query for
 * PopulateListbox to show. Choosing a library refills the category popup, whose own selection then
 * runs the category action. The constructor leaves popups and list empty until InitView fills
 * them. Each row carries its gobo's UUID in column 0, and edit, delete and drag find the gobo by
 * it.
 */
#include "profiles/gobos/cntGoboLibrary.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/controls/PopupItems.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/strings/modCopyrightNotices.h"
#include "db/GoboDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/desktop/AppCursor.h"
#include "platform/files/AppResources.h"
#include "platform/widgets/DragData.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/prompts/Prompts.h"
#include "profiles/gobos/CmdDeleteGobo.h"
#include "profiles/gobos/windGoboEntry.h"
#include "records/profiles/CGobo.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNone = QStringLiteral("None");
// Leaves room for the 50 pixel thumbnails, which are drawn one pixel down from the cell's top.
constexpr int kRowHeight = 53;
// Added to the y of a press before the pane keeps it: a press at list y 10 is stored as 184.
constexpr int kListTop = 174;

} // namespace

// The gobo list: presses and drags go to the pane, so the drag it starts is the only one.
class GoboLibraryList : public ListBoxAltRows {
public:
    GoboLibraryList(cntGoboLibrary* pane, QWidget* parent) : ListBoxAltRows(parent), mPane(pane) {}

protected:
    // Each press starts a new gesture: it records the row and point that the drag test measures
    // from and allows one drag again.
    bool Event_MouseDown(int64_t x, int64_t y) override
    {
        mPressRow = RowFromXY(x, y);
        mPressAt = QPoint(int(x), int(y));
        mDragging = false;
        return mPane->listLibrary_MouseDown(x, y);
    }
    void Event_MouseDrag(int64_t x, int64_t y) override
    {
        // The pointer must first travel the platform's drag distance, counted as x plus y. With a
        // distance of 10, a move of 4 and 5 is still a click, 5 and 5 starts the drag.
        if (mDragging || mPressRow < 0
            || (QPoint(int(x), int(y)) - mPressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Set before the call, because the drag runs its own event loop until the drop; a move
        // reported meanwhile would otherwise start a second one. The row dragged is the one
        // pressed, even if the pointer has since left it.
        mDragging = true;
        mPane->listLibrary_DragRow(mPressRow);
    }

private:
    cntGoboLibrary* mPane;
    int64_t mPressRow = -1;
    QPoint mPressAt;
    bool mDragging = false;
};

cntGoboLibrary::cntGoboLibrary(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewGoboLibrary"));
    resize(513, 747);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gboxGoboLibrary = new QGroupBox(QStringLiteral("Gobo Library"), this);
    gboxGoboLibrary->setObjectName(QStringLiteral("gboxGoboLibrary"));
    outer->addWidget(gboxGoboLibrary);
    auto* inner = new QVBoxLayout(gboxGoboLibrary);

    GroupBox1 = new QGroupBox(gboxGoboLibrary);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* filters = new QGridLayout(GroupBox1);
    auto rightLabel = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, GroupBox1);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label keeps its whole caption; the filter controls beside it give way first.
        l->setMinimumWidth(l->sizeHint().width());
        return l;
    };
    StaticText1 = rightLabel("StaticText1", QStringLiteral("Catalogue :"));
    popmLibrary = new QComboBox(GroupBox1);
    popmLibrary->setObjectName(QStringLiteral("popmLibrary"));
    StaticText12 = rightLabel("StaticText12", QStringLiteral("Catagory :"));
    popmCatagory = new QComboBox(GroupBox1);
    popmCatagory->setObjectName(QStringLiteral("popmCatagory"));
    StaticText11 = rightLabel("StaticText11", QStringLiteral("Search :"));
    editSearch = new QLineEdit(GroupBox1);
    editSearch->setObjectName(QStringLiteral("editSearch"));
    bevlSearch = new QToolButton(GroupBox1);
    bevlSearch->setObjectName(QStringLiteral("bevlSearch"));
    bevlSearch->setFixedSize(22, 22);
    // Clicking the button leaves the keyboard focus where it was, so typing in the search field
    // can go on.
    bevlSearch->setFocusPolicy(Qt::NoFocus);
    bevlSearch->setIcon(AppResources::Icon(QStringLiteral("Icon_Find.png"), true));
    filters->addWidget(StaticText1, 0, 0);
    filters->addWidget(popmLibrary, 0, 1, 1, 2);
    filters->addWidget(StaticText12, 1, 0);
    filters->addWidget(popmCatagory, 1, 1, 1, 2);
    filters->addWidget(StaticText11, 2, 0);
    filters->addWidget(editSearch, 2, 1);
    filters->addWidget(bevlSearch, 2, 2);
    filters->setColumnStretch(1, 1);
    inner->addWidget(GroupBox1);

    auto* list = new GoboLibraryList(this, gboxGoboLibrary);
    listLibrary = list;
    listLibrary->setObjectName(QStringLiteral("listLibrary"));
    listLibrary->ColumnCount(5);
    // Width 0 hides the UUID column, while Cell(row, 0) still reads it.
    listLibrary->ColumnWidths(QStringLiteral("0,53, 120, 85"));
    listLibrary->HasHeading(true);
    listLibrary->HasBorder(true);
    listLibrary->ColumnsResizable(true);
    listLibrary->HeadingSorts(true);
    listLibrary->GridLinesHorizontal(FwListBox::GridThinDotted);
    listLibrary->GridLinesVertical(FwListBox::GridThinSolid);
    const QStringList headings = {QStringLiteral("ID"), QStringLiteral("Image"), QStringLiteral("Title"),
                                  QStringLiteral("Catalogue"), QStringLiteral("Reference")};
    for (int c = 0; c < headings.size(); ++c)
        listLibrary->Heading(c, headings[c]);
    listLibrary->RowHeight(kRowHeight);
    listLibrary->AlternatingRowColors = true;
    listLibrary->EvenRowBackColor = QColor(255, 255, 255);
    listLibrary->OddRowBackColor = QColor(235, 235, 245);
    listLibrary->UseSystemColors = true;
    // Returns true just for a cell whose picture it has drawn. PopulateListbox tags column 1
    // alone, and not for unreadable pictures, so the other cells give false.
    listLibrary->CellBackgroundPaint = [](ListBoxAltRows* l, FwGraphics& g, int64_t row, int64_t column) {
        // The list paints the backgrounds of the empty rows below its last one too.
        if (row >= l->ListCount())
            return false;
        const QVariant tag = l->CellTag(row, column);
        if (!tag.canConvert<QImage>())
            return false;
        const QImage picture = tag.value<QImage>();
        if (picture.isNull())
            return false;
        g.DrawPicture(picture, 1, 1);
        return true;
    };
    listLibrary->DoubleClick = [this](ListBoxAltRows*) { listLibrary_DoubleClick(); };
    inner->addWidget(listLibrary, 1);

    gboxCopyrightNotices = new QGroupBox(QStringLiteral("Gobo Image Copyright Notices"), gboxGoboLibrary);
    gboxCopyrightNotices->setObjectName(QStringLiteral("gboxCopyrightNotices"));
    QFont captionFont = gboxCopyrightNotices->font();
    captionFont.setPointSize(10);
    gboxCopyrightNotices->setFont(captionFont);
    gboxCopyrightNotices->setFixedHeight(85);
    auto* notices = new QVBoxLayout(gboxCopyrightNotices);
    // The three notices together stand here until a library is chosen; ChangeManufacturerCopyright
    // then replaces them with that library's one.
    lablCopyright = new QLabel(modCopyrightNotices::kCopyright_Martin_Gobo_Library() + QStringLiteral("\r\n")
                                   + modCopyrightNotices::kCopyright_Rosco_Gobo_Library() + QStringLiteral("\r\n")
                                   + modCopyrightNotices::kCopyright_Varilite_Gobo_Library(),
                               gboxCopyrightNotices);
    lablCopyright->setObjectName(QStringLiteral("lablCopyright"));
    lablCopyright->setWordWrap(true);
    // As a child the label would take the group box's 10 points, so it is given 9 of its own.
    QFont noticeFont = lablCopyright->font();
    noticeFont.setPointSize(9);
    lablCopyright->setFont(noticeFont);
    notices->addWidget(lablCopyright);
    inner->addWidget(gboxCopyrightNotices);

    // Narrower than its rows need, the layout would squeeze the captions to their colons;
    // a host with less room shows the view's left part instead.
    setMinimumWidth(outer->minimumSize().width());

    setTabOrder(editSearch, popmLibrary);
    setTabOrder(popmLibrary, popmCatagory);
    setTabOrder(popmCatagory, listLibrary);

    // currentIndexChanged also fires when code changes the selection. InitView, ReloadLibrary and
    // BuildCatagoryPopup rely on this to run the same actions as a user's choice, and block the
    // signal while they fill.
    connect(popmLibrary, &QComboBox::currentIndexChanged, this, [this] { UserActionDispatch(QStringLiteral("Change Library")); });
    connect(popmCatagory, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Change Catagory")); });
    connect(bevlSearch, &QToolButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Search Library")); });
    editSearch->installEventFilter(this);
}

cntGoboLibrary::~cntGoboLibrary() = default;

// Only listens for key releases in the search field. The event is passed on afterwards, so the
// field still handles its keys as usual.
bool cntGoboLibrary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editSearch && event->type() == QEvent::KeyRelease)
        editSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Resolved on each call: a database handed in by SetGoboDB wins over the program's own. The result
// can be null, so the queries in this pane test it first.
std::shared_ptr<SQLiteDatabase> cntGoboLibrary::goboDB() const { return mGoboDB ? mGoboDB : GoboDBTools::GoboDB(); }

// The strings are a contract with their senders, letter for letter apart from case. CmdEditGobo
// names "Command UpdateLibrayList" for its refresh in just this spelling; changed on one side
// alone, it would match no branch and the list would stay as it was.
void cntGoboLibrary::UserActionDispatch(const QString& action)
{
    auto is = [&action](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Add Gobo"))
        Action_AddGobo();
    else if (is("Edit Gobo"))
        Action_EditGobo();
    else if (is("Delete Gobo"))
        Action_DeleteGobo();
    else if (is("Change Library"))
        Action_ChangeLibrary();
    else if (is("Change Catagory"))
        Action_ChangeCatagory();
    else if (is("Search Library"))
        Action_SearchLibrary();
    else if (is("Command UpdateLibrayList"))
        UpdateLibraryList();
}

void cntGoboLibrary::InitView()
{
    std::shared_ptr<RecordSet> rs;
    if (auto db = goboDB())
        rs = db->SQLSelect(QStringLiteral("SELECT DISTINCT Manufacturer FROM GoboLib"));
    {
        // clear() and the first addItem() each move the selection, and unblocked would run "Change
        // Library" on a half-filled popup.
        const QSignalBlocker quiet(popmLibrary);
        popmLibrary->clear();
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            popmLibrary->addItem(rs->IdxField(1)->StringValue());
        // The first row added was selected by itself. Going back to no selection makes the choice
        // of row 0 below a real change, without which no signal would fire.
        popmLibrary->setCurrentIndex(-1);
    }
    if (popmLibrary->count() > 0)
        popmLibrary->setCurrentIndex(0); // runs "Change Library"
    // With no library to select, no action has run above; this call then empties the category
    // popup, and the next one queries with the filters as they stand.
    BuildCatagoryPopup(popmLibrary->currentText());
    UpdateLibraryList();
}

// Notes the current choices, lets InitView reset both popups to their first rows, then selects the
// noted rows again. A choice the library no longer holds leaves the first row selected.
void cntGoboLibrary::ReloadLibrary()
{
    const QString library = popmLibrary->currentText();
    const bool hadCategory = popmCatagory->currentIndex() >= 0;
    // The row for gobos without a category is known by its tag, not its text, since a real
    // category may be called "None" too. An untagged row's data reads as 0.
    const bool noneRow = hadCategory && popmCatagory->currentData().toInt() == kCATAGORY_NONE_TAG;
    const QString category = popmCatagory->currentText();
    InitView();
    if (library.isEmpty())
        return;
    int libraryRow = -1;
    for (int i = 0; i < popmLibrary->count() && libraryRow < 0; ++i)
        if (popmLibrary->itemText(i).compare(library, Qt::CaseInsensitive) == 0)
            libraryRow = i;
    if (libraryRow < 0)
        return;
    // The change action runs inside this call, so the category popup searched below already
    // belongs to the restored library.
    popmLibrary->setCurrentIndex(libraryRow); // "Change Library" when it is not the first
    if (!hadCategory)
        return;
    for (int i = 0; i < popmCatagory->count(); ++i) {
        const bool isNone = popmCatagory->itemData(i).toInt() == kCATAGORY_NONE_TAG;
        // Both rows must be of the same kind before the text counts. For a real category called
        // "None" the tagged row at the top is skipped, and the untagged row with that text is
        // found further down.
        if (isNone == noneRow && (noneRow || popmCatagory->itemText(i) == category)) {
            popmCatagory->setCurrentIndex(i); // "Change Catagory" when it is not the first
            return;
        }
    }
}

// Fills the category popup for one library and selects its first row, which runs "Change Catagory"
// and so updates the list. A library without rows leaves the popup empty and runs nothing.
void cntGoboLibrary::BuildCatagoryPopup(const QString& library)
{
    std::shared_ptr<RecordSet> rs;
    if (auto db = goboDB())
        if (auto stmt = db->Prepare(QStringLiteral("SELECT DISTINCT Catagory FROM GoboLib WHERE Manufacturer = ?1")))
            rs = stmt->SQLSelect({library});
    {
        const QSignalBlocker quiet(popmCatagory);
        popmCatagory->clear();
        bool none = false;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            const QString category = rs->IdxField(1)->StringValue();
            if (!category.isEmpty())
                popmCatagory->addItem(category);
            else if (!none) {
                // DISTINCT returns NULL and the empty text as two rows. The flag folds them into
                // one "None" row, placed at the top wherever in the result it turns up.
                popmCatagory->insertItem(0, kNone, kCATAGORY_NONE_TAG);
                none = true;
            }
        }
        popmCatagory->setCurrentIndex(-1);
    }
    if (popmCatagory->count() > 0)
        popmCatagory->setCurrentIndex(0); // runs "Change Catagory"
}

// An empty filter stands for gobos without a category, not for every category. The tagged row
// therefore gives an empty text, while a real category called "None" gives its name.
void cntGoboLibrary::applyCategoryFilterRule()
{
    const bool noneRow = popmCatagory->currentIndex() >= 0 && popmCatagory->currentData().toInt() == kCATAGORY_NONE_TAG;
    mCatagoryFilter = noneRow ? QString() : popmCatagory->currentText();
}

void cntGoboLibrary::Action_ChangeLibrary()
{
    AppCursor::Set(Qt::WaitCursor);
    // Set before the category popup is rebuilt, because that selects a row and runs
    // Action_ChangeCatagory within the call.
    ManufacturerFilter = popmLibrary->currentText();
    mSearchFilter = editSearch->text();
    BuildCatagoryPopup(ManufacturerFilter);
    // Repeated after the rebuild for a library that offers no category: no category action has
    // then run, and the old filter would still be in force.
    applyCategoryFilterRule();
    ChangeManufacturerCopyright(ManufacturerFilter);
    UpdateLibraryList();
    AppCursor::SetStandard();
}

// Leaves the category popup alone; a rebuild here would throw the user's choice back to the first
// row. The search field is read too, so text typed but not yet submitted takes effect with the
// change.
void cntGoboLibrary::Action_ChangeCatagory()
{
    AppCursor::Set(Qt::WaitCursor);
    ManufacturerFilter = popmLibrary->currentText();
    mSearchFilter = editSearch->text();
    applyCategoryFilterRule();
    ChangeManufacturerCopyright(ManufacturerFilter);
    UpdateLibraryList();
    AppCursor::SetStandard();
}

void cntGoboLibrary::Action_SearchLibrary()
{
    mSearchFilter = editSearch->text();
    ManufacturerFilter = popmLibrary->currentText();
    applyCategoryFilterRule();
    UpdateLibraryList();
}

// Builds the query from the three filter members, not from the controls, so an action must copy
// its controls first. Without a database, or when the query fails, the rows already shown stay.
void cntGoboLibrary::UpdateLibraryList()
{
    auto db = goboDB();
    if (!db)
        return;
    QStringList conditions;
    QVariantList values;
    // Stores the value and returns its placeholder, so numbers and list positions agree whichever
    // conditions apply. Library "Martin", no category and search "12" give "Manufacturer = ?1 AND
    // (Catagory = '' OR Catagory IS NULL) AND Reference1 LIKE ?2" with the values Martin and %12%.
    auto bind = [&values](const QVariant& v) {
        values << v;
        return QStringLiteral("?%1").arg(values.size());
    };
    if (!ManufacturerFilter.isEmpty() && ManufacturerFilter.compare(QLatin1String("All"), Qt::CaseInsensitive) != 0)
        conditions << QStringLiteral("Manufacturer = ") + bind(ManufacturerFilter);
    // One of the two category conditions is always added, so the WHERE clause cannot end up empty.
    if (!mCatagoryFilter.isEmpty())
        conditions << QStringLiteral("Catagory = ") + bind(mCatagoryFilter);
    else
        conditions << QStringLiteral("(Catagory = '' OR Catagory IS NULL)");
    if (!mSearchFilter.isEmpty()) {
        bool numeric = false;
        // Only the flag is wanted here. A text that reads as a number, such as "12.5", is looked
        // for in the first reference; any other, such as "G12", in the title.
        mSearchFilter.toDouble(&numeric);
        conditions << (numeric ? QStringLiteral("Reference1") : QStringLiteral("Title")) + QStringLiteral(" LIKE ")
                          + bind(QStringLiteral("%") + mSearchFilter + QStringLiteral("%"));
    }
    auto stmt = db->Prepare(QStringLiteral("SELECT * FROM GoboLib WHERE ") + conditions.join(QStringLiteral(" AND ")));
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        return;
    PopulateListbox(*listLibrary, *rs);
}

// Replaces the list's rows with the records from the set's current row on, and leaves the set at
// its end.
void cntGoboLibrary::PopulateListbox(ListBoxAltRows& list, RecordSet& records)
{
    // Painting is held back until the list is filled and sorted, and must be turned on again at
    // the end or the list would stay frozen.
    list.setUpdatesEnabled(false);
    list.DeleteAllRows();
    for (; !records.AfterLastRow(); records.MoveNext()) {
        list.AddRow({QString()});
        const int64_t row = list.LastIndex();
        DatabaseField* image = records.Field(QStringLiteral("Image"));
        // An unreadable picture costs its row the thumbnail, not the rest of the list.
        const QImage picture = ListBoxGraphics::StringToPicture(image ? image->BlobValue() : QByteArray());
        // The thumbnail travels as the tag of the image cell, where the paint callback set in the
        // constructor picks it up.
        if (!picture.isNull())
            list.CellTag(row, 1, QVariant::fromValue(ListBoxGraphics::SizePicture(picture, 50, 50, false)));
        list.Cell(row, 2, records.FieldText(QStringLiteral("Title")));
        list.Cell(row, 3, records.FieldText(QStringLiteral("Manufacturer")));
        list.Cell(row, 4, records.FieldText(QStringLiteral("Reference1")));
        list.Cell(row, 0, records.FieldText(QStringLiteral("UUID")));
    }
    // A refill comes in query order: the user's heading sort is put back once.
    list.Sort();
    list.setUpdatesEnabled(true);
}

// Makes the named library the chosen one, adding it to the popup first when it is not there. The
// entry window calls this after a gobo is stored, as its manufacturer may be new.
void cntGoboLibrary::AddManufacturerToLibraryListPopup(const QString& name)
{
    int found = PopupItems::GetPopupItem(popmLibrary, name);
    if (found < 0) {
        // An empty popup selects the row added to it; that row must count as
        // chosen below, not before, or "Change Library" never runs.
        const QSignalBlocker quiet(popmLibrary);
        const int before = popmLibrary->currentIndex();
        popmLibrary->addItem(name);
        // In a popup that was empty this goes from row 0 back to -1, so that selecting row 0 below
        // counts as a change. In a filled popup it changes nothing.
        popmLibrary->setCurrentIndex(before);
        found = popmLibrary->count() - 1;
    }
    popmLibrary->setCurrentIndex(found); // "Change Library" when the selection changes
}

// Picks the notice by the library's name, letter case ignored; a name not listed here gets the
// general wording.
void cntGoboLibrary::ChangeManufacturerCopyright(const QString& library)
{
    auto is = [&library](const char* name) { return library.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    QString notice;
    if (is("Vari-Lite"))
        notice = modCopyrightNotices::kCopyright_Varilite_Gobo_Library();
    else if (is("Martin"))
        notice = modCopyrightNotices::kCopyright_Martin_Gobo_Library();
    else if (is("Rosco") || is("DHA"))
        notice = modCopyrightNotices::kCopyright_Rosco_Gobo_Library();
    else if (is("Apollo"))
        notice = QStringLiteral("\u00a9 Apollo Design Technology, Inc. All Rights Reserved.");
    else if (is("Robe"))
        notice = QStringLiteral("\u00a9 ROBE Lighting s. r. o. All Rights Reserved.");
    else
        notice = QStringLiteral("Images are Copyright of respective manfacturer.");
    lablCopyright->setText(notice);
}

bool cntGoboLibrary::ConfirmDelete()
{
    Prompts::Dialog d;
    d.message = QStringLiteral("Are you sure you want to delete the selected gobo ?");
    d.actionCaption = QStringLiteral("Delete");
    d.cancelCaption = QStringLiteral("Cancel");
    d.cancelVisible = true;
    d.parent = window();
    return Prompts::instance().ShowDialog(d) == Prompts::Button::Action;
}

// The window deletes itself when it closes, so no pointer is kept. AddGobo shows it and returns at
// once, before the user has entered anything.
void cntGoboLibrary::Action_AddGobo() { (new windGoboEntry(window(), goboDB()))->AddGobo(); }

void cntGoboLibrary::Action_EditGobo()
{
    for (int64_t row = 0; row < listLibrary->ListCount(); ++row) {
        if (!listLibrary->Selected(row))
            continue;
        openForEdit(row);
        return; // the first selected row only
    }
}

// Hands the window a new record for the row's UUID. Record and window get the same database, so
// the edit is stored in the library the list was read from.
void cntGoboLibrary::openForEdit(int64_t row)
{
    auto gobo = std::make_shared<CGobo>(listLibrary->Cell(row, 0), goboDB(), QStringLiteral("GoboLib"));
    (new windGoboEntry(window(), goboDB()))->EditGobo(gobo);
}

void cntGoboLibrary::Action_DeleteGobo()
{
    auto db = goboDB();
    for (int64_t row = 0; row < listLibrary->ListCount(); ++row) {
        if (!listLibrary->Selected(row))
            continue;
        auto gobo = std::make_shared<CGobo>(listLibrary->Cell(row, 0), db, QStringLiteral("GoboLib"));
        // Asked anew for each gobo. A refusal ends the whole run, not just this row, and deletes
        // already confirmed stand. Each delete is a command of its own and so is undone on its
        // own.
        if (!ConfirmDelete())
            return;
        CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteGobo>(gobo));
    }
}

// The caller owns the returned data. The range check matters because the list may have been
// refilled with fewer rows since the press.
QMimeData* cntGoboLibrary::GoboDragData(int64_t row) const
{
    if (row < 0 || row >= listLibrary->ListCount())
        return nullptr;
    return DragData::MakeGoboData(listLibrary->Cell(row, 0));
}

bool cntGoboLibrary::listLibrary_MouseDown(int64_t x, int64_t y)
{
    mMouseDownX = x;
    mMouseDownY = y + kListTop;
    return false;
}

bool cntGoboLibrary::listLibrary_DragRow(int64_t row)
{
    QMimeData* data = GoboDragData(row);
    if (!data)
        return false;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and exec() then blocks until the drop or a cancel.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    return false;
}

void cntGoboLibrary::listLibrary_DoubleClick()
{
    // The row under the pointer, which need not be the selected one.
    const int64_t row = listLibrary->RowFromXY(listLibrary->MouseX(), listLibrary->MouseY());
    // A double click away from the rows, below the last one for instance, opens nothing.
    if (row >= 0 && row < listLibrary->ListCount())
        openForEdit(row);
}

void cntGoboLibrary::editSearch_KeyUp(int key)
{
    // Qt reports the main key as Return and the one on the number pad as Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        UserActionDispatch(QStringLiteral("Search Library"));
}
