/*
 * Edits the slot texts of one wheel load through a four-column list that holds a single wheel at a
 * time. ShowEditLoad takes the load and a kind, selectKind fills the list and sets up the wheel
 * buttons from the profile editor's check boxes, and the window then runs until Done or Cancel.
 * mWheelType and currentWheelNumber together say which slots the rows stand for, so a change of
 * wheel or kind saves under the old pair before it moves either one and refills the list.
 * PopulateListbox and SaveWheelListBox are the two directions of that copy, and both rely on row r
 * being slot r + 1.
 */
#include "profiles/editor/windProfileWheelLoad.h"

#include "common/listsheet/ListBoxAltRows.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "profiles/editor/windProfileEdit.h"
#include "records/profiles/CWheelLoad.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

// Puts the class name in front of the handler's name for EventGuard, so "pushDone_Action" is run
// as "windProfileWheelLoad.pushDone_Action".
template <class F>
auto guarded(const char* handler, F work)
{
    return EventGuard::Guarded(QStringLiteral("windProfileWheelLoad.") + QString::fromLatin1(handler), std::move(work));
}

// The buttons send these texts and UserActionDispatch compares against them, so both sides must go
// on using the same constants.
const QString kUserClickedOK = QStringLiteral("User Clicked OK");
const QString kUserClickedCancel = QStringLiteral("User Clicked Cancel");
const QString kViewGobo = QStringLiteral("View Gobo Wheels");
const QString kViewColour = QStringLiteral("View Colour Wheels");
const QString kViewEffect = QStringLiteral("View Effect Wheels");

// Column 0 is the position number and is not edited; columns 1 to 3 are the texts copied to and
// from the load.
constexpr int64_t kColumns = 4;

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Kinds and wheels count from 1 while the arrays they select from count from 0, so a number has to
// pass these checks before 1 is taken off it for an index.
bool validKind(int64_t kind) { return kind >= 1 && kind <= windProfileEdit::kWheelKinds; }
bool validWheel(int64_t wheel) { return wheel >= 1 && wheel <= windProfileEdit::kWheelsPerKind; }

// The cast holds only as long as CWheelLoad::Kind numbers its kinds from 0 in the same order as
// the editor's kinds.
CWheelLoad::Kind loadKind(int64_t kind) { return CWheelLoad::Kind(kind - 1); }

// Returns a reference into the load, so assigning to the result changes the load's own count. Kind
// 2 with wheel 3 picks counts[1][2], which is ColourLoad_Wh3_NumPositions. There is no range check
// here: SaveWheelListBox calls it only after countField has accepted both numbers.
int64_t& storedCount(CWheelLoad& load, int64_t kind, int64_t wheel)
{
    int64_t* counts[3][3]
        = {{&load.GoboLoad_Wh1_NumPositions, &load.GoboLoad_Wh2_NumPositions, &load.GoboLoad_Wh3_NumPositions},
           {&load.ColourLoad_Wh1_NumPositions, &load.ColourLoad_Wh2_NumPositions, &load.ColourLoad_Wh3_NumPositions},
           {&load.EffectLoad_Wh1_NumPositions, &load.EffectLoad_Wh2_NumPositions, &load.EffectLoad_Wh3_NumPositions}};
    return *counts[kind - 1][wheel - 1];
}

// A name the load popups use for their own items: stored as a load's name it
// would read back as no default load, or open the load list.
bool isPopupItemName(const QString& name)
{
    return sameText(name, QStringLiteral("None")) || sameText(name, QStringLiteral("Edit..."));
}

} // namespace

// The load list becomes the parent window. Both windows are also held in QPointers, which turn
// null if a window is destroyed, and that is why later uses test them first.
windProfileWheelLoad::windProfileWheelLoad(windDefaultWheelLoad* loadList, windProfileEdit* profileEditor)
    : QDialog(loadList), mLoadList(loadList), mProfileEditor(profileEditor)
{
    setObjectName(QStringLiteral("windProfileWheelLoad"));
    setWindowTitle(QStringLiteral("Untitled"));
    // A sheet of the default load list.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(498, 412));

    listPositions = new ListBoxAltRows(this);
    listPositions->setObjectName(QStringLiteral("listPositions"));
    listPositions->setGeometry(20, 80, 366, 312);
    listPositions->ColumnCount(kColumns);
    listPositions->HasHeading(true);
    listPositions->HasVerticalScrollbar(true);
    listPositions->HasHorizontalScrollbar(false);
    listPositions->HasBorder(true);
    listPositions->ColumnsResizable(true);
    listPositions->HeadingSorts(true);
    listPositions->AlternatingRowColors = true;
    listPositions->UseSystemColors = true;
    listPositions->EvenRowBackColor = QColor(255, 255, 255);
    listPositions->OddRowBackColor = QColor(235, 235, 245);
    // Runs once directly and again as the list's Open handler, so it takes the list as an argument
    // instead of capturing it.
    auto headings = [](ListBoxAltRows* list) {
        const QStringList texts{"Position", "Catalog", "Number", "Title"};
        for (int64_t c = 0; c < kColumns; ++c)
            list->Heading(c, texts[int(c)]);
    };
    headings(listPositions);
    listPositions->Open = headings;
    // The answer is carried out of the guarded work through a captured local. It starts as false,
    // so that is what the list gets if the work ends before assigning it.
    listPositions->CellClick = [this](ListBoxAltRows*, int64_t row, int64_t column, int64_t, int64_t) {
        bool result = false;
        EventGuard::Run(QStringLiteral("windProfileWheelLoad.listPositions_CellClick"),
                        [&] { result = listPositions_CellClick(row, column); });
        return result;
    };
    listPositions->CellKeyDown = [this](ListBoxAltRows*, int64_t row, int64_t column, const QString& key) {
        bool result = false;
        EventGuard::Run(QStringLiteral("windProfileWheelLoad.listPositions_CellKeyDown"),
                        [&] { result = listPositions_CellKeyDown(row, column, key); });
        return result;
    };
    // The rows must stay in position order: the save maps them to positions by place.
    listPositions->SortColumn = [](ListBoxAltRows*, int64_t) { return true; };

    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(398, 372, 80, 20);
    editLoadName = new QLineEdit(this);
    editLoadName->setObjectName(QStringLiteral("editLoadName"));
    editLoadName->setGeometry(158, 12, 228, 22);
    StaticText1 = new QLabel(QStringLiteral("Default Load Name :"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 131, 20);

    auto bevel = [this](QToolButton*& b, const char* name, const QString& caption, int left, int top, int width) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setGeometry(left, top, width, 22);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
    };
    // A wheel button stays disabled until selectKind finds that the profile has that wheel.
    bevel(bevlWheel1, "bevlWheel1", QStringLiteral("Wheel 1"), 20, 46, 100);
    bevel(bevlWheel2, "bevlWheel2", QStringLiteral("Wheel 2"), 132, 46, 100);
    bevel(bevlWheel3, "bevlWheel3", QStringLiteral("Wheel 3"), 244, 46, 100);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(398, 340, 80, 20);
    bevel(bevlGobo, "bevlGobo", QStringLiteral("Gobo"), 408, 88, 60);
    bevel(bevlColour, "bevlColour", QStringLiteral("Colour"), 408, 122, 60);
    bevel(bevlEffect, "bevlEffect", QStringLiteral("Effect"), 408, 156, 60);

    setTabOrder(listPositions, pushDone);
    setTabOrder(pushDone, editLoadName);
    setTabOrder(editLoadName, pushCancel);

    connect(pushDone, &QPushButton::clicked, this, guarded("pushDone_Action", [this] { UserActionDispatch(kUserClickedOK); }));
    connect(pushCancel, &QPushButton::clicked, this,
            guarded("pushCancel_Action", [this] { UserActionDispatch(kUserClickedCancel); }));
    // A click on the type or wheel that is shown leaves its button down.
    ExclusiveButtons::Join(this, {bevlWheel1, bevlWheel2, bevlWheel3});
    ExclusiveButtons::Join(this, {bevlGobo, bevlColour, bevlEffect});
    // The wheel number is copied into each handler, so the handlers do not depend on this local
    // array once the constructor has returned.
    const std::pair<QToolButton*, int64_t> wheels[] = {{bevlWheel1, 1}, {bevlWheel2, 2}, {bevlWheel3, 3}};
    for (const auto& [button, wheel] : wheels)
        connect(button, &QToolButton::clicked, this, guarded("bevlWheel_Action", [this, wheel] { bevlWheel_Action(wheel); }));
    // As with the wheels, each handler keeps its own copy of the action text, because the array
    // ends with the constructor.
    const std::pair<QToolButton*, QString> kinds[]
        = {{bevlGobo, kViewGobo}, {bevlColour, kViewColour}, {bevlEffect, kViewEffect}};
    for (const auto& [button, action] : kinds)
        connect(button, &QToolButton::clicked, this, guarded("bevlKind_Action", [this, a = action] { UserActionDispatch(a); }));
    // Return presses Done; Cancel is not the cancel button, so Escape presses nothing.
    DialogKeys::Set(this, pushDone, nullptr);
}

windProfileWheelLoad::~windProfileWheelLoad() = default;

// The load has to be in mEditLoad before selectKind runs, since PopulateListbox reads the slot
// texts from it. A kind outside the valid range skips the filling, but the window still opens with
// the name field set.
bool windProfileWheelLoad::ShowEditLoad(CWheelLoad* load, int64_t wheelType)
{
    mEditLoad = load;
    if (!load)
        return mOKClicked;
    mWheelType = wheelType;
    QToolButton* kindButtons[] = {bevlGobo, bevlColour, bevlEffect};
    if (validKind(wheelType)) {
        for (int64_t k = 1; k <= 3; ++k)
            kindButtons[k - 1]->setChecked(k == wheelType);
        // Nothing is saved at this point: the rows in the list do not come from this load yet, and
        // saving would write them into it.
        selectKind(wheelType, false);
    }
    editLoadName->setText(load->WheelLoad_Name);
    // Kept so that Done can tell an unchanged name, which needs no check, from a new one.
    mOriginalLoadName = load->WheelLoad_Name;
    currentWheelNumber = 1;
    // A load without a name is given the cursor in the name field, because Done refuses an empty
    // name.
    if (load->WheelLoad_Name.isEmpty())
        editLoadName->setFocus();
    exec();
    return mOKClicked;
}

void windProfileWheelLoad::Action_EffectWheels(bool saveCurrentWheel) { selectKind(windProfileEdit::kEffect, saveCurrentWheel); }
void windProfileWheelLoad::Action_GoboWheels(bool saveCurrentWheel) { selectKind(windProfileEdit::kGobo, saveCurrentWheel); }
void windProfileWheelLoad::Action_ColourWheels(bool saveCurrentWheel) { selectKind(windProfileEdit::kColour, saveCurrentWheel); }

// Moves the window to wheel 1 of a kind. Going from gobo wheel 2 to colour, for example, writes
// the rows to kind 1, wheel 2, and then lists kind 2, wheel 1.
void windProfileWheelLoad::selectKind(int64_t kind, bool saveCurrentWheel)
{
    // Must come before mWheelType changes, because SaveWheelListBox takes the kind from that
    // field; afterwards the old rows would land in the new kind's slots.
    if (saveCurrentWheel)
        SaveWheelListBox(currentWheelNumber);
    mWheelType = kind;
    currentWheelNumber = 1;
    PopulateListbox(1);
    // Only the other kinds' buttons are turned off. The chosen one is not checked here:
    // ShowEditLoad does that itself, and a click does it for a checkable button.
    QToolButton* kindButtons[] = {bevlGobo, bevlColour, bevlEffect};
    for (int64_t k = 1; k <= 3; ++k)
        if (k != kind)
            ExclusiveButtons::TurnOff({kindButtons[k - 1]});
    QToolButton* wheelButtons[] = {bevlWheel1, bevlWheel2, bevlWheel3};
    for (int64_t w = 1; w <= 3; ++w) {
        QToolButton* button = wheelButtons[w - 1];
        // Kind 3 with wheel 2 reads chbxHasWheel[2][1]. Without a profile editor no wheel counts
        // as present, and all three buttons are disabled.
        const bool present = mProfileEditor && mProfileEditor->chbxHasWheel[size_t(kind - 1)][size_t(w - 1)]->isChecked();
        button->setEnabled(present);
        if (w == 1 && present)
            button->setChecked(true);
        else
            ExclusiveButtons::TurnOff({button});
        // Only effect wheels can be animation wheels. The caption is set on every pass, so a
        // button reading "Animation 2" goes back to "Wheel 2" when another kind is shown.
        const bool animation = kind == windProfileEdit::kEffect && mProfileEditor
                               && mProfileEditor->chbxEffectIsAnimation[size_t(w - 1)]->isChecked();
        button->setText((animation ? QStringLiteral("Animation %1") : QStringLiteral("Wheel %1")).arg(w));
    }
}

// Expects a wheel from 1 to 3, as the constructor's connections pass it; the number is used as an
// index without a check.
void windProfileWheelLoad::bevlWheel_Action(int64_t wheel)
{
    QToolButton* wheelButtons[] = {bevlWheel1, bevlWheel2, bevlWheel3};
    QToolButton* clicked = wheelButtons[wheel - 1];
    // Only a click that leaves the button down selects a wheel.
    if (!clicked->isChecked())
        return;
    for (QToolButton* other : wheelButtons)
        if (other != clicked)
            other->setChecked(false);
    // currentWheelNumber still names the wheel the rows belong to, so the save comes first, then
    // the new number, then the refill. In another order the rows would be stored under the wrong
    // wheel or lost.
    SaveWheelListBox(currentWheelNumber);
    currentWheelNumber = wheel;
    PopulateListbox(wheel);
}

// Doubles as the range check for its callers: on null, SaveWheelListBox leaves the load as it is
// and PopulateListbox shows no rows.
QLineEdit* windProfileWheelLoad::countField(int64_t kind, int64_t wheel) const
{
    if (!mProfileEditor || !validKind(kind) || !validWheel(wheel))
        return nullptr;
    return mProfileEditor->editPositions[size_t(kind - 1)][size_t(wheel - 1)];
}

void windProfileWheelLoad::PopulateListbox(int64_t wheel)
{
    if (!validKind(mWheelType))
        return;
    // Changes only the number shown in column 0. Slots always count from 1, so slot 1 is shown as
    // 0 when numbering starts from zero and as 1 otherwise.
    const int64_t first = mProfileEditor && mProfileEditor->chbxGoboNumFromZero->isChecked() ? 0 : 1;
    const CWheelLoad::Kind kind = loadKind(mWheelType);
    const QLineEdit* field = countField(mWheelType, wheel);
    // The typed count is limited to the number of positions the load has for this kind. A count of
    // zero or less adds no rows.
    const int64_t count = field ? std::min<int64_t>(fw::ValInt(field->text()), CWheelLoad::PositionCount(kind)) : 0;
    // The rows go before the load is tested, so without a load the list ends up empty instead of
    // keeping the previous wheel's texts.
    listPositions->DeleteAllRows();
    if (!mEditLoad)
        return;
    for (int64_t p = 1; p <= count; ++p) {
        // Rows are appended in slot order, which gives row r the slot r + 1 that the save counts
        // on.
        listPositions->AddRow({QString()});
        const int64_t row = listPositions->LastIndex();
        listPositions->Cell(row, 0, QString::number(first + p - 1));
        listPositions->Cell(row, 1, mEditLoad->SlotText(kind, wheel, p, CWheelLoad::Item::Man));
        listPositions->Cell(row, 2, mEditLoad->SlotText(kind, wheel, p, CWheelLoad::Item::ID));
        listPositions->Cell(row, 3, mEditLoad->SlotText(kind, wheel, p, CWheelLoad::Item::Title));
    }
}

void windProfileWheelLoad::SaveWheelListBox(int64_t wheel)
{
    const QLineEdit* field = countField(mWheelType, wheel);
    if (!field || !mEditLoad)
        return;
    // The buttons take no focus, so a cell being typed in is still open: its
    // text belongs to the list before the list is written back.
    listPositions->CloseActiveCell(true);
    const CWheelLoad::Kind kind = loadKind(mWheelType);
    const int64_t count = fw::ValInt(field->text());
    // The load takes the count as the field has it now; the limit below applies only to the texts
    // copied.
    storedCount(*mEditLoad, mWheelType, wheel) = count;
    // Never past the rows shown, whatever the field says now.
    const int64_t n = std::min({count, int64_t(CWheelLoad::PositionCount(kind)), listPositions->ListCount()});
    // If the field said 4 when the rows were filled and says 6 now, four rows are copied and slots
    // 5 and 6 keep the texts they had. Column 0 is not read back, since the row's place alone
    // decides the slot.
    for (int64_t r = 0; r < n; ++r) {
        mEditLoad->SetSlotText(kind, wheel, r + 1, CWheelLoad::Item::Man, listPositions->Cell(r, 1));
        mEditLoad->SetSlotText(kind, wheel, r + 1, CWheelLoad::Item::ID, listPositions->Cell(r, 2));
        mEditLoad->SetSlotText(kind, wheel, r + 1, CWheelLoad::Item::Title, listPositions->Cell(r, 3));
    }
}

void windProfileWheelLoad::UserActionDispatch(const QString& action)
{
    if (sameText(action, kUserClickedOK)) {
        Action_UserCommitted();
    } else if (sameText(action, kUserClickedCancel)) {
        // Set before the window closes, because ShowEditLoad returns this flag as soon as exec
        // ends.
        mOKClicked = false;
        reject();
    } else if (sameText(action, kViewGobo)) {
        Action_GoboWheels(true);
    } else if (sameText(action, kViewColour)) {
        Action_ColourWheels(true);
    } else if (sameText(action, kViewEffect)) {
        Action_EffectWheels(true);
    }
}

// Both refusals return without closing, so the user can correct the name and press Done again. The
// shown wheel has been written to the load by then, and the next Done simply writes it again.
void windProfileWheelLoad::Action_UserCommitted()
{
    SaveWheelListBox(currentWheelNumber);
    const QString name = editLoadName->text();
    if (name.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must enter a name for the load."));
        return;
    }
    // Has to precede the duplicate check: IsDuplicateName is handed the load and not the typed
    // text, so the new name must already be in it.
    if (mEditLoad)
        mEditLoad->WheelLoad_Name = name;
    // A name that differs from the original only in letter case skips the checks, so "Spots" may
    // become "SPOTS". Otherwise a popup item name is refused in any case, "none" as well as
    // "None", with the same message as a duplicate.
    if (!sameText(name, mOriginalLoadName)
        && (isPopupItemName(name) || (mLoadList && mEditLoad && mLoadList->IsDuplicateName(*mEditLoad)))) {
        Prompts::instance().MsgBox(QStringLiteral("A wheel load already exists with than name.") + fw::EndOfLine()
                                   + QStringLiteral("Try a different name."));
        return;
    }
    mOKClicked = true;
    accept();
}

// Opens the clicked cell for typing in columns 1 to 3 only; the position number in column 0 is
// worked out by PopulateListbox and stays fixed. The answer is false for every column.
bool windProfileWheelLoad::listPositions_CellClick(int64_t row, int64_t column)
{
    if (column >= 1 && column < kColumns) {
        listPositions->CellType(row, column, FwListBox::TypeEditable);
        listPositions->EditCell(row, column);
    }
    return false;
}

// Tab (9) moves right and wraps from column 3 to column 1 of the same row, passing over the
// position number. Return (13) moves down and wraps to the top, so with five rows it goes from row
// 4 to row 0. Any other key, or an empty key text, is answered with false and moves nothing.
bool windProfileWheelLoad::listPositions_CellKeyDown(int64_t row, int64_t column, const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    int64_t nextRow = row;
    int64_t nextColumn = column;
    if (code == 9)
        nextColumn = column < listPositions->ColumnCount() - 1 ? column + 1 : 1;
    else if (code == 13)
        nextRow = row < listPositions->ListCount() - 1 ? row + 1 : 0;
    else
        return false;
    listPositions->CellType(nextRow, nextColumn, FwListBox::TypeEditable);
    listPositions->EditCell(nextRow, nextColumn);
    // Selects the whole text so that typing replaces it; the test covers the case where no cell
    // was opened.
    if (QLineEdit* cell = listPositions->ActiveCell())
        cell->selectAll();
    return true;
}
