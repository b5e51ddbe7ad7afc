/*
 * Edits how one QueryCondition is asked for at run time: its label, its interface type and the
 * data that type needs. Display takes the condition, Load copies it into the controls, and
 * selecting an interface type lets the matching Setup method fill and place its panel. Edits stay
 * in the controls until OK, which closes an open cell, validates, saves and ends the modal loop;
 * Cancel ends it with the condition untouched. The selected row's tag steers setup, validation and
 * saving alike, so a new interface type needs a branch in each.
 */
#include "reports/parameters/dlgDynamicParametersSetup.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "common/text/modTextTimeUtils.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/TextViewPlace.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/ParameterValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using PAF_DatabaseKit::QueryCondition;
using PAF_DatabaseKit::UserValue;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 416;
constexpr int kTextLimit = 100;
// Top-left corner, in window coordinates, that placePanel gives the panel of the selected
// interface type. The positions the panels get in the constructor are therefore provisional; only
// their sizes last.
const QPoint kPanelPlace(38, 153);

// These tags are what a condition stores in sInterfaceType. They are kept apart from the popup's
// visible labels, so rewording a label does not change the stored value.
const QString kDefault = QStringLiteral("Default");
const QString kUser = QStringLiteral("User");
const QString kQuery = QStringLiteral("Query");

// Ignoring case matters for the type names too: the code spells one of them both "TimeStamp" and
// "Timestamp", and either spelling has to match.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Every font is set explicitly, so the group box's bold caption font reaches
// no child of it.
void giveFont(QWidget* w, bool bold, int points = 0)
{
    QFont f = QApplication::font();
    f.setBold(bold);
    // With the default of 0 the application font's own size stays.
    if (points > 0)
        f.setPointSize(points);
    w->setFont(f);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, bool bold, int points = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(r);
    // Field names and types come from templates: shown as text, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    giveFont(label, bold, points);
    return label;
}

QLineEdit* makeField(QWidget* parent, const char* name, const QRect& r)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(r);
    field->setMaxLength(kTextLimit);
    giveFont(field, false);
    return field;
}

QWidget* makePanel(QWidget* parent, const char* name, const QRect& r)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(r);
    panel->setFocusPolicy(Qt::NoFocus);
    // Panels start hidden; placePanel shows one when its interface type is selected.
    panel->hide();
    return panel;
}

QPushButton* makeIconButton(QWidget* parent, const char* name, const QRect& r, const QIcon& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(r);
    button->setIcon(icon);
    // A push button in a QDialog is an auto-default button unless told otherwise, and Return could
    // then press it instead of OK.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Tells whether a data type has a minimum and a maximum. The list has to agree with the types
// Setup_Default shows the panel for and Validate_Default checks; a type missing here would be
// editable, but its bounds would not be saved.
bool takesBounds(const QString& dataType)
{
    for (const char* name : {"Integer", "double", "Date", "DateTime", "Timestamp"})
        if (same(dataType, QLatin1String(name)))
            return true;
    return false;
}

} // namespace

dlgDynamicParametersSetup::dlgDynamicParametersSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDynamicParametersSetup"));
    setWindowTitle(QStringLiteral("Dynamic Parameter Setup"));
    // No title-bar boxes: the dialog is left through OK or Cancel only.
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(kWidth, kHeight));

    mOKCancel = new ccOKCancel(this);
    mOKCancel->setObjectName(QStringLiteral("ccOKCancel1"));
    // 416 - 369 - 27 leaves 20 pixels, the distance passed for the button row.
    mOKCancel->PlaceBottomRight(kHeight - 369 - 27);

    makeLabel(this, "Label1", mStrings::Field_Name(), QRect(20, 20, 100, 20), true);
    makeLabel(this, "Label2", mStrings::Data_Type(), QRect(320, 20, 100, 20), true);
    mFieldName = makeLabel(this, "lblFieldName", QString(), QRect(132, 20, 157, 20), false);
    mDataType = makeLabel(this, "lblDataType", QString(), QRect(432, 20, 157, 20), false);

    mGroup = new QGroupBox(mStrings::Runtime_Data(), this);
    mGroup->setObjectName(QStringLiteral("GroupBox1"));
    mGroup->setGeometry(20, 61, 560, 296);
    giveFont(mGroup, true);
    // Children of the group box are placed in window coordinates less its corner.
    const QPoint g(20, 61);
    // For example, the field's window position (152, 87) less (20, 61) gives (132, 26) inside the
    // group box.
    mUserLabel = makeField(mGroup, "txtUserLabel", QRect(QPoint(152, 87) - g, QSize(408, 22)));
    mUserLabel->setToolTip(QStringLiteral("This is the label the user will see at runtime"));
    makeLabel(mGroup, "Label3", mStrings::User_Label(), QRect(QPoint(40, 88) - g, QSize(112, 20)), true);

    // Unlike the two panels below, this one is a child of the group box, so its coordinates count
    // from the box's corner; placePanel allows for the difference.
    mMinMax = makePanel(mGroup, "cvsMinMax", QRect(QPoint(40, 153) - g, QSize(520, 84)));
    makeLabel(mMinMax, "Label4", mStrings::Min_Value(), QRect(2, 5, 85, 20), true);
    mMin = makeField(mMinMax, "txtMinValue", QRect(114, 4, 273, 22));
    makeLabel(mMinMax, "Label5", mStrings::Max_Value(), QRect(2, 34, 85, 20), true);
    mMax = makeField(mMinMax, "txtMaxValue", QRect(114, 33, 273, 22));
    mInstructions = makeLabel(mMinMax, "lblInstructions", QString(), QRect(114, 56, 406, 20), false, 10);

    makeLabel(mGroup, "Label6", mStrings::Interface_Type(), QRect(QPoint(40, 121) - g, QSize(112, 20)), true);
    mInterfaceType = new QComboBox(mGroup);
    mInterfaceType->setObjectName(QStringLiteral("pmInterfaceType"));
    mInterfaceType->setGeometry(QRect(QPoint(152, 120) - g, QSize(228, 20)));
    giveFont(mInterfaceType, false);

    // A child of the dialog, created after the group box and so stacked above it. It starts at y
    // 487, below the 416-pixel window, until placePanel moves it to y 153; its 202 pixels then end
    // at 355, just inside the group box's lower edge at 357.
    mUserListPanel = makePanel(this, "cvsUserList", QRect(40, 487, 520, 202));
    mUserValues = new AlternatingList(mUserListPanel);
    mUserValues->setObjectName(QStringLiteral("lstUserValues"));
    mUserValues->setGeometry(7, 6, 462, 189);
    mUserValues->ColumnCount(2);
    mUserValues->HasHeading(true);
    mUserValues->SelectionType(0);
    mUserValues->HasHorizontalScrollbar(false);
    mUserValues->HasVerticalScrollbar(true);
    mUserValues->HasBorder(true);
    mUserValues->ColumnsResizable(false);
    mRemove = makeIconButton(mUserListPanel, "btnRemove", QRect(481, 149, 22, 22),
                             AppResources::Icon(QStringLiteral("picDelete.png"), false));
    // Nothing is selected yet; lstUserValues_Change enables the button once a row is.
    mRemove->setEnabled(false);
    mAdd = makeIconButton(mUserListPanel, "btnAdd", QRect(481, 115, 22, 22),
                          AppResources::Icon(QStringLiteral("picAdd.png"), false));

    // Also a child of the dialog, parked at negative coordinates until placePanel moves it over
    // the group box.
    mQueryPanel = makePanel(this, "cvsQuery", QRect(-231, -217, 520, 155));
    makeLabel(mQueryPanel, "Label7", mStrings::SQL_Query_(), QRect(2, 5, 85, 20), true);
    // Styled text may be typed or pasted; the query is filled and read as
    // plain text. The selection is drawn only while the query has the focus.
    mQuery = new QTextEdit(mQueryPanel);
    mQuery->setObjectName(QStringLiteral("txtQuery"));
    mQuery->setGeometry(90, 4, 419, 66);
    mQuery->setAcceptRichText(true);
    mQuery->setTabChangesFocus(true);
    QPalette unfocused = mQuery->palette();
    unfocused.setColor(QPalette::Inactive, QPalette::Highlight, unfocused.color(QPalette::Inactive, QPalette::Base));
    unfocused.setColor(QPalette::Inactive, QPalette::HighlightedText, unfocused.color(QPalette::Inactive, QPalette::Text));
    mQuery->setPalette(unfocused);
    mQuery->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mQuery->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    giveFont(mQuery, false);
    // Three lines at 10 points need 45 pixels, 3 more than designed; the check
    // box below moves down by as much so the two do not overlap.
    mInstructions1 = makeLabel(mQueryPanel, "lblInstructions1", mStrings::The_SQL_Query_Must_Bring_back(), QRect(90, 72, 419, 45),
                               false, 10);
    mInstructions1->setWordWrap(true);
    mInstructions1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mOptionalSelect = new QCheckBox(mStrings::OptionalSelection(), mQueryPanel);
    mOptionalSelect->setObjectName(QStringLiteral("chkOptionalSelect"));
    mOptionalSelect->setGeometry(90, 118, 312, 20);
    giveFont(mOptionalSelect, false);

    // Keyboard order: the buttons, the group's fields, then the list page's
    // and the query page's controls; hidden ones are skipped.
    QWidget* order[]
        = {mOKCancel->pbLeft(), mOKCancel->pbRight(), mUserLabel, mMin, mMax, mInterfaceType, mUserValues, mRemove, mAdd, mQuery,
           mOptionalSelect};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The signal handlers below run inside EventGuard under their own names. The callbacks
    // assigned to mUserValues are called directly, without that wrapper.
    auto guard = [](const char* where, auto work) { EventGuard::Run(QLatin1String(where), work); };
    connect(mOKCancel, &ccOKCancel::OKClicked, this,
            [this, guard] { guard("dlgDynamicParametersSetup.ccOKCancel1_OKClicked", [this] { ccOKCancel1_OKClicked(); }); });
    connect(mOKCancel, &ccOKCancel::CancelClicked, this, [this, guard] {
        guard("dlgDynamicParametersSetup.ccOKCancel1_CancelClicked", [this] { ccOKCancel1_CancelClicked(); });
    });
    connect(mInterfaceType, &QComboBox::currentIndexChanged, this,
            [this, guard] { guard("dlgDynamicParametersSetup.pmInterfaceType_Change", [this] { pmInterfaceType_Change(); }); });
    connect(mRemove, &QPushButton::clicked, this,
            [this, guard] { guard("dlgDynamicParametersSetup.btnRemove_Action", [this] { btnRemove_Action(); }); });
    connect(mAdd, &QPushButton::clicked, this,
            [this, guard] { guard("dlgDynamicParametersSetup.btnAdd_Action", [this] { btnAdd_Action(); }); });
    mUserValues->Open = [this] { lstUserValues_Open(); };
    mUserValues->Change = [this] { lstUserValues_Change(); };
    // Returning true keeps the key from the list's own handling. lstUserValues_CellKeyDown returns
    // false even after it has moved the edit, so a move is recognised by comparing the active
    // editor before and after the call.
    mUserValues->CellKeyDown = [this](int64_t row, int64_t column, const QString& key) {
        const QLineEdit* before = mUserValues->ActiveCell();
        const bool handled = lstUserValues_CellKeyDown(row, column, key);
        // A Tab that moved the edit is done: the list's own Tab handling would
        // close the cell just opened.
        if (handled || mUserValues->ActiveCell() != before)
            return true;
        // Return ends the edit with its text, as the list would, and goes no
        // further: passed on, it would press OK and close the dialog as well.
        if (key == QString(QChar(13))) {
            mUserValues->CloseActiveCell(true);
            return true;
        }
        return false;
    };

    mOKCancel->OpenStep();
    // Must run before the first Display: Load selects the interface type by tag and needs the rows
    // to be there.
    pmInterfaceType_Open();
    mUserValues->EnsureOpen();
}

dlgDynamicParametersSetup::~dlgDynamicParametersSetup() = default;

// Shows the dialog modally for one condition and returns when OK or Cancel ends it. A null
// condition throws before any state changes. The condition is shared, so a successful OK changes
// the caller's object directly.
void dlgDynamicParametersSetup::Display(const std::shared_ptr<QueryCondition>& condition)
{
    if (!condition)
        throw NilObjectException(QStringLiteral("dlgDynamicParametersSetup.Display: no condition"));
    moQueryCondition = condition;
    // Reset for each showing, so an earlier OK does not count for a later Cancel.
    mSaved = false;
    Load();
    const QWidget* over = parentWidget() ? parentWidget()->window() : DialogOwner::Current();
    // Centres the dialog on its owner. With the owner's centre at (500, 400) and this window's own
    // centre at (299, 207), it moves to (201, 193). Without an owner the position is left alone.
    if (over && over != this)
        move(over->geometry().center() - rect().center());
    exec();
}

// Copies the condition into the controls. The bounds, the query and the user list are not loaded
// here but by the Setup method that the interface type's selection triggers.
void dlgDynamicParametersSetup::Load()
{
    mFieldName->setText(moQueryCondition->Field);
    // Has to be filled before the selection below, because Setup_Default reads the data type back
    // from this label.
    mDataType->setText(fw::NthField(moQueryCondition->Type, QStringLiteral("|"), 2));
    // A change of selection runs pmInterfaceType_Change at once, which fills the matching panel
    // from moQueryCondition.
    SelectRowByTag(mInterfaceType, moQueryCondition->sInterfaceType);
    mUserLabel->setText(moQueryCondition->sUserLabel);
    mOptionalSelect->setChecked(moQueryCondition->bOptionalSelect);
}

// Switches to the panel of the selected interface type. Without a selection or a condition it
// leaves the panels as they are. The Setup methods read the condition, not earlier typing, so
// switching away and back shows the condition's stored values again.
void dlgDynamicParametersSetup::Handle_SetupChange()
{
    if (mInterfaceType->currentIndex() < 0 || !moQueryCondition)
        return;
    // Hiding all three first means a type without a panel, such as Default with a text field, ends
    // up showing none.
    mMinMax->hide();
    mUserListPanel->hide();
    mQueryPanel->hide();
    const QString tag = mInterfaceType->currentData().toString();
    if (same(tag, kDefault))
        Setup_Default();
    else if (same(tag, kUser))
        Setup_User();
    else if (same(tag, kQuery))
        Setup_Query();
}

void dlgDynamicParametersSetup::placePanel(QWidget* panel)
{
    // Converts the common window position into the parent's coordinates. For the min/max panel the
    // parent corner is (20, 61), so it moves to (18, 92) in the group box; the other two move to
    // (38, 153) directly. All land on the same spot.
    const QPoint parentCorner = panel->parentWidget() == this ? QPoint(0, 0) : panel->parentWidget()->mapTo(this, QPoint(0, 0));
    panel->move(kPanelPlace - parentCorner);
    panel->show();
}

// Fills the min/max panel for numeric and date types. Any other type returns before placePanel, so
// the panel stays hidden and its fields keep their old contents; Save skips the bounds for those
// types.
void dlgDynamicParametersSetup::Setup_Default()
{
    const QString type = mDataType->text();
    QString instruction;
    if (same(type, QStringLiteral("Integer")))
        instruction = QStringLiteral("Integer value.  Leave blank for no value.");
    else if (same(type, QStringLiteral("double")))
        instruction = QStringLiteral("Double value.  Leave blank for no value.");
    else if (same(type, QStringLiteral("Date")))
        instruction = QStringLiteral("Date value.  Leave blank for no value.");
    else if (same(type, QStringLiteral("DateTime")) || same(type, QStringLiteral("TimeStamp")))
        instruction = QStringLiteral("DateTime value in SQLDateTime format.  Leave blank for no value.");
    else
        return;
    placePanel(mMinMax);
    mMin->setText(moQueryCondition->sMin);
    mMax->setText(moQueryCondition->sMax);
    mInstructions->setText(instruction);
}

void dlgDynamicParametersSetup::Setup_Query()
{
    placePanel(mQueryPanel);
    mQuery->setPlainText(moQueryCondition->sQuery);
}

void dlgDynamicParametersSetup::Setup_User()
{
    placePanel(mUserListPanel);
    // Emptied first, because selecting this type again would otherwise append the same pairs a
    // second time.
    mUserValues->RemoveAllRows();
    for (const UserValue& pair : moQueryCondition->aroUserValues)
        mUserValues->AddRow({pair.Left.toString(), pair.Right.toString()});
    // The list reports no change when its rows go with their selection.
    lstUserValues_Change();
}

void dlgDynamicParametersSetup::fail(const QString& explanation)
{
    ShowMessageBox(mStrings::Validation_Error(), explanation, nullptr);
}

// Checks only the data of the selected interface type and stops at the first failure, after
// telling the user.
bool dlgDynamicParametersSetup::Validate()
{
    if (mInterfaceType->currentIndex() < 0) {
        fail(mStrings::You_must_have_an_interface_type());
        return false;
    }
    const QString tag = mInterfaceType->currentData().toString();
    if (same(tag, kDefault))
        return Validate_Default();
    if (same(tag, kUser))
        return Validate_UserList();
    if (same(tag, kQuery))
        return Validate_Query();
    // The popup's rows carry just the three tags handled above, so this is reached only if a row
    // is added without its own check.
    return false;
}

// Checks the minimum, then the maximum, against the data type. A blank bound means no limit and
// passes. The first failure shows its message, puts the focus in that field and ends the check.
bool dlgDynamicParametersSetup::Validate_Default()
{
    const QString type = mDataType->text();
    struct Bound {
        QLineEdit* field;
        QString notNumeric, notDate, notDateTime;
    };
    const Bound bounds[] = {
        {mMin, mStrings::The_Min_value_Is_Not_A_Numeric_Value(), mStrings::The_Min_Value_Not_Recognized_Date_Format(),
         mStrings::The_Min_Value_Not_Recognized_DateTime_Format()},
        {mMax, mStrings::The_Max_value_Is_Not_A_Numeric_Value(), mStrings::The_Max_Value_Not_Recognized_Date_Format(),
         mStrings::The_Max_Value_Not_Recognized_DateTime_Format()},
    };
    const bool numeric = same(type, QStringLiteral("Integer")) || same(type, QStringLiteral("double"));
    const bool date = same(type, QStringLiteral("Date"));
    const bool dateTime = same(type, QStringLiteral("DateTime")) || same(type, QStringLiteral("Timestamp"));
    // Types without bounds have no visible fields here, so there is nothing to refuse.
    if (!numeric && !date && !dateTime)
        return true;
    for (const Bound& b : bounds) {
        const QString text = b.field->text();
        if (isBlank(text))
            continue;
        QString failure;
        // Surrounding blanks are dropped for this test, so " 12 " is tested as "12".
        if (numeric && !modTextTimeUtils::IsNumericText(text.trimmed()))
            failure = b.notNumeric;
        // Dates are read as typed: blanks around one make it no SQL date.
        else if (date && !ParameterValues::ParseSQLDate(text, ParameterValues::SQLDateForm::Date))
            failure = b.notDate;
        else if (dateTime && !ParameterValues::ParseSQLDate(text, ParameterValues::SQLDateForm::DateTime))
            failure = b.notDateTime;
        if (!failure.isEmpty()) {
            fail(failure);
            b.field->setFocus();
            return false;
        }
    }
    return true;
}

// Checks the query by its text alone: it needs a "select", a "from" and at least two
// comma-separated pieces between them. Nothing is run against a database.
bool dlgDynamicParametersSetup::Validate_Query()
{
    QString query = mQuery->toPlainText();
    const QString before = query;
    // Typographic quotes, which pasted text often contains, become the straight ones SQL uses for
    // literals and names. This happens before the checks, so the text tested is the text Save
    // later reads from the editor.
    query.replace(QChar(0x201C), QLatin1Char('"'));
    query.replace(QChar(0x201D), QLatin1Char('"'));
    query.replace(QChar(0x2018), QLatin1Char('\''));
    query.replace(QChar(0x2019), QLatin1Char('\''));
    query.replace(QChar(0x201A), QLatin1Char('\''));
    query.replace(QChar(0x201E), QLatin1Char('"'));
    // A check that fails leaves the dialog open: the user goes on where they were.
    if (query != before)
        TextViewPlace::SetPlainText(mQuery, query);

    const qsizetype select = query.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    if (select < 0) {
        fail(mStrings::The_SQL_Query_Is_Missing_Select());
        return false;
    }
    const qsizetype from = query.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
    if (from < 0) {
        fail(mStrings::The_SQL_Query_Is_Missing_the_From());
        return false;
    }
    // A "from" inside the "select" itself leaves an empty list: one empty piece.
    const qsizetype start = select + 6;
    // For "select id, name from t", start is 6 and from is 16, so the ten characters between trim
    // to "id, name" and split into two pieces. "select * from t" gives one piece and is refused.
    const QString list = from > start ? query.mid(start, from - start).trimmed() : QString();
    const qsizetype pieces = list.split(QLatin1Char(',')).size();
    if (pieces >= 2)
        return true;
    // The message names the number of pieces found in place of %1.
    fail(fw::Replace(mStrings::The_SQL_Query_Must_Have_Two_Fields_In_the_Query(), QStringLiteral("%1"), QString::number(pieces)));
    return false;
}

// Requires at least one row and no blank cell. Rows are checked from the top, the text before the
// tag, and the first blank cell is opened for editing. An open cell must be closed beforehand so
// that its typed text is in the list.
bool dlgDynamicParametersSetup::Validate_UserList()
{
    if (mUserValues->ListCount() == 0) {
        fail(mStrings::The_User_List_Has_No_members());
        return false;
    }
    for (int64_t row = 0; row < mUserValues->ListCount(); ++row) {
        if (isBlank(mUserValues->Cell(row, 0))) {
            fail(mStrings::The_user_Text_Cannot_Be_Blank());
            mUserValues->EditCell(row, 0);
            return false;
        }
        if (isBlank(mUserValues->Cell(row, 1))) {
            fail(mStrings::The_user_tax_Cannot_Be_Blank());
            mUserValues->EditCell(row, 1);
            return false;
        }
    }
    return true;
}

// Writes the controls into the condition and expects Validate to have passed. The label, the
// interface type and the optional flag are always written, but only the selected type's own data
// is: after a change from a user list to a query, the old aroUserValues stay in the condition.
void dlgDynamicParametersSetup::Save()
{
    QueryCondition& c = *moQueryCondition;
    c.bOptionalSelect = mOptionalSelect->isChecked();
    const QString tag = mInterfaceType->currentData().toString();
    c.sInterfaceType = tag;
    c.sUserLabel = mUserLabel->text();
    if (same(tag, kDefault)) {
        // For other types Setup_Default never filled these fields, so writing them would replace
        // the stored bounds with unrelated text.
        if (takesBounds(mDataType->text())) {
            c.sMin = mMin->text();
            c.sMax = mMax->text();
        }
    } else if (same(tag, kUser)) {
        // The new list is built completely before it replaces the old one. Both sides are stored
        // as the text in the cells, in row order.
        std::vector<UserValue> values;
        for (int64_t row = 0; row < mUserValues->ListCount(); ++row)
            values.push_back({mUserValues->Cell(row, 0), mUserValues->Cell(row, 1)});
        c.aroUserValues = std::move(values);
    } else if (same(tag, kQuery)) {
        c.sQuery = mQuery->toPlainText();
    }
}

void dlgDynamicParametersSetup::ccOKCancel1_OKClicked()
{
    // An open cell's text counts as typed.
    mUserValues->CloseActiveCell(true);
    if (!Validate())
        return;
    // Save comes only after validation, so a refused OK leaves the condition unchanged and the
    // dialog open. done then ends the modal loop that Display is waiting in.
    Save();
    mSaved = true;
    done(QDialog::Accepted);
}

// Save is not called, so the condition keeps its values, and mSaved is still false from Display.
void dlgDynamicParametersSetup::ccOKCancel1_CancelClicked() { done(QDialog::Rejected); }

void dlgDynamicParametersSetup::pmInterfaceType_Open()
{
    // Filling is no choice of the user's: Qt selects the first row added.
    const QSignalBlocker quiet(mInterfaceType);
    mInterfaceType->clear();
    AddRowWithTag(mInterfaceType, mStrings::Default(), kDefault);
    AddRowWithTag(mInterfaceType, mStrings::User_Supplied_List(), kUser);
    AddRowWithTag(mInterfaceType, mStrings::Query_List(), kQuery);
    // Starting without a selection makes Load's choice a real change even when it is the first
    // row; otherwise Qt would send no signal and no panel would be set up.
    mInterfaceType->setCurrentIndex(-1);
}

void dlgDynamicParametersSetup::pmInterfaceType_Change() { Handle_SetupChange(); }

void dlgDynamicParametersSetup::lstUserValues_Open()
{
    mUserValues->Heading(0, mStrings::Row());
    mUserValues->Heading(1, mStrings::Tag());
    mUserValues->ColumnType(0, AlternatingList::TypeEditable);
    mUserValues->ColumnType(1, AlternatingList::TypeEditable);
}

// Moves the edit with Tab and Shift+Tab through the cells, row by row, wrapping at both ends. With
// three rows, Tab in the second column of row 2 goes to the first column of row 0, and Shift+Tab
// there goes back. Other keys and an empty list are left to the caller.
bool dlgDynamicParametersSetup::lstUserValues_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    if (key.isEmpty() || key.at(0) != QChar(9))
        return false;
    const int64_t n = mUserValues->ListCount();
    if (n == 0)
        return false;
    const bool shift = mUserValues->CurrentModifiers().testFlag(Qt::ShiftModifier);
    if (!shift) {
        if (column == 0)
            mUserValues->EditCell(row, 1);
        else
            mUserValues->EditCell(row == n - 1 ? 0 : row + 1, 0);
    } else {
        if (column == 1)
            mUserValues->EditCell(row, 0);
        else
            mUserValues->EditCell(row == 0 ? n - 1 : row - 1, 1);
    }
    // False even after a move; the CellKeyDown callback notices the new editor itself.
    return false;
}

void dlgDynamicParametersSetup::lstUserValues_Change() { mRemove->setEnabled(mUserValues->ListIndex() != -1); }

void dlgDynamicParametersSetup::btnRemove_Action()
{
    const int64_t row = mUserValues->ListIndex();
    if (row == -1)
        return;
    // The index was read before the removal, as the selection may no longer exist afterwards.
    mUserValues->RemoveRow(row);
    // The list reports no change when the selected row goes.
    lstUserValues_Change();
}

void dlgDynamicParametersSetup::btnAdd_Action()
{
    // The starting texts are not blank, so a row left as added passes Validate_UserList.
    mUserValues->AddRow({QStringLiteral("New User Value"), QStringLiteral("New User Tag")});
    // The new row is the last one; its first cell opens at once so the user can type over the
    // starting text.
    mUserValues->EditCell(mUserValues->LastIndex(), 0);
}
