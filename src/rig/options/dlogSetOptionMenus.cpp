/*
 * Shows a profile's options as a list in which each Setting cell carries a popup of that option's
 * choices. A pick passes through two list events: listOptions_CellMenuChanged puts the choice
 * number in the cell's tag and starts typing if a value is wanted, then listOptions_CellAction
 * moves the result into mOptionArray and restyles the row. List row, mOptionArray entry and
 * mMenuArray entry share one index, so all three must keep the same order. Closing empties both
 * arrays, ready for the next showing.
 */
#include "rig/options/dlogSetOptionMenus.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "platform/runtime/EventGuard.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"
#include "records/profiles/CFixtureProfile.h"
#include "rig/options/FixtureOptionState.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int64_t kIndexColumn = 0;
constexpr int64_t kOptionColumn = 1;
constexpr int64_t kSettingColumn = 2;
constexpr int64_t kDescriptionColumn = 3;
const QColor kChangedColour(255, 0, 255);

QString escapedCaption(const QString& text)
{
    // Qt takes a single "&" in an action's text as a shortcut mark, so "R&D" has to be passed as
    // "R&&D" to show as written.
    QString out = text;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The option's popup: one entry per choice with a text, tagged with its number.
std::shared_ptr<QMenu> optionMenu(const CProfileOption& option)
{
    // The menu has no Qt parent, so the shared pointers to it decide how long it lives.
    auto menu = std::make_shared<QMenu>();
    for (int64_t n = 1; n <= CProfileOption::kChoiceCount; ++n) {
        const QString choice = option.GetChoiceString(n);
        if (choice.isEmpty())
            continue;
        const bool typed = option.Option_IsVariableValue[size_t(n - 1)];
        QAction* item = menu->addAction(typed ? QStringLiteral("Set Value") : escapedCaption(choice));
        // The number is stored because empty choices are left out: with texts at 1, 2 and 4, the
        // third entry must still mean choice 4.
        item->setData(QVariant::fromValue<qlonglong>(n));
    }
    return menu;
}

} // namespace

dlogSetOptionMenus::dlogSetOptionMenus(QWidget* parent) : FixtureOptionsDialog(parent)
{
    setObjectName(QStringLiteral("dlogSetOptionMenus"));
    setWindowTitle(QStringLiteral("Configure Fixture Options"));
    // A sheet over the window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(790, 400));

    listOptions = new ListSheet(this);
    listOptions->setObjectName(QStringLiteral("listOptions"));
    // Two pixels wider than the dialog and starting one to the left, so the list's side edges fall
    // just outside it.
    listOptions->setGeometry(-1, 0, 792, 348);
    listOptions->HasHeading(true);
    listOptions->HasBorder(true);
    listOptions->ColumnsResizable(true);
    listOptions->HasHorizontalScrollbar(true);
    listOptions->HasVerticalScrollbar(true);
    listOptions->AllowCellSelection = false;
    listOptions->SystemBackgroundColors = true;
    listOptions->HasBackColor = false;
    listOptions->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    listOptions->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    listOptions->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    listOptions->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    listOptions->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    bevlDefaults = new QPushButton(QStringLiteral("Reset to Defaults"), this);
    bevlDefaults->setObjectName(QStringLiteral("bevlDefaults"));
    bevlDefaults->setGeometry(20, 360, 127, 22);
    // Stays disabled until listOptions_Open has set up the columns.
    bevlDefaults->setEnabled(false);
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
    // take Enter away from Done.
    bevlDefaults->setAutoDefault(false);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(598, 360, 80, 20);
    pushCancel->setAutoDefault(false);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(690, 360, 80, 20);
    DialogKeys::Set(this, pushDone, pushCancel);
    setTabOrder(pushDone, pushCancel);
    setTabOrder(pushCancel, bevlDefaults);
    setTabOrder(bevlDefaults, listOptions);

    auto guarded = [this](const char* where, void (dlogSetOptionMenus::*action)()) {
        return EventGuard::Guarded(QString::fromLatin1(where), [this, action] { (this->*action)(); });
    };
    connect(pushDone, &QPushButton::clicked, this,
            guarded("dlogSetOptionMenus.pushDone_Action", &dlogSetOptionMenus::pushDone_Action));
    connect(pushCancel, &QPushButton::clicked, this,
            guarded("dlogSetOptionMenus.pushCancel_Action", &dlogSetOptionMenus::pushCancel_Action));
    connect(bevlDefaults, &QPushButton::clicked, this,
            guarded("dlogSetOptionMenus.bevlDefaults_Action", &dlogSetOptionMenus::bevlDefaults_Action));
    listOptions->Open = [this](ListSheet*) { listOptions_Open(); };
    listOptions->CellMenuChanged = [this](ListSheet* list, int64_t row, int64_t column, QAction* item) {
        return listOptions_CellMenuChanged(list, row, column, item);
    };
    listOptions->CellAction = [this](ListSheet* list, int64_t row, int64_t column) { listOptions_CellAction(list, row, column); };
    // Comes after the callbacks are assigned, so that an Open raised here reaches listOptions_Open
    // and the columns exist before any row is added.
    listOptions->EnsureOpen();
    Event_Open();
}

// The list is a child widget, which Qt deletes only after this class's own part is gone, while its
// callbacks still capture this.
dlogSetOptionMenus::~dlogSetOptionMenus()
{
    // The list may raise events while it goes; none may reach a half-gone dialog.
    listOptions->Open = nullptr;
    listOptions->CellMenuChanged = nullptr;
    listOptions->CellAction = nullptr;
}

void dlogSetOptionMenus::listOptions_Open()
{
    listOptions->Cols(4);
    // A column width replaces an entry of the widths text, so the text needs
    // one entry per column first; the index column is hidden at width 0.
    listOptions->ColumnWidths(QStringLiteral("0,0,0,0"));
    const char* const headings[] = {"rowID", "Option", "Setting", "Description"};
    // The visible columns take 430 + 80 + 260 = 770 of the list's 792 pixels.
    const int64_t widths[] = {0, 430, 80, 260};
    for (int64_t c = 0; c < 4; ++c) {
        listOptions->Heading(c, QString::fromLatin1(headings[c]));
        listOptions->ColumnWidth(c, widths[c]);
    }
    bevlDefaults->setEnabled(true);
}

void dlogSetOptionMenus::Event_Open() { SwapButtonPositions(pushDone, pushCancel); }

void dlogSetOptionMenus::ShowFixtureOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
{
    ShowFor(parent, profile, fixtures);
}

void dlogSetOptionMenus::BuildOptionArray()
{
    // The base call has to come first, since each menu is made from the finished option at the
    // same index. Both arrays are appended to, so they must start out empty together.
    FixtureOptionsDialog::BuildOptionArray();
    for (const CProfileOption& option : mOptionArray)
        mMenuArray.push_back(optionMenu(option));
}

std::shared_ptr<ListStyle> dlogSetOptionMenus::changedStyle() const
{
    std::shared_ptr<ListStyle> style = listOptions->CreateStyle();
    style->FontBold = true;
    style->FontColor = kChangedColour;
    style->HasFontColor = true;
    return style;
}

// Rebuilds the whole list from mOptionArray, both on opening and after a reset. Single edits don't
// come through here; listOptions_CellAction updates just its own row.
void dlogSetOptionMenus::DisplayOptionData()
{
    const std::shared_ptr<ListStyle> changed = changedStyle();
    listOptions->LockDrawing(true);
    listOptions->DeleteAllRows();
    for (size_t i = 0; i < mOptionArray.size(); ++i) {
        const CProfileOption& option = mOptionArray[i];
        auto row = std::make_shared<ListRow>(listOptions);
        // One style object serves all the changed rows; a null style leaves a row looking plain.
        const std::shared_ptr<ListStyle> style = FixtureOptionState::IsChanged(option) ? changed : nullptr;
        for (int64_t c : {kOptionColumn, kSettingColumn, kDescriptionColumn})
            row->CellStyle(c, style);
        row->CellText(kIndexColumn, QString::number(i));
        row->CellText(kOptionColumn, option.Option_Name);
        row->CellMenu(kSettingColumn, mMenuArray[i]);
        const int64_t k = option.mNonDB_CurrentChoice;
        if (k >= 1 && k <= CProfileOption::kChoiceCount) {
            row->CellText(kSettingColumn,
                          option.IsCurrentChoiceAVariableValue() ? option.mNonDB_VariableValue : option.GetChoiceString(k));
            row->CellText(kDescriptionColumn, option.GetChoiceDescriptionString(k));
        } else {
            // An option with no default and no stored item has choice 0. Its row shows the first
            // choice's texts, while the option itself stays at 0 until the user picks something.
            row->CellText(kSettingColumn, option.GetChoiceString(1));
            row->CellText(kDescriptionColumn, option.GetChoiceDescriptionString(1));
        }
        listOptions->AppendRow(row);
    }
    listOptions->LockDrawing(false);
}

// Typed values are dropped as well, so no option that has a default is left marked as changed by
// an old value.
void dlogSetOptionMenus::ResetToDefaults() { ResetOptionsToDefaults(false); }

bool dlogSetOptionMenus::listOptions_CellMenuChanged(ListSheet*, int64_t row, int64_t column, QAction* item)
{
    if (!item)
        return false;
    bool taken = false;
    // The entry's text decides, as the popup shows it.
    if (fw::TextEquals(item->text(), QStringLiteral("Set Value"))) {
        // Kept so that listOptions_CellAction can restore the cell if the typed value is refused.
        mTextBeforeEdit = listOptions->CellText(row, column);
        // The editable type also serves as a signal: listOptions_CellAction takes the cell's text
        // as a typed value only when it finds this type.
        listOptions->CellType(row, column, ListSheet::TypeEditable);
        listOptions->EditCell(row, column);
        taken = true;
    } else {
        // A value typing left by Escape must not take the picked choice's text as a typed value.
        listOptions->CellType(row, column, ListSheet::TypeDefault);
    }
    // Carries the choice number to listOptions_CellAction for both kinds of entry. The option
    // itself is not touched yet, so typing that is abandoned leaves its choice as it was.
    listOptions->CellTag(row, column, item->data());
    return taken;
}

void dlogSetOptionMenus::styleRow(int64_t row, bool changed)
{
    const std::shared_ptr<ListStyle> style = changed ? changedStyle() : nullptr;
    for (int64_t c : {kDescriptionColumn, kOptionColumn, kSettingColumn})
        listOptions->CellStyle(row, c, style);
}

// Sets the option's choice and the row's description together. A number outside 1 to kChoiceCount,
// such as the 0 read from a cell without a tag, leaves the choice alone and blanks the
// description.
void dlogSetOptionMenus::applyChoice(CProfileOption& option, int64_t row, int64_t k)
{
    QString description;
    if (k >= 1 && k <= CProfileOption::kChoiceCount) {
        option.mNonDB_CurrentChoice = k;
        description = option.GetChoiceDescriptionString(k);
    }
    listOptions->CellText(row, kDescriptionColumn, description);
}

void dlogSetOptionMenus::listOptions_CellAction(ListSheet*, int64_t row, int64_t column)
{
    // The row number is used directly as an index into mOptionArray, so it is checked against the
    // array first.
    if (column != kSettingColumn || row < 0 || size_t(row) >= mOptionArray.size())
        return;
    CProfileOption& option = mOptionArray[size_t(row)];
    const int64_t k = listOptions->CellTag(row, column).toLongLong();
    if (listOptions->CellType(row, column) != ListSheet::TypeEditable) {
        applyChoice(option, row, k);
        // Comparing numbers is enough here, because a choice with a fixed text has no typed value
        // that could differ.
        styleRow(row, k != option.mNonDB_ProfileDefaultChoice);
    } else {
        // Put back before anything else, on the refused path too, so that a later pick of a fixed
        // choice is not mistaken for typing.
        listOptions->CellType(row, column, ListSheet::TypeDefault);
        const QString typed = listOptions->CellText(row, column);
        const QString tag = FixtureOptionState::RefusedTag(mOptionArray, size_t(row), typed);
        if (!tag.isEmpty()) {
            // Stored, the tag would end this option's item early or hide
            // another option's: the value is not taken.
            listOptions->CellText(row, column, mTextBeforeEdit);
            listOptions->InvalidateRow(row);
            Prompts::instance().MsgBox(FixtureOptionState::RefusedValueMessage(tag));
            // Leaving here keeps the option's earlier choice and value, and with them the row's
            // description and style; only the cell's text needed restoring.
            return;
        }
        option.mNonDB_VariableValue = typed;
        applyChoice(option, row, k);
        // Has to follow both assignments, since IsChanged looks at the choice and the value. If
        // the default choice takes a value and reads "50", typing "50" leaves the row plain and
        // "60" marks it.
        styleRow(row, FixtureOptionState::IsChanged(option));
    }
    listOptions->InvalidateRow(row);
}

// Clears the options and menus together, because BuildOptionArray appends to both and leftovers
// would show up as extra rows next time. From here on Options() is empty.
void dlogSetOptionMenus::Event_Close()
{
    while (!mMenuArray.empty())
        mMenuArray.pop_back();
    while (!mOptionArray.empty())
        mOptionArray.pop_back();
}

// QDialog sends accept and reject through done, which makes this the one place for the clean-up.
// The commit path saves before it calls accept, so the options are no longer needed by then.
void dlogSetOptionMenus::done(int result)
{
    // Done, Cancel and the close box all end here.
    Event_Close();
    QDialog::done(result);
}
