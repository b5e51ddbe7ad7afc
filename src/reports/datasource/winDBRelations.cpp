/*
 * Lets the user edit a database's foreign-key relations in a modal window. Display clones the
 * wrapper's keys into aroLocalForeignKeys, and the relation list is a filtered view of that vector
 * whose row tags hold the same shared pointers. Adding and deleting change the vector first and
 * then rebuild the view through LoadRelations, so rows must not be treated as the data. The
 * wrapper keeps its own keys until OK runs Save, which replaces them and rebuilds the table graph.
 * Display has to set the wrapper and the table names before anything is loaded.
 */
#include "reports/datasource/winDBRelations.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/graphics/FwGraphics.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/pathkit/PAF_PathKit.h"
#include "reports/kit/strings/mStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

using PAF_DatabaseKit::FieldInfo;
using PAF_DatabaseKit::ForeignKey;
using PAF_DatabaseKit::TableViewInfo;

namespace {

// The base size of the layout: the constructor's positions hold at exactly this size, and
// resizeEvent measures growth against it.
constexpr int kWidth = 727;
constexpr int kHeight = 594;

// Holds the replacement for exec(). While the function is empty, Display runs the dialog itself.
winDBRelations::ModalRunner& Runner()
{
    static winDBRelations::ModalRunner runner;
    return runner;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // QDialog lets Enter press an auto-default button, so without this Enter in the filter line
    // could trigger Add, Delete or Filter.
    button->setAutoDefault(false);
    button->setGeometry(at);
    return button;
}

// Takes left as a window coordinate and subtracts the box's origin, so the box needs its geometry
// before this is called. For the first group box at (20, 21), left 31 gives a list at (11, 52)
// inside it.
AlternatingList* FieldList(QGroupBox* box, const char* name, int left)
{
    auto* list = new AlternatingList(box);
    list->setObjectName(QLatin1String(name));
    // Placed in window coordinates, held by the group box.
    list->setGeometry(left - box->x(), 73 - box->y(), 219, 229);
    list->HasBorder(true);
    list->ColumnsResizable(false);
    return list;
}

bool Mentions(const QStringList& tables, const QString& table) { return tables.contains(table, Qt::CaseInsensitive); }

} // namespace

winDBRelations::winDBRelations()
{
    setObjectName(QStringLiteral("winDBRelations"));
    setWindowTitle(mStrings::Table_Relations());
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kWidth, kHeight));

    mRelations = new AlternatingList(this);
    mRelations->setObjectName(QStringLiteral("lbRelations"));
    mRelations->setGeometry(20, 353, 687, 189);
    mRelations->ColumnCount(4);
    mRelations->HasHeading(true);
    mRelations->HasBorder(true);
    mRelations->ColumnsResizable(false);
    // One tab-separated string supplies the four headings. value() yields an empty heading when
    // the string has fewer parts, where indexing would go out of range.
    const QStringList headings = mStrings::Table_Key_Related_Table().split(QLatin1Char('\t'));
    for (int column = 0; column < 4; ++column)
        mRelations->Heading(column, headings.value(column));
    mAdd = Button(this, "btnAdd", mStrings::Add(), QRect(323, 227, 80, 20));
    mAdd->setEnabled(false);
    mDelete = Button(this, "btnDelete", mStrings::Delete(), QRect(20, 554, 80, 20));
    mDelete->setEnabled(false);
    mLimit = new QCheckBox(mStrings::Limit_to_tables_in_repor(), this);
    mLimit->setObjectName(QStringLiteral("cbLimit"));
    mLimit->setGeometry(277, 43, 173, 20);
    mLimit->setChecked(true);
    mGroup1 = new QGroupBox(mStrings::Table_1(), this);
    mGroup1->setObjectName(QStringLiteral("GroupBox1"));
    mGroup1->setGeometry(20, 21, 240, 288);
    mFields1 = FieldList(mGroup1, "lbFields1", 31);
    mTable1 = new QComboBox(mGroup1);
    mTable1->setObjectName(QStringLiteral("pmTable1"));
    // Window coordinates less the group box's origin, giving (11, 25) inside the box; the second
    // popup lands on the same offset in its own box.
    mTable1->setGeometry(31 - 20, 46 - 21, 219, 20);
    mGroup2 = new QGroupBox(mStrings::Table_2(), this);
    mGroup2->setObjectName(QStringLiteral("GroupBox2"));
    mGroup2->setGeometry(467, 20, 240, 290);
    mFields2 = FieldList(mGroup2, "lbFields2", 478);
    mTable2 = new QComboBox(mGroup2);
    mTable2->setObjectName(QStringLiteral("pmTable2"));
    mTable2->setGeometry(478 - 467, 45 - 20, 219, 20);
    mOKCancel = new ccOKCancel(this);
    mOKCancel->setObjectName(QStringLiteral("ccOKCancel1"));
    mOKCancel->PlaceBottomRight(kHeight - 554 - 27);
    mFilterText = new QLineEdit(this);
    mFilterText->setObjectName(QStringLiteral("txtFilter"));
    mFilterText->setGeometry(20, 321, 240, 22);
    mFilter = Button(this, "btnFilter", mStrings::Filter(), QRect(277, 322, 80, 20));

    mRelations->Change = [this] { lbRelations_Change(); };
    // Draws the cells of manually entered relations itself, in italics, and returns true. For
    // other rows it draws nothing and returns false.
    mRelations->CellTextPaint = [this](FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) {
        const auto key = RelationAt(row);
        if (!key || !key->ManualEntry)
            return false;
        g.Italic(true);
        g.DrawString(mRelations->Cell(row, column), double(x), double(y));
        return true;
    };
    connect(mAdd, &QPushButton::clicked, this, [this] { btnAdd_Action(); });
    connect(mDelete, &QPushButton::clicked, this, [this] { btnDelete_Action(); });
    // The clicked signal comes from the user and not from setChecked, so setting the box in the
    // constructor loads nothing while there is no wrapper yet. LoadTables also empties the
    // relation list, hence LoadRelations second.
    connect(mLimit, &QCheckBox::clicked, this, [this] {
        LoadTables();
        LoadRelations();
    });
    mFields1->Change = [this] { FieldsChanged(); };
    mFields2->Change = [this] { FieldsChanged(); };
    connect(mTable1, &QComboBox::currentIndexChanged, this, [this] { FillFields(mTable1, mFields1); });
    connect(mTable2, &QComboBox::currentIndexChanged, this, [this] { FillFields(mTable2, mFields2); });
    connect(mOKCancel, &ccOKCancel::CancelClicked, this, [this] { done(QDialog::Rejected); });
    // Saving and setting Saved come before done(), so the wrapper is already updated when the
    // modal run ends.
    connect(mOKCancel, &ccOKCancel::OKClicked, this, [this] {
        Save();
        Saved = true;
        done(QDialog::Accepted);
    });
    // Typing alone does not refilter; the text takes effect here or at the next rebuild after an
    // add, a delete or a toggle of the limit box.
    connect(mFilter, &QPushButton::clicked, this, [this] { LoadRelations(); });
    mOKCancel->OpenStep();
}

winDBRelations::~winDBRelations() = default;

void winDBRelations::SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

// Only the relation list stretches. In a window of 827 by 694 both differences are 100: the list
// becomes 787 by 289, Delete moves down to y 654 and the second group box moves right to x 567.
void winDBRelations::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int dx = width() - kWidth;
    const int dy = height() - kHeight;
    mRelations->setGeometry(20, 353, 687 + dx, 189 + dy);
    mDelete->move(20, 554 + dy);
    mGroup2->move(467 + dx, 20);
}

// Gives the very object held in aroLocalForeignKeys, not a copy, which is why callers can compare
// pointers. Any row outside the list, including a negative index for no selection, gives null.
std::shared_ptr<ForeignKey> winDBRelations::RelationAt(int64_t row) const
{
    if (row < 0 || row >= mRelations->ListCount())
        return nullptr;
    return mRelations->RowTag(row).value<std::shared_ptr<ForeignKey>>();
}

void winDBRelations::Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables)
{
    oDBWrapper = dataSource;
    arsTable = tables;
    // The window may be shown again, so keys from an earlier run are dropped before the wrapper's
    // are cloned. A wrapper without a key list starts the window with no relations.
    aroLocalForeignKeys.clear();
    if (const auto keys = oDBWrapper->ForeignKeys())
        for (const auto& key : *keys)
            aroLocalForeignKeys.push_back(key->Clone());
    LoadTables();
    LoadRelations();
    // Passing the current flags keeps this a separate window; setParent with the parent alone
    // would turn the dialog into an embedded child widget.
    if (winParent)
        setParent(winParent, windowFlags());
    if (Runner())
        Runner()(*this);
    else
        exec();
}

// Offers the same tables in both popups, only the report's own while the limit box is checked. It
// leaves the relation list empty, so a call to LoadRelations has to follow.
void winDBRelations::LoadTables()
{
    {
        // Filling an empty popup would choose its first table; none is chosen.
        const QSignalBlocker quiet1(mTable1);
        const QSignalBlocker quiet2(mTable2);
        mTable1->clear();
        mTable2->clear();
        for (const auto& table : oDBWrapper->ListTablesAndViews()) {
            if (mLimit->isChecked() && !Mentions(arsTable, table->Name))
                continue;
            AddRowWithTag(mTable1, table->Name, QVariant::fromValue(table));
            AddRowWithTag(mTable2, table->Name, QVariant::fromValue(table));
        }
        mTable1->setCurrentIndex(-1);
        mTable2->setCurrentIndex(-1);
    }
    // With the popups' signals blocked FillFields does not run, and it would return early anyway
    // with no table chosen. The fields of the earlier tables must therefore be removed here.
    mFields1->DeleteAllRows();
    mFields2->DeleteAllRows();
    mRelations->DeleteAllRows();
    FieldsChanged();
}

// Rebuilds the rows from the local keys. The limit box takes precedence, and the filter text
// counts only while it is unchecked. Blank filter text then shows every key.
void winDBRelations::LoadRelations()
{
    mRelations->DeleteAllRows();
    const QString filter = mFilterText->text().trimmed();
    for (const auto& key : aroLocalForeignKeys) {
        bool shown = true;
        // One end among the report's tables is enough. With only Orders in the report, a key from
        // Orders to Customers is listed and one from Items to Products is not.
        if (mLimit->isChecked())
            shown = Mentions(arsTable, key->Table) || Mentions(arsTable, key->ForeignTable);
        else if (!filter.isEmpty())
            shown = key->Table.contains(filter, Qt::CaseInsensitive) || key->Column.contains(filter, Qt::CaseInsensitive)
                    || key->ForeignTable.contains(filter, Qt::CaseInsensitive)
                    || key->ForeignColumn.contains(filter, Qt::CaseInsensitive);
        if (!shown)
            continue;
        mRelations->AddRow({key->Table, key->Column, key->ForeignTable, key->ForeignColumn});
        mRelations->RowTag(mRelations->LastIndex(), QVariant::fromValue(key));
    }
    // Refilling drops the selection without reporting it.
    lbRelations_Change();
}

void winDBRelations::lbRelations_Change() { mDelete->setEnabled(mRelations->ListIndex() >= 0); }

// Add needs a field chosen on both sides. Code that empties a field list calls this itself, so the
// button does not stay enabled for a selection that is gone.
void winDBRelations::FieldsChanged() { mAdd->setEnabled(mFields1->ListIndex() >= 0 && mFields2->ListIndex() >= 0); }

void winDBRelations::FillFields(QComboBox* table, AlternatingList* fields)
{
    const auto info = table->currentData().value<std::shared_ptr<TableViewInfo>>();
    // Without a chosen table the field list is left as it is.
    if (table->currentIndex() < 0 || !info)
        return;
    fields->DeleteAllRows();
    for (const auto& field : info->ListFields()) {
        fields->AddRow({field->FieldName});
        fields->RowTag(fields->LastIndex(), QVariant::fromValue(field));
    }
    // The refill discards the chosen field, so Add is disabled until another is picked.
    FieldsChanged();
}

// Updates the Delete button directly instead of relying on the list to report a selection made in
// code.
void winDBRelations::ShowRelationRow(int64_t row)
{
    mRelations->ListIndex(row);
    mRelations->ScrollPosition(row);
    lbRelations_Change();
}

void winDBRelations::btnAdd_Action()
{
    if (mTable1->currentIndex() < 0 || mTable2->currentIndex() < 0 || mFields1->ListIndex() < 0 || mFields2->ListIndex() < 0)
        return;
    const auto table1 = mTable1->currentData().value<std::shared_ptr<TableViewInfo>>();
    const auto table2 = mTable2->currentData().value<std::shared_ptr<TableViewInfo>>();
    const auto field1 = mFields1->RowTag(mFields1->ListIndex()).value<std::shared_ptr<FieldInfo>>();
    const auto field2 = mFields2->RowTag(mFields2->ListIndex()).value<std::shared_ptr<FieldInfo>>();
    if (!table1 || !table2 || !field1 || !field2)
        return;
    // Compares all four names without regard to case, and direction matters: Orders.CustomerID to
    // Customers.ID differs from the same pair entered with the two sides swapped.
    const auto same = [&](const ForeignKey& key) {
        return key.Table.compare(table1->Name, Qt::CaseInsensitive) == 0
               && key.Column.compare(field1->FieldName, Qt::CaseInsensitive) == 0
               && key.ForeignTable.compare(table2->Name, Qt::CaseInsensitive) == 0
               && key.ForeignColumn.compare(field2->FieldName, Qt::CaseInsensitive) == 0;
    };
    // A duplicate that is already listed is selected and scrolled to, so the user sees why no row
    // was added.
    for (int64_t row = 0; row < mRelations->ListCount(); ++row)
        if (const auto key = RelationAt(row); key && same(*key)) {
            ShowRelationRow(row);
            return;
        }
    // A relation that the filter hides is still the same relation: it is not added twice.
    for (const auto& key : aroLocalForeignKeys)
        if (same(*key))
            return;
    auto key = std::make_shared<ForeignKey>();
    key->Table = table1->Name;
    key->Column = field1->FieldName;
    key->ForeignTable = table2->Name;
    key->ForeignColumn = field2->FieldName;
    // This mark makes the list paint the relation in italics.
    key->ManualEntry = true;
    key->CreateName();
    aroLocalForeignKeys.push_back(key);
    // The rebuild renumbers the rows, so the new one is looked up afterwards by pointer. The
    // search runs from the end because the key was appended last.
    LoadRelations();
    // The new key's row is chosen when it is listed; a filter may hide it.
    for (int64_t row = mRelations->ListCount() - 1; row >= 0; --row)
        if (RelationAt(row) == key) {
            ShowRelationRow(row);
            return;
        }
}

void winDBRelations::btnDelete_Action()
{
    const auto key = RelationAt(mRelations->ListIndex());
    if (!key)
        return;
    // Matches by pointer, so exactly the selected key goes, even if another has the same names.
    // The wrapper still holds its own key until Save.
    const auto found = std::find(aroLocalForeignKeys.begin(), aroLocalForeignKeys.end(), key);
    if (found != aroLocalForeignKeys.end())
        aroLocalForeignKeys.erase(found);
    LoadRelations();
}

// Replaces the wrapper's whole key set, so a deleted relation disappears simply by not being
// appended again. The local key objects themselves are handed over, not clones. The graph is built
// last, once the set is complete.
void winDBRelations::Save()
{
    oDBWrapper->ForeignKeysClear();
    for (const auto& key : aroLocalForeignKeys)
        oDBWrapper->ForeignKeysAppend(key);
    PAF_PathKit::BuildTableGraph(*oDBWrapper->oDBInfo);
}

bool RequestRelations(QWidget* parent, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables)
{
    // The arguments are positional: the wrapper first, then the table names. An invalid answer
    // counts as not saved and gives false.
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winDBRelations"), parent,
                                                   {QVariant::fromValue(dataSource), QVariant::fromValue(tables)});
    return answer.isValid() && answer.toBool();
}
