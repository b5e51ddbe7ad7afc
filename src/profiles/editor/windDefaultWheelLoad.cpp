/*
 * Keeps a working list of shared_ptr copies of the default wheel loads and ties it to the list box
 * by storing each load's address as its row's tag, so sorting the rows never disturbs the lookup.
 * Buttons send action texts to UserActionDispatch. New, Edit, Duplicate and Delete change the
 * working list and rebuild the rows, which drops the selection unless the action sets it again.
 * Done replaces the editor's array, has its popups rebuilt and then picks their item. Cancel only
 * picks the item.
 */
#include "profiles/editor/windDefaultWheelLoad.h"

#include "common/controls/PopupItems.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/ProfileDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "profiles/editor/dlogRenameDefaultLoad.h"
#include "profiles/editor/windProfileEdit.h"
#include "profiles/editor/windProfileWheelLoad.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// The handler name is built from the button's object name, for example
// "windDefaultWheelLoad.bevlNew".
template <class F>
auto guarded(const char* handler, F work)
{
    return EventGuard::Guarded(QStringLiteral("windDefaultWheelLoad.") + QString::fromLatin1(handler), std::move(work));
}

// These texts are the link between the buttons made in the constructor and UserActionDispatch. A
// text that matches no branch there does nothing.
const QString kNewLoad = QStringLiteral("New Load");
const QString kEditLoad = QStringLiteral("Edit Load");
const QString kDuplicateLoad = QStringLiteral("Duplicate Load");
const QString kDeleteLoad = QStringLiteral("Delete Load");
const QString kUserClickedOK = QStringLiteral("User Clicked OK");
const QString kUserClickedCancel = QStringLiteral("User Clicked Cancel");

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The last item of that text, never "Edit...": selecting that one would open
// this window again from the popup's change handler.
int popupItem(const QComboBox* popup, const QString& text)
{
    return sameText(text, QStringLiteral("Edit...")) ? -1 : PopupItems::GetPopupItem(popup, text);
}

// The tag is stored as a plain void*, the same type selectedLoad and rowOf read back; a QVariant
// holding another pointer type might not convert. The const is cast away only for storage: the tag
// is compared, never followed.
QVariant rowTag(const CWheelLoad* load) { return QVariant::fromValue(static_cast<void*>(const_cast<CWheelLoad*>(load))); }

} // namespace

// mEditor is a QPointer and turns null if the editor is destroyed, which is why the methods below
// test it before use.
windDefaultWheelLoad::windDefaultWheelLoad(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("windDefaultWheelLoad"));
    setWindowTitle(QStringLiteral("Default Wheel Loads"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(400, 267));

    listLoads = new ListBoxAltRows(this);
    listLoads->setObjectName(QStringLiteral("listLoads"));
    listLoads->setGeometry(20, 14, 268, 233);
    listLoads->ColumnCount(1);
    listLoads->HasHeading(true);
    listLoads->HasVerticalScrollbar(true);
    listLoads->HasHorizontalScrollbar(false);
    listLoads->ColumnsResizable(true);
    listLoads->HeadingSorts(true);
    listLoads->AlternatingRowColors = true;
    listLoads->EvenRowBackColor = QColor(255, 255, 255);
    listLoads->OddRowBackColor = QColor(235, 235, 245);
    listLoads->UseSystemColors = true;
    listLoads->Open = [](ListBoxAltRows* list) { list->Heading(0, QStringLiteral("Load")); };
    listLoads->Heading(0, QStringLiteral("Load"));

    // Captures the action text by value, because the click handler outlives this call. The object
    // name serves as handler name too, so the two cannot drift apart.
    auto button = [this](QPushButton*& b, const char* name, const QString& caption, int top, int height, const QString& action) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(300, top, 80, height);
        connect(b, &QPushButton::clicked, this, guarded(name, [this, action] { UserActionDispatch(action); }));
    };
    button(bevlNew, "bevlNew", QStringLiteral("New"), 14, 22, kNewLoad);
    button(bevlEdit, "bevlEdit", QStringLiteral("Edit"), 48, 22, kEditLoad);
    button(bevlDuplicate, "bevlDuplicate", QStringLiteral("Duplicate"), 82, 22, kDuplicateLoad);
    button(bevlDelete, "bevlDelete", QStringLiteral("Delete"), 116, 22, kDeleteLoad);
    button(pushCancel, "pushCancel", QStringLiteral("Cancel"), 195, 20, kUserClickedCancel);
    button(pushDone, "pushDone", QStringLiteral("Done"), 227, 20, kUserClickedOK);
    DialogKeys::Set(this, pushDone, pushCancel);
}

windDefaultWheelLoad::~windDefaultWheelLoad() = default;

// Each load gets a heap object of its own, so its address stays the same when mLoadArray grows or
// shifts, and the row tags depend on that. The list is filled before exec(), which blocks until
// the window closes.
void windDefaultWheelLoad::EditWheelLoads(int64_t wheelType, const QList<CWheelLoad>& loads)
{
    mWheelType = wheelType;
    mLoadArray.clear();
    for (const CWheelLoad& load : loads)
        mLoadArray.append(std::make_shared<CWheelLoad>(load));
    PopulateListbox();
    exec();
}

// Rebuilds every row from mLoadArray, so it must follow any change to that list; otherwise a row
// could keep the tag of a load that is gone.
void windDefaultWheelLoad::PopulateListbox()
{
    listLoads->DeleteAllRows();
    for (const auto& load : mLoadArray) {
        listLoads->AddRow({load->WheelLoad_Name});
        listLoads->RowTag(listLoads->LastIndex(), rowTag(load.get()));
    }
    // Sorting comes after the tags are set, so each tag travels with its row. With loads "Beta",
    // "Alpha" sorted ascending, row 0 shows the load at index 1. The selection is cleared last,
    // and callers that want one set it afterwards.
    if (listLoads->SortedColumn() >= 0)
        listLoads->Sort();
    listLoads->ListIndex(-1);
}

// selectedEditItem is an index into mLoadArray, not a row, so the row is looked up by the load's
// address after the rebuild and sort. An index out of range leaves the selection as it is.
void windDefaultWheelLoad::SelectEditedItem()
{
    if (selectedEditItem < 0 || selectedEditItem >= mLoadArray.size())
        return;
    const int row = rowOf(mLoadArray[selectedEditItem].get());
    if (row >= 0)
        listLoads->ListIndex(row);
}

bool windDefaultWheelLoad::IsDuplicateName(const CWheelLoad& load) const
{
    for (const auto& other : mLoadArray)
        if (other.get() != &load && sameText(other->WheelLoad_Name, load.WheelLoad_Name))
            return true;
    return false;
}

// Leaves no load out of the comparison, so it suits a name that no load of the list is meant to
// bear yet.
bool windDefaultWheelLoad::IsDuplicateName(const QString& name) const
{
    for (const auto& load : mLoadArray)
        if (sameText(load->WheelLoad_Name, name))
            return true;
    return false;
}

void windDefaultWheelLoad::UserActionDispatch(const QString& action)
{
    if (sameText(action, kNewLoad)) {
        Action_NewLoad();
    } else if (sameText(action, kEditLoad)) {
        Action_EditLoad();
    } else if (sameText(action, kDuplicateLoad)) {
        Action_DuplicateLoad();
    } else if (sameText(action, kDeleteLoad)) {
        Action_DeleteLoad();
    } else if (sameText(action, kUserClickedOK)) {
        Action_CommitChanges();
        accept();
    } else if (sameText(action, kUserClickedCancel)) {
        Action_CancelChanges();
        // Calls the base class, since this class's own reject() would run Action_CancelChanges a
        // second time.
        QDialog::reject();
    }
}

void windDefaultWheelLoad::reject()
{
    Action_CancelChanges();
    QDialog::reject();
}

void windDefaultWheelLoad::ConfigureDlogWheelLoadControls(windProfileWheelLoad& loadEditor) const
{
    if (!mEditor)
        return;
    // The order must match chbxHasWheel: index 0 gobo, 1 colour, 2 effect, one less than the kind
    // numbers in mWheelType. A kind added to kWheelKinds needs its button here, or its entry is
    // null.
    QToolButton* typeButtons[windProfileEdit::kWheelKinds] = {loadEditor.bevlGobo, loadEditor.bevlColour, loadEditor.bevlEffect};
    for (size_t k = 0; k < size_t(windProfileEdit::kWheelKinds); ++k)
        for (QCheckBox* has : mEditor->chbxHasWheel[k])
            if (has->isChecked())
                typeButtons[k]->setEnabled(true);
}

// The record joins the working list only when the load editor reports success; otherwise the
// shared_ptr goes out of scope here and the list is unchanged.
void windDefaultWheelLoad::Action_NewLoad()
{
    auto load = std::make_shared<CWheelLoad>(ProfileDBTools::ProfileDB(), QStringLiteral("WheelLoad"));
    windProfileWheelLoad loadEditor(this, mEditor);
    ConfigureDlogWheelLoadControls(loadEditor);
    if (!loadEditor.ShowEditLoad(load.get(), mWheelType))
        return;
    mLoadArray.append(load);
    PopulateListbox();
}

void windDefaultWheelLoad::Action_EditLoad()
{
    selectedEditItem = -1;
    const int p = selectedLoad();
    if (p < 0)
        return;
    // The load editor works on a copy, so leaving it without success keeps the original untouched.
    // On success the copy takes the same index p, which keeps the order of the list.
    auto copy = std::make_shared<CWheelLoad>(*mLoadArray[p]);
    {
        windProfileWheelLoad loadEditor(this, mEditor);
        ConfigureDlogWheelLoadControls(loadEditor);
        if (loadEditor.ShowEditLoad(copy.get(), mWheelType))
            mLoadArray[p] = copy;
    }
    selectedEditItem = p;
    // The row still carries the replaced object's address, so the rows are rebuilt before
    // SelectEditedItem searches for the new one.
    PopulateListbox();
    SelectEditedItem();
}

void windDefaultWheelLoad::Action_DuplicateLoad()
{
    const int p = selectedLoad();
    if (p < 0)
        return;
    QString name;
    {
        dlogRenameDefaultLoad naming(this);
        name = naming.ShowRenameDialog();
    }
    // An empty name ends the action before anything is copied.
    if (name.isEmpty())
        return;
    auto copy = std::make_shared<CWheelLoad>(*mLoadArray[p]);
    // A new record with a key of its own, so the save inserts it beside the original.
    copy->MakeNew();
    copy->WheelLoad_Name = name;
    mLoadArray.append(copy);
    PopulateListbox();
    // Found by address, as sorting may have put the new row anywhere and not at the end.
    listLoads->ListIndex(rowOf(copy.get()));
}

void windDefaultWheelLoad::Action_DeleteLoad()
{
    const int p = selectedLoad();
    if (p < 0)
        return;
    Prompts::Dialog question;
    question.icon = Prompts::Icon::Caution;
    question.message = QStringLiteral("Are you sure you want to Delete the Gobo load") + fw::EndOfLine()
                       + mLoadArray[p]->WheelLoad_Name + " ?";
    question.explanation = QStringLiteral("You will not be unable to undo this action. ");
    question.actionCaption = QStringLiteral("Delete");
    question.cancelVisible = true;
    question.alternateVisible = false;
    question.parent = this;
    // Any answer but the action button keeps the load.
    if (Prompts::instance().ShowDialog(question) != Prompts::Button::Action)
        return;
    mLoadArray.removeAt(p);
    PopulateListbox();
}

// The order matters: the editor's array is replaced first, the popups are rebuilt next, and the
// item is chosen last, because an index looked up before the rebuild might point at another load.
void windDefaultWheelLoad::Action_CommitChanges()
{
    if (!mEditor)
        return;
    mEditor->mWheelLoadArray.clear();
    for (const auto& load : mLoadArray)
        mEditor->mWheelLoadArray.append(*load);
    mEditor->BuildWheelLoadPopup();
    selectPopupItem();
}

void windDefaultWheelLoad::Action_CancelChanges()
{
    if (mEditor)
        selectPopupItem();
}

// Uses mEditor unchecked, so callers test it first. An existing profile takes its stored default,
// a new one the name in the selected row. No profile, no selection or a name missing from the
// popup all end at "None"; if that is missing too, the popups stay as they are.
void windDefaultWheelLoad::selectPopupItem()
{
    QComboBox* gobo = mEditor->popmGoboLoad;
    int item = -1;
    if (mEditor->isProfileEdit) {
        if (mEditor->mFixtureProfile)
            item = popupItem(gobo, mEditor->mFixtureProfile->Wheel_DefaultLoad);
    } else if (listLoads->ListIndex() >= 0) {
        item = popupItem(gobo, listLoads->Cell(listLoads->ListIndex(), 0));
    }
    if (item < 0)
        item = popupItem(gobo, QStringLiteral("None"));
    if (item < 0)
        return;
    // All three, not the gobo popup alone: one already on that item raises no
    // change, and the popup that chose "Edit..." would stay there.
    for (QComboBox* popup : {mEditor->popmGoboLoad, mEditor->popmColourLoad, mEditor->popmEffectLoad})
        if (popup->count() > item)
            popup->setCurrentIndex(item);
}

// Goes from row to tag to list index, because row numbers and list indexes differ once the list is
// sorted. Gives -1 when nothing is selected, which the edit, duplicate and delete actions take as
// nothing to do.
int windDefaultWheelLoad::selectedLoad() const
{
    const int64_t row = listLoads->ListIndex();
    if (row < 0 || row >= listLoads->ListCount())
        return -1;
    const void* shown = listLoads->RowTag(row).value<void*>();
    for (int i = 0; i < mLoadArray.size(); ++i)
        if (mLoadArray[i].get() == shown)
            return i;
    return -1;
}

// The reverse of selectedLoad: gives the row whose tag is this address, or -1.
int windDefaultWheelLoad::rowOf(const CWheelLoad* load) const
{
    for (int64_t row = 0; row < listLoads->ListCount(); ++row)
        if (listLoads->RowTag(row).value<void*>() == load)
            return int(row);
    return -1;
}
