/*
 * Copies a dictionary's entries into list rows, lets the user work on those rows alone, and builds
 * a fresh dictionary from them once OK passes its checks. The member mKeyValueDictionary carries
 * both the input and the answer: the modal Display stores its argument there, fills the list,
 * blocks in exec and returns whatever the button handlers left in it. Validate has to pass before
 * Save, since Save writes the rows without checking them. The static Display reaches the editor
 * through the dialog table and gets its answer wrapped in a QVariant.
 */
#include "reports/kit/dialogs/winConstants.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVariant>

namespace {

// Load and Handle_Add pass their cells to AddRow in this order, so these positions and those calls
// must change together.
constexpr int kKeyColumn = 0;
constexpr int kValueColumn = 1;

// The list's bottom edge and the bottom row of controls keep their distance
// from the window's bottom edge as laid out for a 390 high window.
constexpr int kListBottomGap = 390 - 334;
constexpr int kButtonsBottomGap = 390 - 350;
constexpr int kLabelBottomGap = 390 - 341;

} // namespace

winConstants::winConstants(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winConstants"));
    setWindowTitle(mDesignerStrings::Constants_Editor());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Resizable(this, QSize(600, 390), QSize(350, 200));

    mList = new AlternatingList(this);
    mList->setObjectName(QStringLiteral("lst"));
    mList->setGeometry(0, 0, 600, 334);
    mList->ColumnCount(2);
    mList->ColumnWidths(QStringLiteral("*,*"));
    mList->HasHeading(true);
    mList->HasVerticalScrollbar(true);
    mList->AllowRowReorder(true);
    mList->SelectionType(0);
    mList->RowHeight(28);
    mList->HasBorder(true);
    mList->ColumnsResizable(true);

    mButtons = new ccOKCancel(this);
    mButtons->setObjectName(QStringLiteral("ccOKCancel1"));
    mButtons->PlaceBottomRight(390 - 345 - 27);

    mAdd = new QPushButton(QStringLiteral("Add"), this);
    mAdd->setObjectName(QStringLiteral("btnAdd"));
    mAdd->setGeometry(20, 350, 80, 20);
    // A push button in a QDialog is auto-default unless told otherwise, so Return could press Add
    // while the user works in the list.
    mAdd->setAutoDefault(false);
    mRemove = new QPushButton(QStringLiteral("Remove"), this);
    mRemove->setObjectName(QStringLiteral("btnRemove"));
    mRemove->setGeometry(112, 350, 80, 20);
    mRemove->setAutoDefault(false);

    mBuiltIn = new QLabel(this);
    mBuiltIn->setObjectName(QStringLiteral("lblBuiltIn"));
    // Three lines of 10 points need 45 high at the program's font, not the layout's 40.
    mBuiltIn->setGeometry(222, 341, 156, 45);
    mBuiltIn->setTextFormat(Qt::PlainText);
    mBuiltIn->setTextInteractionFlags(Qt::NoTextInteraction);
    mBuiltIn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = mBuiltIn->font();
    small.setPointSize(10);
    mBuiltIn->setFont(small);
    mBuiltIn->setText(QStringLiteral("        // - Current timestamp\r\n  #### - Page number\r\n%%%% - Page count"));

    // The handlers are set before EnsureOpen is called below, so lst_Open is in place to name the
    // columns and make them editable.
    mList->Open = [this] { lst_Open(); };
    mList->CellKeyDown = [this](int64_t row, int64_t column, const QString& key) { return lst_CellKeyDown(row, column, key); };
    connect(mAdd, &QPushButton::clicked, this, [this] { Handle_Add(); });
    connect(mRemove, &QPushButton::clicked, this, [this] { Handle_Delete(); });
    connect(mButtons, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mButtons, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    mButtons->OpenStep();
    mList->EnsureOpen();

    setTabOrder(mList, mButtons->pbLeft());
    setTabOrder(mButtons->pbLeft(), mButtons->pbRight());
    setTabOrder(mButtons->pbRight(), mAdd);
    setTabOrder(mAdd, mRemove);
}

std::shared_ptr<Dictionary> winConstants::Display(const std::shared_ptr<Dictionary>& constants)
{
    mKeyValueDictionary = constants;
    Load();
    exec();
    return mKeyValueDictionary;
}

std::shared_ptr<Dictionary> winConstants::Display(const std::shared_ptr<Dictionary>& constants, QWidget* parent)
{
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winConstants"), parent, {QVariant::fromValue(constants)});
    // Anything but a dictionary pointer, an invalid variant included, is answered as null, so the
    // caller has a single case to test.
    if (answer.metaType() != QMetaType::fromType<std::shared_ptr<Dictionary>>())
        return nullptr;
    return answer.value<std::shared_ptr<Dictionary>>();
}

void winConstants::lst_Open()
{
    mList->Heading(kKeyColumn, QStringLiteral("Key"));
    mList->Heading(kValueColumn, mDesignerStrings::Value());
    mList->ColumnType(kKeyColumn, FwListBox::TypeEditable);
    mList->ColumnType(kValueColumn, FwListBox::TypeEditable);
}

void winConstants::Load()
{
    // Cleared first, so a second Load replaces the rows. A null dictionary leaves the list empty,
    // and OK on that still answers an empty dictionary, not null.
    mList->DeleteAllRows();
    if (!mKeyValueDictionary)
        return;
    for (qsizetype i = 0; i < mKeyValueDictionary->Count(); ++i) {
        const QString key = mKeyValueDictionary->Key(i);
        mList->AddRow({key, mKeyValueDictionary->Value(key).toString()});
    }
}

// Expects Validate to have just passed: it has closed the open cell, so typed text is in the rows,
// and has refused repeated keys. Values are stored as text, whatever type they had before Load
// turned them into strings.
void winConstants::Save()
{
    // A new dictionary, so the one handed in stays as it was.
    auto saved = std::make_shared<Dictionary>();
    for (int64_t row = 0; row < mList->ListCount(); ++row)
        saved->SetValue(mList->Cell(row, kKeyColumn).trimmed(), mList->Cell(row, kValueColumn).trimmed());
    mKeyValueDictionary = saved;
}

bool winConstants::Validate()
{
    // The text still in an open cell counts as typed.
    mList->CloseActiveCell(true);
    // Both passes trim as Save does, so what is checked is what gets stored.
    const int64_t rows = mList->ListCount();
    for (int64_t row = 0; row < rows; ++row)
        if (!mList->Cell(row, kValueColumn).trimmed().isEmpty() && mList->Cell(row, kKeyColumn).trimmed().isEmpty()) {
            ShowMessageBox(mStrings::Validation_Error(), mStrings::Have_Value_But_Missing_Key(), nullptr);
            mList->EditCell(row, kKeyColumn);
            return false;
        }
    // Each key is compared with those below it and the later one of a pair is opened: with "Tax"
    // in row 0 and " tax " in row 3, the editor lands on row 3. Two entirely blank rows match as
    // well and are refused.
    for (int64_t i = 0; i < rows; ++i) {
        const QString key = mList->Cell(i, kKeyColumn).trimmed();
        for (int64_t k = i + 1; k < rows; ++k)
            if (fw::TextEquals(mList->Cell(k, kKeyColumn).trimmed(), key)) {
                ShowMessageBox(mStrings::Validation_Error(), mStrings::You_cannot_have_Duplicate_keys(), nullptr);
                mList->EditCell(k, kKeyColumn);
                return false;
            }
    }
    return true;
}

// The placeholder counts as a real key: adding two rows and renaming neither makes OK stop at the
// second one as a duplicate.
void winConstants::Handle_Add()
{
    mList->AddRow({QStringLiteral("New Key"), QStringLiteral("New Value")});
    mList->EditCell(mList->LastIndex(), kKeyColumn);
}

void winConstants::Handle_Delete()
{
    const int64_t row = mList->ListIndex();
    if (row < 0)
        return;
    // Closed before the row goes, so that no cell editor stays open on a row that has been taken
    // out.
    mList->CloseActiveCell(true);
    mList->RemoveRow(row);
}

// Moves the cell editor on Tab (character 9) and answers true; other keys, or a list without rows,
// answer false and change nothing. With three rows, Tab goes from row 1's key to its value, then
// to row 2's key, and from row 2's value back to row 0's key. Shift+Tab runs the same path
// backwards, so row 0's key leads to row 2's value.
bool winConstants::lst_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    if (key.isEmpty() || key.at(0) != QChar(9))
        return false;
    const int64_t last = mList->ListCount() - 1;
    if (last < 0)
        return false;
    const bool shift = mList->CurrentModifiers().testFlag(Qt::ShiftModifier);
    int64_t toRow = row;
    int64_t toColumn = kKeyColumn;
    if (!shift) {
        if (column == kKeyColumn)
            toColumn = kValueColumn;
        else
            toRow = row < last ? row + 1 : 0;
    } else {
        if (column == kValueColumn)
            toColumn = kKeyColumn;
        else {
            toRow = row > 0 ? row - 1 : last;
            toColumn = kValueColumn;
        }
    }
    mList->EditCell(toRow, toColumn);
    return true;
}

void winConstants::ccOKCancel1_OKClicked()
{
    // A refusal keeps the dialog open, and mKeyValueDictionary still holds what was handed in.
    if (!Validate())
        return;
    Save();
    done(QDialog::Accepted);
}

void winConstants::ccOKCancel1_CancelClicked()
{
    // Clearing the member is what tells Cancel from the close box, because Display returns it
    // without looking at exec's result.
    mKeyValueDictionary = nullptr;
    done(QDialog::Rejected);
}

// Keeps the gaps to the bottom edge: at 390 high the list ends at 334 and the buttons stand at
// 350, at 200 high these become 144 and 160. Qt holds back a hidden window's resize event until it
// is shown, so the size set early in the constructor does not arrive here before the children
// exist.
void winConstants::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int h = height();
    // The gap is 56, so a window lower than that would get a list of height 0 instead of a
    // negative one.
    mList->setGeometry(0, 0, width(), std::max(0, h - kListBottomGap));
    mAdd->move(mAdd->x(), h - kButtonsBottomGap);
    mRemove->move(mRemove->x(), h - kButtonsBottomGap);
    mBuiltIn->move(mBuiltIn->x(), h - kLabelBottomGap);
}
