/*
 * Lets the user edit the filter conditions of a report's data source and hands them back as a
 * condition list or as JSON. Display and SetupJSON open the window: they clone the conditions into
 * list rows, build the field menus from the data source and run the window modally. The row tags
 * hold the working conditions, so the editor, the grouping buttons and the runtime ticks change
 * those shared objects directly and UpdateList then redraws their texts. OK gathers the tags into
 * both result members before the run ends, while Cancel empties the list result. Menus must be
 * built before the field chooser is filled, since the chooser reads them.
 */
#include "reports/datasource/winDBFilter.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/datasource/FilterConditionList.h"
#include "reports/datasource/FilterFieldPopup.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using PAF_DatabaseKit::QueryCondition;
using PAF_DatabaseKit::QueryConditionList;

namespace {

// The design size. resizeEvent places controls by their distance from it, so these two numbers and
// the coordinates used in the constructor belong together.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
// The group box's place: its controls are laid out in window coordinates.
constexpr int kGroupLeft = 20;
constexpr int kGroupTop = 12;

// The texts are stored in the conditions as they stand, not their indexes, so a changed spelling
// no longer finds the operators of stored filters. "IN" is not offered here; a condition that has
// it is handled through mKeptOperator.
const char* const kOperators[]
    = {"=", "<>", "<", "<=", ">", ">=", "Starts With", "Contains", "Ends With", "Is Null", "Is Not Null"};

// A function-local static is made on first use, so setting a runner does not depend on the
// initialisation order of other static objects. An empty runner means exec().
winDBFilter::ModalRunner& Runner()
{
    static winDBFilter::ModalRunner runner;
    return runner;
}

// These two operators take no value: pmOperator_Change blanks and disables the value field for
// them, and ApplyAddRule accepts the empty value.
bool IsNullTest(const QString& op)
{
    return fw::TextEquals(op, QStringLiteral("Is Null")) || fw::TextEquals(op, QStringLiteral("Is Not Null"));
}

bool IsInOperator(const QString& op) { return fw::TextEquals(op, QStringLiteral("IN")); }

// Works on a copy of the widget's font, so family and size carry over and just the weight differs.
QFont Weighted(const QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    return font;
}

// A control of the group box, placed by its window coordinates.
template <class Control>
Control* InGroup(QGroupBox* box, Control* control, const char* name, int left, int top, int width, int height, bool bold)
{
    control->setObjectName(QLatin1String(name));
    // A child's geometry counts from the box's corner, not the window's. The operator popup at
    // window position 104, 102 therefore lands at 104 - 20 = 84, 102 - 12 = 90 inside the box.
    control->setGeometry(left - kGroupLeft, top - kGroupTop, width, height);
    // The box's bold caption font would reach every control inside it.
    control->setFont(Weighted(box, bold));
    return control;
}

QLabel* GroupLabel(QGroupBox* box, const char* name, const QString& text, int left, int top, int width)
{
    auto* label = InGroup(box, new QLabel(text, box), name, left, top, width, 20, true);
    // Plain text keeps a caption that contains markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // QDialog would otherwise let Enter press such a button, for example while the user is typing
    // a value.
    button->setAutoDefault(false);
    button->setGeometry(at);
    // Buttons start disabled and are turned on by the state that allows them: ApplyAddRule for
    // Add, lstWhere_Change for Delete and the grouping buttons. Reset depends on no state, so the
    // constructor enables it at once.
    button->setEnabled(false);
    return button;
}

} // namespace

winDBFilter::winDBFilter()
{
    setObjectName(QStringLiteral("winDBFilter"));
    setWindowTitle(mStrings::Data_Filter_Conditions());
    // No close box: the window ends by OK or Cancel.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(kWidth, kHeight), QSize(500, 366));

    mOKCancel = new ccOKCancel(this);
    mOKCancel->setObjectName(QStringLiteral("ccOKCancel1"));
    // The composite itself stays out of the focus chain; its two buttons are put into the tab
    // order one by one below.
    mOKCancel->setFocusPolicy(Qt::NoFocus);
    mOKCancel->PlaceBottomRight(kHeight - 355 - 27);

    mGroupBox = new QGroupBox(mStrings::Add_Edit_Condition(), this);
    mGroupBox->setObjectName(QStringLiteral("GroupBox1"));
    mGroupBox->setGeometry(kGroupLeft, kGroupTop, 560, 163);
    mGroupBox->setFont(Weighted(mGroupBox, true));

    mOperator = InGroup(mGroupBox, new QComboBox(mGroupBox), "pmOperator", 104, 102, 102, 22, false);
    for (const char* op : kOperators)
        mOperator->addItem(QString::fromLatin1(op));
    mOperator->setCurrentIndex(0);
    mAndOr[0] = InGroup(mGroupBox, new QRadioButton(mStrings::And_(), mGroupBox), "rbAndOr0", 104, 136, 58, 20, true);
    mAndOr[1] = InGroup(mGroupBox, new QRadioButton(mStrings::Or_(), mGroupBox), "rbAndOr1", 167, 136, 57, 20, true);
    for (int index = 0; index < 2; ++index)
        mAndOr[size_t(index)]->setProperty("ControlIndex", index);
    // Radio buttons with the same parent exclude each other, so checking one of the pair is enough
    // to clear the other.
    mAndOr[0]->setChecked(true);
    mLabel1 = GroupLabel(mGroupBox, "Label1", mStrings::Field(), 34, 70, 58);
    // The empty rectangle is a placeholder: InGroup sets the real place afterwards, converted to
    // box coordinates.
    mAddSave
        = InGroup(mGroupBox, Button(mGroupBox, "pbWhereAddSave", mStrings::Add(), {}), "pbWhereAddSave", 495, 135, 70, 22, false);
    mReset
        = InGroup(mGroupBox, Button(mGroupBox, "pbWhereReset", mStrings::Reset(), {}), "pbWhereReset", 413, 135, 70, 22, false);
    mReset->setEnabled(true);
    mTableField = InGroup(mGroupBox, new FilterFieldPopup(mGroupBox), "pmTableField", 104, 69, 461, 22, false);
    mShow = InGroup(mGroupBox, new QComboBox(mGroupBox), "pmShow", 104, 38, 461, 20, false);
    // One string holds the entries, one to a line. MenuOfSource reads the choice by its index, so
    // a translation must keep the number and order of the lines.
    mShow->addItems(mStrings::All_Report_Table_Fields().split(QLatin1Char('\n')));
    mShow->setCurrentIndex(0);
    mLabel4 = GroupLabel(mGroupBox, "Label4", mStrings::Show(), 34, 39, 58);
    mLabel2 = GroupLabel(mGroupBox, "Label2", mStrings::Operator(), 34, 103, 68);
    mLabel3 = GroupLabel(mGroupBox, "Label3", mDesignerStrings::Value(), 236, 104, 44);
    mValue = InGroup(mGroupBox, new QLineEdit(mGroupBox), "txtWhereValue", 281, 103, 284, 22, false);
    mLabel5 = GroupLabel(mGroupBox, "Label5", QStringLiteral("Logic:"), 34, 136, 58);

    mList = new FilterConditionList(this);
    mList->setObjectName(QStringLiteral("lstWhere"));
    mList->setGeometry(20, 187, 560, 116);
    mList->ColumnCount(3);
    mList->HasHeading(true);
    mList->SelectionType(1);
    mList->HasHorizontalScrollbar(false);
    mList->HasBorder(true);
    mList->ColumnsResizable(false);
    mDelete = Button(this, "pbWhereDelete", mStrings::Delete(), QRect(20, 307, 101, 22));
    mClearGroupings = Button(this, "btnClearGroupings", mStrings::Clear_All_Groupings(), QRect(20, 360, 146, 20));
    mGroup = Button(this, "btnGroup", QStringLiteral("Group"), QRect(368, 307, 100, 20));
    mUngroup = Button(this, "btnUngroup", QStringLiteral("Ungroup"), QRect(480, 308, 100, 20));

    // Every call places its second widget right after its first, so the calls must follow the
    // chain from start to end; a new control has to be linked in between its two neighbours.
    setTabOrder(mShow, mTableField);
    setTabOrder(mTableField, mAndOr[0]);
    setTabOrder(mAndOr[0], mAndOr[1]);
    setTabOrder(mAndOr[1], mOperator);
    setTabOrder(mOperator, mReset);
    setTabOrder(mReset, mAddSave);
    setTabOrder(mAddSave, mValue);
    setTabOrder(mValue, mList);
    setTabOrder(mList, mDelete);
    setTabOrder(mDelete, mOKCancel->pbLeft());
    setTabOrder(mOKCancel->pbLeft(), mOKCancel->pbRight());
    setTabOrder(mOKCancel->pbRight(), mClearGroupings);
    setTabOrder(mClearGroupings, mGroup);
    setTabOrder(mGroup, mUngroup);

    // The handlers are connected after all controls exist. Filling the popups above already
    // changes their current index, and a handler run at that point would reach for controls not
    // yet made.
    connect(mOKCancel, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    connect(mOKCancel, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mOperator, &QComboBox::currentIndexChanged, this, [this] { pmOperator_Change(); });
    connect(mAddSave, &QPushButton::clicked, this, [this] { pbWhereAddSave_Action(); });
    connect(mReset, &QPushButton::clicked, this, [this] { pbWhereReset_Action(); });
    mTableField->MouseDown = [this](int x, int y) { return pmTableField_MouseDown(x, y); };
    connect(mTableField, &QComboBox::currentIndexChanged, this, [this] { pmTableField_Change(); });
    connect(mShow, &QComboBox::currentIndexChanged, this, [this] { pmShow_Change(); });
    connect(mValue, &QLineEdit::textChanged, this, [this] { txtWhereValue_TextChange(); });
    mList->Change = [this] { lstWhere_Change(); };
    mList->CellBackgroundPaint
        = [this](FwGraphics& g, int64_t row, int64_t column) { return lstWhere_CellBackgroundPaint(g, row, column); };
    mList->CellAction = [this](int64_t row, int64_t column) { lstWhere_CellAction(row, column); };
    mList->CellClick
        = [this](int64_t row, int64_t column, int64_t x, int64_t y) { return lstWhere_CellClick(row, column, x, y); };
    mList->MouseDown = [this](int64_t x, int64_t y) { return lstWhere_MouseDown(x, y, mList->ContextualClick()); };
    mList->HeaderPressed = [this](int64_t column) { return lstWhere_HeaderPressed(column); };
    mList->CellTextPaint = [this](FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y) {
        return lstWhere_CellTextPaint(g, row, column, x, y);
    };
    connect(mDelete, &QPushButton::clicked, this, [this] { pbWhereDelete_Action(); });
    connect(mClearGroupings, &QPushButton::clicked, this, [this] { HandleClearGroupings(); });
    connect(mGroup, &QPushButton::clicked, this, [this] { HandleGroup(); });
    connect(mUngroup, &QPushButton::clicked, this, [this] { HandleUngroup(); });

    Label3_Open();
    lstWhere_Open();
    mOKCancel->OpenStep();
}

winDBFilter::~winDBFilter() = default;

// The runner is shared by all windows of this type and stays until replaced, so a test that sets
// one should put an empty function back.
void winDBFilter::SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

void winDBFilter::Label3_Open() { mLabel3->setText(mDesignerStrings::Value() + QLatin1Char(':')); }

void winDBFilter::lstWhere_Open()
{
    mList->Heading(0, mStrings::Dynamic());
    mList->Heading(1, mStrings::Dynamic_Edit());
    mList->Heading(2, mStrings::Condition());
    // Column 1 shows no text of its own: its Edit button is drawn centred.
    mList->ColumnType(0, FwListBox::TypeCheckbox);
    mList->ColumnWidths(QStringLiteral("10%, 15%, *"));
}

void winDBFilter::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Offsets are taken from the design size, not from the previous size, so repeated resizing
    // adds up no error. At 700 by 450, dx is 100 and dy is 50: the list becomes 660 by 166 and the
    // Group button moves to 468, 357. The box grows in width alone, and the list takes up the
    // extra height.
    const int dx = width() - kWidth;
    const int dy = height() - kHeight;
    mGroupBox->resize(560 + dx, 163);
    mAddSave->move(495 - kGroupLeft + dx, 135 - kGroupTop);
    mReset->move(413 - kGroupLeft + dx, 135 - kGroupTop);
    mTableField->resize(461 + dx, 22);
    mShow->resize(461 + dx, 20);
    mValue->resize(284 + dx, 22);
    mList->setGeometry(20, 187, 560 + dx, 116 + dy);
    mDelete->move(20, 307 + dy);
    mClearGroupings->move(20, 360 + dy);
    mGroup->move(368 + dx, 307 + dy);
    mUngroup->move(480 + dx, 308 + dy);
}

// ---- opening and result ---------------------------------------------------------

std::shared_ptr<QueryCondition> winDBFilter::ConditionAt(int64_t row) const
{
    // A list index of -1, meaning no chosen row, ends here too, so callers can pass ListIndex on
    // and test the answer for null.
    if (row < 0 || row >= mList->ListCount())
        return nullptr;
    // This is the row's own object, not a copy: a change made through it is what OK will collect.
    // A row without a tag gives null.
    return mList->RowTag(row).value<std::shared_ptr<QueryCondition>>();
}

void winDBFilter::FillList(const QueryConditionList& conditions, bool plainTexts)
{
    for (size_t index = 0; index < conditions.size(); ++index) {
        if (!conditions[index])
            throw NilObjectException(QStringLiteral("winDBFilter.Display: condition %1 is missing").arg(index));
        // A copy: Cancel must leave the caller's conditions as they were.
        const std::shared_ptr<QueryCondition> condition = conditions[index]->Clone();
        mList->AddRow({QString(), QStringLiteral(" "), QString()});
        const int64_t row = mList->LastIndex();
        QString text;
        // The display form leaves AND or OR out of the first row, where there is nothing before it
        // to join. The plain form puts the word before every condition that is not a runtime one,
        // the first included. Plain texts last until the next UpdateList, which writes the display
        // form.
        if (!plainTexts)
            text = GenerateConditionStringForDisplay(*condition, index > 0);
        else if (condition->bIsRuntime)
            text = QStringLiteral("Runtime");
        else
            text = condition->AndOr + QLatin1Char(' ') + condition->ConditionString();
        mList->Cell(row, 2, text);
        mList->CellCheck(row, 0, condition->bIsRuntime);
        // The tag goes on after the tick, so if setting the tick were to call lstWhere_CellAction,
        // that handler would find no condition and return.
        mList->RowTag(row, QVariant::fromValue(condition));
    }
}

void winDBFilter::RunModal(bool withinParent)
{
    // setParent without flags would reset the window flags, and with them the frame chosen in the
    // constructor, so the present flags are passed along.
    if (withinParent && winParent)
        setParent(winParent, windowFlags());
    // With a parent just that parent's window is blocked; without one the whole application is, as
    // nothing else would keep the user from working behind the dialog.
    setWindowModality(withinParent && winParent ? Qt::WindowModal : Qt::ApplicationModal);
    // Both ways block until the run is over, because the callers read the result members straight
    // after this method returns. A runner that wants a result must therefore trigger OK before it
    // returns.
    if (Runner())
        Runner()(*this);
    else
        exec();
}

// Gives nothing after Cancel, but an existing, empty list when OK is pressed with no rows: callers
// can tell "unchanged" from "all conditions removed". A null entry in the conditions or a null
// data source throws before the window is shown.
std::optional<QueryConditionList> winDBFilter::Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                       const QueryConditionList& conditions, const QStringList& reportFields)
{
    oDBWrapper = dataSource;
    FillList(conditions, false);
    SetupMenus(reportFields);
    BuildWhereTableFieldsMenu();
    // Reads the rows, so it has to come after FillList.
    if (HasGroupings())
        mClearGroupings->setEnabled(true);
    RunModal(true);
    return aroResult;
}

// Opens like Display but with plain row texts and without attaching to a parent. The answer is
// ResultJSON, which SaveFiltersToJSON fills on OK.
std::optional<QJsonValue> winDBFilter::SetupJSON(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                 const QueryConditionList& conditions, const QStringList& reportFields)
{
    oDBWrapper = dataSource;
    FillList(conditions, true);
    SetupMenus(reportFields);
    BuildWhereTableFieldsMenu();
    RunModal(false);
    return ResultJSON;
}

void winDBFilter::SetupMenus(const QStringList& reportFields)
{
    if (!oDBWrapper)
        throw NilObjectException(QStringLiteral("winDBFilter.SetupMenus: no data source"));
    arsReportFields = reportFields;
    // The three menus are built once per opening, so a change of source in mShow merely picks
    // another one and does not ask the wrapper again.
    mnuAllSchema = oDBWrapper->BuildSchemaMenu();
    mnuReportFieldsOnly = oDBWrapper->BuildSchemaMenu(reportFields, false);
    mnuReportTables = oDBWrapper->BuildSchemaMenu(reportFields, true);
}

// Row 0 gives the menu of report tables, row 1 that of report fields, and row 2, or no row, the
// whole schema. SelectField counts on index 2 being the whole schema.
MenuItem::Ptr winDBFilter::MenuOfSource() const
{
    switch (mShow->currentIndex()) {
    case 0: return mnuReportTables;
    case 1: return mnuReportFieldsOnly;
    default: return mnuAllSchema;
    }
}

void winDBFilter::BuildWhereTableFieldsMenu()
{
    mTableField->clear();
    const MenuItem::Ptr menu = MenuOfSource();
    if (!menu)
        return;
    QStringList names;
    // The menu has two levels, tables and their fields; the chooser gets the fields as one flat
    // list. It takes Name rather than Text, since the chosen text becomes the condition's Field
    // and pmTableField_MouseDown selects by Name.
    for (const auto& table : menu->Children())
        for (const auto& field : table->Children())
            names << field->Name;
    mTableField->addItems(names);
    // Filling an empty popup chooses its first row; the rebuilt chooser has none.
    mTableField->setCurrentIndex(-1);
}

// Writes the editor into the given condition in place, or into a new one when given null, and
// returns the one it wrote. An update thus reaches the list row through the shared object.
std::shared_ptr<QueryCondition> winDBFilter::ApplyConditions(std::shared_ptr<QueryCondition> condition)
{
    if (!condition) {
        condition = std::make_shared<QueryCondition>();
        // A question mark as the value makes a new condition a runtime one. An existing condition
        // keeps its flag here; that changes through the tick in column 0.
        if (mValue->text() == QLatin1String("?"))
            condition->bIsRuntime = true;
    }
    condition->Field = mTableField->currentIndex() >= 0 ? mTableField->currentText() : QString();
    condition->Operator = OperatorText();
    condition->Value = mValue->text();
    // Splits the name at the period: "Orders.Total" gives table "Orders" and field "Total".
    // Without a period the field part is empty.
    const QString table = condition->Field.section(QLatin1Char('.'), 0, 0);
    const QString fieldName = condition->Field.section(QLatin1Char('.'), 1, 1);
    // Type joins the wrapper's type and the field's type with a bar. When the schema information,
    // the table or the field is not found, Type stays as it was.
    if (oDBWrapper && oDBWrapper->oDBInfo)
        if (const auto info = oDBWrapper->oDBInfo->LookupTableView(table, nullptr))
            if (const auto field = info->LookupField(fieldName, nullptr))
                condition->Type = oDBWrapper->Type + QLatin1Char('|') + field->LumoType;
    // HandleConditionSaveUpdate adds the row before it calls this, so the count is already 1 for
    // the first condition and it gets its AND or OR as well. The display form hides that word in
    // the first row.
    if (mList->ListCount() > 0)
        condition->AndOr = mAndOr[1]->isChecked() ? QStringLiteral("OR") : QStringLiteral("AND");
    return condition;
}

void winDBFilter::ccOKCancel1_OKClicked()
{
    // Must come before done(): once the modal run ends, Display and SetupJSON return the members
    // this call fills.
    SaveFiltersToJSON();
    done(QDialog::Accepted);
}

void winDBFilter::ccOKCancel1_CancelClicked()
{
    aroResult.reset();
    done(QDialog::Rejected);
}

// QDialog calls reject for Escape, so that way out also empties the result. The Cancel step ends
// with done() and not reject(), which would lead back here.
void winDBFilter::reject() { ccOKCancel1_CancelClicked(); }

void winDBFilter::SaveFiltersToJSON()
{
    QueryConditionList result;
    QJsonArray stored;
    for (int64_t row = 0; row < mList->ListCount(); ++row) {
        const auto condition = ConditionAt(row);
        // Both results are gathered in local variables and assigned after the loop, so a throw
        // here leaves aroResult and ResultJSON as they were.
        if (!condition)
            throw NilObjectException(QStringLiteral("winDBFilter.SaveFiltersToJSON: row %1 has no condition").arg(row));
        result.push_back(condition);
        stored.append(condition->SerializeJSON().toJsonObject());
    }
    aroResult = result;
    // With no rows the stored form stays the new, empty item: an empty object.
    ResultJSON = stored.isEmpty() ? QJsonValue(QJsonObject()) : QJsonValue(stored);
}

// The parts are joined by single spaces: a runtime condition in a later row reads "Runtime
// Decision: AND" followed by its condition string, for which "^1" is passed in place of the empty
// text given for a fixed condition.
QString winDBFilter::GenerateConditionStringForDisplay(const QueryCondition& condition, bool showAndOr) const
{
    QStringList parts;
    if (condition.bIsRuntime)
        parts << QStringLiteral("Runtime Decision:");
    if (showAndOr)
        parts << condition.AndOr;
    parts << condition.ConditionString(condition.bIsRuntime ? QStringLiteral("^1") : QString());
    return parts.join(QLatin1Char(' '));
}

// ---- editing ----------------------------------------------------------------------

QString winDBFilter::OperatorText() const { return mOperator->currentIndex() >= 0 ? mOperator->currentText() : mKeptOperator; }

// Add, or Update, needs a field, an operator and, except for the null tests, a value. With a field
// chosen and the value empty, "Is Null" enables the button and "=" does not. Each handler that
// changes one of the three inputs ends up here.
void winDBFilter::ApplyAddRule()
{
    const bool field = mTableField->currentIndex() >= 0 && !mTableField->currentText().isEmpty();
    const QString op = OperatorText();
    mAddSave->setEnabled(field && !op.isEmpty() && (IsNullTest(op) || !mValue->text().isEmpty()));
}

void winDBFilter::pmShow_Change() { BuildWhereTableFieldsMenu(); }

void winDBFilter::pmTableField_Change() { ApplyAddRule(); }

void winDBFilter::txtWhereValue_TextChange() { ApplyAddRule(); }

void winDBFilter::pmOperator_Change()
{
    // Choosing an offered operator ends the hold of a kept one. This comes first because
    // OperatorText falls back on mKeptOperator while the popup has no row.
    if (mOperator->currentIndex() >= 0) {
        mKeptOperator.clear();
        mOperator->setPlaceholderText(QString());
    }
    if (IsNullTest(OperatorText())) {
        // The typed value is dropped, not hidden: going from "Is Null" back to "=" leaves an empty
        // field, and the button stays off until a value is entered.
        mValue->setText(QString());
        mValue->setEnabled(false);
    } else {
        mValue->setEnabled(true);
    }
    ApplyAddRule();
}

bool winDBFilter::pmTableField_MouseDown(int, int)
{
    const MenuItem::Ptr menu = MenuOfSource();
    if (!menu)
        return true;
    const MenuItem::Ptr chosen = menu->PopUp(mTableField->mapToGlobal(QPoint(0, 0)));
    // A dismissed menu or an item without text leaves the field as it was. The selection raises
    // pmTableField_Change, which updates the Add button.
    if (chosen && !chosen->Text.isEmpty())
        PAF_PrintKit::SelectPopupText(mTableField, chosen->Name);
    return true;
}

// With no row chosen this adds a condition, otherwise it updates the chosen one; lstWhere_Change
// sets the button's caption by the same test.
void winDBFilter::HandleConditionSaveUpdate()
{
    const int64_t current = mList->ListIndex();
    if (current < 0) {
        mList->AddRow({QString(), QStringLiteral(" "), QString()});
        const int64_t row = mList->LastIndex();
        const auto condition = ApplyConditions(nullptr);
        // The tag must be in place before UpdateList, which skips rows without a condition and
        // would leave this one's text empty.
        mList->RowTag(row, QVariant::fromValue(condition));
        if (condition->Value == QLatin1String("?") && !IsInOperator(condition->Operator))
            mList->CellCheck(row, 0, true);
        UpdateList();
        return;
    }
    // ConditionAt hands over the row's own object, so the returned pointer is not needed.
    ApplyConditions(ConditionAt(current));
    UpdateList();
    // UpdateList clears the selection; choosing the row again keeps the editor in update mode, so
    // that a second click does not add a duplicate.
    mList->ListIndex(current);
}

void winDBFilter::pbWhereAddSave_Action() { HandleConditionSaveUpdate(); }

void winDBFilter::pbWhereReset_Action() { ClearWhereCondition(); }

void winDBFilter::pbWhereDelete_Action()
{
    const int64_t row = mList->ListIndex();
    if (row < 0)
        return;
    // The condition leaves with its row, as the tag is where the list keeps it.
    mList->RemoveRow(row);
    mList->ListIndex(-1);
    ClearWhereCondition();
}

void winDBFilter::ClearWhereCondition()
{
    // The kept operator goes before the popup is cleared: with no row chosen, OperatorText would
    // still return it. Afterwards no operator is chosen at all, unlike at opening, where "=" is.
    mKeptOperator.clear();
    mOperator->setPlaceholderText(QString());
    mTableField->setCurrentIndex(-1);
    mOperator->setCurrentIndex(-1);
    mValue->setText(QString());
    mAndOr[0]->setChecked(true);
    mAndOr[1]->setChecked(false);
    mList->ListIndex(-1);
    // Removing a row reports no selection change, and the popups may have had
    // no row already: the buttons follow the cleared editor here.
    pmOperator_Change();
    lstWhere_Change();
}

void winDBFilter::SelectField(const QString& field)
{
    // Asked twice on purpose: switching mShow to row 2 runs pmShow_Change, which refills the
    // chooser from the whole schema, so a field missing from the report's tables may be found the
    // second time. The comparison ignores case. mShow then stays on the whole schema.
    const auto listed = [&] { return mTableField->findText(field, Qt::MatchFixedString) >= 0; };
    if (!listed() && mShow->currentIndex() != 2)
        mShow->setCurrentIndex(2);
    // A field no source holds gets no row, so Update cannot write another
    // condition's field into this one.
    if (listed())
        PAF_PrintKit::SelectPopupText(mTableField, field);
    else
        mTableField->setCurrentIndex(-1);
}

// Does two jobs on a change of selection: it loads the current row into the editor, then sets the
// grouping buttons from all selected rows. ClearWhereCondition calls it directly as well. Loading
// changes controls, not the condition itself.
void winDBFilter::lstWhere_Change()
{
    const int64_t current = mList->ListIndex();
    if (current < 0) {
        mAddSave->setText(mStrings::Add());
        mDelete->setEnabled(false);
    } else {
        mAddSave->setText(mStrings::Update());
        mDelete->setEnabled(true);
        if (const auto condition = ConditionAt(current)) {
            // Whatever is not "Or", an empty word included, shows as AND.
            const bool orWord = fw::TextEquals(condition->AndOr, QStringLiteral("Or"));
            mAndOr[orWord ? 1 : 0]->setChecked(true);
            SelectField(condition->Field);
            if (mOperator->findText(condition->Operator, Qt::MatchFixedString) >= 0) {
                PAF_PrintKit::SelectPopupText(mOperator, condition->Operator);
            } else {
                // An operator the popup does not offer ("IN" of a stored filter)
                // stays the condition's own, so Update never writes the operator
                // of the row chosen before over it.
                mKeptOperator = condition->Operator;
                // With no row chosen the popup shows its placeholder, so the user still sees the
                // condition's operator.
                mOperator->setPlaceholderText(condition->Operator);
                // mKeptOperator is set by now, as pmOperator_Change reads it through OperatorText.
                // If the popup already has no row, setting -1 raises no signal, so the handler is
                // called directly.
                if (mOperator->currentIndex() >= 0)
                    mOperator->setCurrentIndex(-1);
                else
                    pmOperator_Change();
            }
            // Comes after the operator, because pmOperator_Change blanks the field for a null test
            // and would wipe a value set earlier.
            mValue->setText(condition->Value);
            // A row already chosen raises no change: the button follows here.
            ApplyAddRule();
        }
    }

    mClearGroupings->setEnabled(HasGroupings());

    int64_t first = -1;
    int64_t last = -1;
    int64_t count = 0;
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (mList->Selected(row)) {
            if (first < 0)
                first = row;
            last = row;
            ++count;
        }
    // The selection is unbroken when its span equals its count. Rows 1, 2 and 3 give 3 - 1 + 1 =
    // 3, which matches; rows 1 and 3 give 3 against a count of 2, and both buttons go off.
    // HandleGroup does not repeat this test.
    if (count >= 2 && last - first + 1 == count) {
        mGroup->setEnabled(true);
        const auto top = ConditionAt(first);
        const auto bottom = ConditionAt(last);
        // Ungroup needs a group opened at the first selected row and one closed at the last, the
        // same pair HandleUngroup lowers.
        mUngroup->setEnabled(top && bottom && top->Leading > 0 && bottom->Trailing > 0);
    } else {
        mGroup->setEnabled(false);
        mUngroup->setEnabled(false);
    }
}

void winDBFilter::lstWhere_CellAction(int64_t row, int64_t column)
{
    if (column != 0)
        return;
    const auto condition = ConditionAt(row);
    if (!condition)
        return;
    // The Edit button in column 1 is coloured by the tick, so it has to be redrawn with it.
    mList->InvalidateCell(row, 1);
    const bool ticked = mList->CellCheck(row, 0);
    if (ticked && IsInOperator(condition->Operator)) {
        ShowMessageBox(mStrings::Validation_Error(), mStrings::The_IN_Clause_Cannot_be_used_Dynamically());
        // The box shows the condition as it stays.
        const QSignalBlocker quiet(mList);
        // Taken from the condition, which has not been changed yet, and not simply set to off.
        mList->CellCheck(row, 0, condition->bIsRuntime);
        mList->InvalidateCell(row, 1);
        return;
    }
    condition->bIsRuntime = ticked;
}

bool winDBFilter::lstWhere_CellClick(int64_t row, int64_t column, int64_t, int64_t)
{
    // Just ticked rows open the dialog; lstWhere_CellTextPaint draws the button paler for the
    // others.
    if (column != 1 || row < 0 || row >= mList->ListCount() || !mList->CellCheck(row, 0))
        return false;
    const auto condition = ConditionAt(row);
    if (!condition)
        return false;
    // The dialog is given the row's own condition, not a clone, so what it changes there is
    // already in the list and UpdateList has just the texts to renew.
    ReportKitDialogs::Open(QStringLiteral("dlgDynamicParametersSetup"), this,
                           {QVariant::fromValue(condition), QVariant::fromValue(oDBWrapper)});
    UpdateList();
    return true;
}

bool winDBFilter::lstWhere_HeaderPressed(int64_t) { return true; }

// ---- groupings and the list --------------------------------------------------------

void winDBFilter::UpdateList()
{
    // Every row is rewritten, since its text depends on its position: the first row shows no AND
    // or OR.
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (const auto condition = ConditionAt(row))
            mList->Cell(row, 2, GenerateConditionStringForDisplay(*condition, row > 0));
    // Callers that still need the chosen row or the selected conditions must fetch them before
    // calling UpdateList.
    mList->SetAllSelected(false);
}

QueryConditionList winDBFilter::SelectedConditions() const
{
    // Goes by list order, whatever order the rows were clicked in, so front() is the topmost
    // selected condition and back() the lowest. The grouping steps rely on that.
    QueryConditionList selected;
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (mList->Selected(row))
            if (const auto condition = ConditionAt(row))
                selected.push_back(condition);
    return selected;
}

bool winDBFilter::HasGroupings() const
{
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (const auto condition = ConditionAt(row); condition && (condition->Leading > 0 || condition->Trailing > 0))
            return true;
    return false;
}

void winDBFilter::HandleGroup()
{
    const QueryConditionList selected = SelectedConditions();
    if (selected.size() < 2)
        return;
    // Groups are kept as counts at their two ends. Grouping rows 2 to 4 raises Leading of row 2
    // and Trailing of row 4 by one and leaves row 3 alone; doing it again nests a second level.
    selected.front()->Leading += 1;
    selected.back()->Trailing += 1;
    mGroup->setEnabled(false);
    mUngroup->setEnabled(false);
    UpdateList();
}

void winDBFilter::HandleUngroup()
{
    const QueryConditionList selected = SelectedConditions();
    if (selected.size() < 2)
        return;
    // Both ends are tested and lowered together, so neither count drops below zero and opened and
    // closed groups stay equal in number.
    if (selected.front()->Leading > 0 && selected.back()->Trailing > 0) {
        selected.front()->Leading -= 1;
        selected.back()->Trailing -= 1;
    }
    mGroup->setEnabled(false);
    mUngroup->setEnabled(false);
    UpdateList();
}

void winDBFilter::HandleClearGroupings()
{
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        if (const auto condition = ConditionAt(row)) {
            condition->Leading = 0;
            condition->Trailing = 0;
        }
    mClearGroupings->setEnabled(false);
    UpdateList();
}

bool winDBFilter::lstWhere_MouseDown(int64_t x, int64_t y, bool contextual)
{
    // A false answer means the click was not used here: an ordinary click, or fewer than two
    // selected conditions.
    if (!contextual || SelectedConditions().size() < 2)
        return false;
    // Only the first run of selected rows stays selected.
    QueryConditionList run;
    bool runEnded = false;
    for (int64_t row = 0; row < mList->ListCount(); ++row) {
        // With rows 1, 2 and 4 selected, row 3 ends the run and row 4 is deselected, leaving 1 and
        // 2 to group. With rows 0, 2 and 3 the run is row 0 alone, so no menu opens, though rows 2
        // and 3 have lost their selection.
        if (runEnded) {
            mList->Selected(row, false);
            continue;
        }
        if (mList->Selected(row)) {
            if (const auto condition = ConditionAt(row))
                run.push_back(condition);
        } else if (!run.empty()) {
            runEnded = true;
        }
    }
    if (run.size() < 2)
        return false;
    auto menu = MenuItem::Make();
    // Offering removal just when both counts are above zero is what keeps the subtraction below
    // from going negative.
    if (run.front()->Leading > 0 && run.back()->Trailing > 0) {
        menu->Append(MenuItem::Make(QStringLiteral("Remove grouping")));
        menu->Append(MenuItem::Separator());
    }
    menu->Append(MenuItem::Make(QStringLiteral("Add grouping")));
    const MenuItem::Ptr chosen = menu->PopUp(mList->mapToGlobal(QPoint(int(x), int(y))));
    if (!chosen)
        return false;
    // The captions compared here differ in case from those put in the menu, so the match relies on
    // TextEquals ignoring case.
    if (fw::TextEquals(chosen->Text, QStringLiteral("Add Grouping"))) {
        run.front()->Leading += 1;
        run.back()->Trailing += 1;
    } else if (fw::TextEquals(chosen->Text, QStringLiteral("Remove Grouping"))) {
        run.front()->Leading -= 1;
        run.back()->Trailing -= 1;
    }
    UpdateList();
    return true;
}

bool winDBFilter::lstWhere_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t, int64_t)
{
    if (column != 1 || row < 0 || row >= mList->ListCount())
        return false;
    // Font and size must be set before TextWidth, or the caption would be centred by the measure
    // of another font.
    g.TextFont(QStringLiteral("System"));
    g.TextSize(10);
    const QString caption = mStrings::Edit().remove(QLatin1Char('&'));
    const double w = std::trunc(g.TextWidth(caption));
    // Example: a cell 90 wide and a caption 20.6 wide give w = 20 and x = (90 - 20) / 2 = 35. In a
    // column narrower than the caption x stays 0, so the caption's start remains visible.
    const double x = std::max(0.0, std::trunc((g.Width() - w) / 2));
    const bool ticked = mList->CellCheck(row, 0);
    const QColor fill = ticked ? QColor(0xB3, 0xB3, 0xB3) : QColor(0xE6, 0xE6, 0xE6);
    const QColor outline = ticked ? QColor(0x7F, 0x7F, 0x7F) : QColor(0xB3, 0xB3, 0xB3);
    const QColor text = ticked ? QColor(0, 0, 0) : QColor(0xFF, 0xFF, 0xFF);
    g.ForeColor(fill);
    // The button is 10 wider than the caption, and the text starts 5 in, which leaves 5 on either
    // side. The outline is drawn after the fill so that the fill does not cover it.
    g.FillRoundRect(x, 0, w + 10, g.Height(), 10, 10);
    g.ForeColor(outline);
    g.DrawRoundRect(x, 0, w + 10, g.Height(), 10, 10);
    g.ForeColor(text);
    g.DrawString(caption, x + 5, g.Height() - g.TextAscent() / 2);
    return true;
}

bool winDBFilter::lstWhere_CellBackgroundPaint(FwGraphics&, int64_t, int64_t) { return false; }

std::optional<QueryConditionList> RequestDataFilter(QWidget* parent,
                                                    const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                    const QueryConditionList& conditions, const QStringList& reportFields)
{
    const QVariant answer = ReportKitDialogs::Open(
        QStringLiteral("winDBFilter"), parent,
        {QVariant::fromValue(dataSource), QVariant::fromValue(conditions), QVariant::fromValue(reportFields)});
    // The answer counts as a filter just when it holds exactly a condition list. An empty list
    // passes and means no conditions; another type, or no value at all, is reported as nothing.
    if (answer.metaType() != QMetaType::fromType<QueryConditionList>())
        return std::nullopt;
    return answer.value<QueryConditionList>();
}
