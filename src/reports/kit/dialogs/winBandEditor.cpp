/*
 * Lets the user add, remove and reorder report bands through a field list and a group list. Fill
 * clones the given bands into aroBands and gives each its own group row, with the band as the
 * row's tag; from then on the rows, not aroBands, hold the current set and order. A double-click
 * on a field builds a Break band, and InsertBand sets it and a Trailing clone around the Body row.
 * Save walks the rows, restacks the bands and stores them in aroNewBands, which reject empties and
 * Setup returns.
 */
#include "reports/kit/dialogs/winBandEditor.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace PAF_PrintKit;
using PAF_DatabaseKit::FieldInfo;
using PAF_DatabaseKit::TableViewInfo;

namespace {

// Height of a new group band, and also the distance by which InsertBand lowers the body.
constexpr double kGroupHeight = 30;

// These two kinds belong to a group, so only their rows show GroupBy in the second column.
bool isGroupKind(const QString& kind)
{
    return fw::TextEquals(kind, QStringLiteral("Break")) || fw::TextEquals(kind, QStringLiteral("Trailing"));
}

} // namespace

winBandEditor::winBandEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winBandEditor"));
    setWindowTitle(mStrings::Report_Bands_Editor());
    // A sheet over the window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(690, 512));

    mFields = new AlternatingList(this);
    mFields->setObjectName(QStringLiteral("lbFields"));
    mFields->ColumnCount(1);
    mFields->HasHeading(true);
    mFields->Heading(0, mStrings::Report_Fields_2());
    mFields->Hierarchical(true);
    mFields->HasVerticalScrollbar(true);
    mFields->HasHorizontalScrollbar(false);
    mFields->ColumnsResizable(false);
    mFields->DoubleClick = [this] { lbFields_DoubleClick(); };
    mFields->ExpandRow = [this](int64_t row) { lbFields_ExpandRow(row); };
    mFields->MouseDown = [this](int64_t x, int64_t y) { return lbFields_MouseDown(x, y); };

    mGroups = new AlternatingList(this);
    mGroups->setObjectName(QStringLiteral("lbGroups"));
    mGroups->ColumnCount(2);
    mGroups->HasHeading(true);
    // One string carries both headings, parted by a tab; value() gives an empty heading instead of
    // failing if the tab is absent.
    const QStringList headings = mStrings::Type_Group().split(QLatin1Char('\t'));
    mGroups->Heading(0, headings.value(0));
    mGroups->Heading(1, headings.value(1));
    mGroups->AllowRowReorder(true);
    mGroups->HasVerticalScrollbar(true);
    mGroups->HasHorizontalScrollbar(true);
    mGroups->ColumnsResizable(false);
    mGroups->Change = [this] { lbGroups_Change(); };

    mLimit = new QCheckBox(mStrings::Limit_to_tables_in_repor(), this);
    mLimit->setObjectName(QStringLiteral("cbLimit"));
    // Ticked before the connect, so no toggled signal reaches cbLimit_Action during construction.
    mLimit->setChecked(true);
    connect(mLimit, &QCheckBox::toggled, this, [this] { cbLimit_Action(); });

    mRemove = new QPushButton(mStrings::Remove_Group(), this);
    mRemove->setObjectName(QStringLiteral("btnRemoveGroup"));
    // A push button in a QDialog is an auto-default one unless told otherwise, and Enter could
    // then start a removal.
    mRemove->setAutoDefault(false);
    mRemove->setEnabled(false);
    connect(mRemove, &QPushButton::clicked, this, [this] { RemoveBand(); });

    mHint = new QLabel(mStrings::Double_click_field_a_fie(), this);
    mHint->setObjectName(QStringLiteral("Label1"));
    mHint->setWordWrap(true);
    mHint->setFocusPolicy(Qt::NoFocus);
    mHint->setTextInteractionFlags(Qt::NoTextInteraction);

    mBar = new ccOKCancel(this);
    mBar->setObjectName(QStringLiteral("ccOKCancel1"));
    mBar->PlaceBottomRight(13);
    connect(mBar, &ccOKCancel::OKClicked, this, [this] { Save(); });
    connect(mBar, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    mBar->OpenStep();

    setTabOrder(mFields, mGroups);
    setTabOrder(mGroups, mLimit);
    setTabOrder(mLimit, mRemove);
    setTabOrder(mRemove, mBar);
}

winBandEditor::~winBandEditor() = default;

void winBandEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Both lists take the change in height, the group list also the change in width.
    const int listHeight = std::max(40, height() - 512 + 406);
    // 690 and 512 are the size given to Resizable in the constructor, where the lists are 406 high
    // and the group list 369 wide. A window of 800 by 600 makes that 494 and 479; the floor of 40
    // keeps a very small window from producing negative sizes.
    mFields->setGeometry(20, 14, 269, listHeight);
    mGroups->setGeometry(301, 14, std::max(40, width() - 690 + 369), listHeight);
    const int below = 14 + listHeight;
    mLimit->setGeometry(20, below + 8, 269, 20);
    mHint->setGeometry(20, below + 32, 269, 44);
    mRemove->setGeometry(301, below + 8, 120, 26);
}

std::optional<BandList> winBandEditor::Setup(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const BandList& bands)
{
    Fill(dataSource, bands);
    // Only OK hands back bands, whatever else ended the modal run.
    if (exec() != QDialog::Accepted)
        aroNewBands.reset();
    return aroNewBands;
}

void winBandEditor::Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const BandList& bands)
{
    // Rows are appended without clearing mGroups, so this expects an empty group list, meaning one
    // call per dialog. aroBands must be complete before FillFieldListbox, which looks up the used
    // tables in it. Null bands are dropped.
    oDBWrapper = dataSource;
    aroBands.clear();
    for (const auto& band : bands)
        if (band)
            aroBands.push_back(band->Clone());
    for (const auto& band : aroBands)
        addGroupRow(mGroups->ListCount(), band);
    FillFieldListbox();
}

void winBandEditor::addGroupRow(int64_t at, const std::shared_ptr<PrintBand>& band)
{
    mGroups->InsertRow(at, band->BandType);
    if (isGroupKind(band->BandType))
        mGroups->Cell(at, 1, band->GroupBy);
    // The tag shares the band with aroBands, so a Top changed through the row is changed there
    // too.
    mGroups->RowTag(at, QVariant::fromValue(band));
}

std::shared_ptr<PrintBand> winBandEditor::BandOfRow(int64_t row) const
{
    if (row < 0 || row >= mGroups->ListCount())
        return nullptr;
    // A tag that holds no band converts to a null pointer, so callers test the result even for a
    // valid row.
    return mGroups->RowTag(row).value<std::shared_ptr<PrintBand>>();
}

// ---- field list ------------------------------------------------------------------------

void winBandEditor::FillFieldListbox()
{
    mFields->DeleteAllRows();
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        return;
    const auto& schema = *oDBWrapper->oDBInfo;
    auto addTable = [this](const std::shared_ptr<TableViewInfo>& table) {
        mFields->AddFolder(table->Name);
        mFields->RowTag(mFields->LastIndex(), QVariant::fromValue(table));
    };
    if (mLimit->isChecked()) {
        // The names come from aroBands, which InsertBand does not extend, so a group added during
        // this run brings no further table into the limited list. Names the schema does not know
        // are left out.
        for (const QString& name : TablesUsedByBands(&aroBands))
            if (const auto table = schema.LookupTableView(name))
                addTable(table);
        return;
    }
    for (const auto& table : schema.ListTablesAndViews())
        if (table)
            addTable(table);
}

void winBandEditor::lbFields_ExpandRow(int64_t row)
{
    // Only a table's row has this kind of tag; any other converts to null and adds nothing. The
    // field rows made below carry their FieldInfo, which lbFields_DoubleClick needs to build a
    // group.
    const auto table = mFields->RowTag(row).value<std::shared_ptr<TableViewInfo>>();
    if (!table)
        return;
    for (const auto& field : table->ListFields()) {
        if (!field)
            continue;
        mFields->AddRow({field->FieldName});
        mFields->RowTag(mFields->LastIndex(), QVariant::fromValue(field));
    }
}

bool winBandEditor::lbFields_MouseDown(int64_t x, int64_t y)
{
    // Kept because the DoubleClick callback comes without a position; lbFields_DoubleClick uses it
    // to tell whether the press hit a field row.
    iFieldRow = mFields->RowFromXY(x, y);
    return false;
}

void winBandEditor::cbLimit_Action() { FillFieldListbox(); }

// ---- groups ------------------------------------------------------------------------------

int64_t winBandEditor::GetBodyPosition() const
{
    // Searched anew on each call, since drags, insertions and removals all shift the row. The
    // first Body row counts, and -1 means there is none.
    const int64_t count = mGroups->ListCount();
    for (int64_t row = 0; row < count; ++row)
        if (fw::TextEquals(mGroups->Cell(row, 0), QStringLiteral("Body")))
            return row;
    return -1;
}

void winBandEditor::lbFields_DoubleClick()
{
    // Groups stand around the body, on the first band's canvas.
    if (aroBands.empty() || GetBodyPosition() < 0)
        return;
    // A press outside the rows or on a table's folder row adds no group.
    if (iFieldRow < 0 || iFieldRow >= mFields->ListCount() || mFields->RowIsFolder(iFieldRow))
        return;
    const auto field = mFields->RowTag(mFields->ListIndex()).value<std::shared_ptr<FieldInfo>>();
    if (!field)
        return;
    IDesignCanvas* canvas = aroBands.front()->Designer;
    auto band = std::make_shared<PrintBand>(canvas);
    const double left = canvas ? canvas->dLeftMargin() : 0;
    const double right = canvas ? canvas->dRightMargin() : 0;
    band->Left = left;
    // The band spans the canvas between its margins: a width of 612 with margins of 36 and 36
    // gives 540. Without a canvas, all three are 0.
    band->Width = (canvas ? canvas->GetWidth() : 0) - left - right;
    band->GroupBy = field->GetFullName();
    band->BandType = QStringLiteral("Break");
    band->Height = kGroupHeight;
    InsertBand(band);
}

void winBandEditor::InsertBand(const std::shared_ptr<PrintBand>& band)
{
    const int64_t p = GetBodyPosition();
    const auto body = BandOfRow(p);
    // With no Body row p is -1, BandOfRow answers null, and nothing has been changed yet.
    if (!band || !body)
        return;
    body->Top += kGroupHeight;
    // The clone takes over GroupBy, and that common text is what RemoveBand later pairs the two
    // bands by.
    auto closing = band->Clone();
    closing->BandType = QStringLiteral("Trailing");
    band->Top = body->Top;
    const double shift = std::trunc(body->Height + kGroupHeight);
    closing->Top = body->Bottom();
    for (int64_t row = p + 2; row < mGroups->ListCount(); ++row)
        if (const auto below = BandOfRow(row))
            below->Top += shift;
    // Inserting the Break at p pushes the body to p + 1, so p + 2 is the place right below it: a
    // Body at row 2 ends as Break 2, Body 3, Trailing 4. A second group therefore nests inside the
    // first. The Tops set above last only until Save, which works them out again from row order
    // and heights.
    addGroupRow(p, band);
    addGroupRow(p + 2, closing);
}

void winBandEditor::lbGroups_Change()
{
    // With nothing selected the index is below 0, the band is null and the button goes grey. A
    // Trailing row does not enable it either; a group is removed through its Break.
    const auto band = BandOfRow(mGroups->ListIndex());
    mRemove->setEnabled(band && fw::TextEquals(band->BandType, QStringLiteral("Break")));
}

void winBandEditor::RemoveBand()
{
    const int64_t selected = mGroups->ListIndex();
    if (selected < 0)
        return;
    const int64_t p = GetBodyPosition();
    const auto band = BandOfRow(selected);
    if (!band)
        return;
    const QString explanation
        = mStrings::Are_you_sure_you_want_to_6() + QLatin1Char(' ') + band->GroupBy + QLatin1Char(' ') + mStrings::band_();
    // Any answer other than 1 leaves the rows as they were.
    if (ShowMessageBoxEx(2, mStrings::Delete_this_Band(), explanation, mStrings::Delete(), mStrings::Cancel(), QString(), this)
        != 1)
        return;
    // The search for the partner starts below the body, or at row 0 when there is no Body row, and
    // ends at the first Trailing band with the same GroupBy.
    for (int64_t row = std::max<int64_t>(p + 1, 0); row < mGroups->ListCount(); ++row) {
        const auto closing = BandOfRow(row);
        if (closing && fw::TextEquals(closing->BandType, QStringLiteral("Trailing"))
            && fw::TextEquals(closing->GroupBy, band->GroupBy)) {
            mGroups->RemoveRow(row);
            break;
        }
    }
    // A drag may have put the Break row below its Trailing row, so its number
    // can have moved with the removal: the row is found again by its band.
    for (int64_t row = 0; row < mGroups->ListCount(); ++row) {
        // Compared by pointer, so another Break on the same field is not taken by mistake.
        if (BandOfRow(row) == band) {
            mGroups->RemoveRow(row);
            break;
        }
    }
    // Called directly because the selected row is gone and the button must match whatever is
    // selected now.
    lbGroups_Change();
}

// ---- ending ----------------------------------------------------------------------------

void winBandEditor::Save()
{
    BandList result;
    // With no bands to begin with, OK still answers an empty list, which callers can tell from the
    // absent value of a cancel.
    if (!aroBands.empty()) {
        // Stacking starts at the Top of the first band given to Fill, even if a drag has put
        // another row first. Each sum is cut to a whole number: a Top of 20.6 with heights 30.5
        // and 100 gives Tops of 20 and 50, and a next band would start at 150.
        double position = std::trunc(aroBands.front()->Top);
        for (int64_t row = 0; row < mGroups->ListCount(); ++row) {
            const auto band = BandOfRow(row);
            if (!band)
                continue;
            band->Top = position;
            position = std::trunc(band->Height + position);
            result.push_back(band);
        }
    }
    // Stored before done, because Setup reads it as soon as exec returns.
    aroNewBands = result;
    done(QDialog::Accepted);
}

void winBandEditor::ccOKCancel1_CancelClicked() { reject(); }

void winBandEditor::reject()
{
    // aroNewBands starts as an empty list, not as absent, so a cancel has to clear it or Result
    // would look like an OK without bands. QDialog sends Escape and the close box through here as
    // well.
    aroNewBands.reset();
    QDialog::reject();
}
