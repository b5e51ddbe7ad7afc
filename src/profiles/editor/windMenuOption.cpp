/*
 * Edits one profile option through three layers: the option object, member copies of its fields,
 * and the controls. EditOption copies object to members to controls; Done runs the other way
 * through GetWindowControlData and SaveOption, so the object stays unchanged until then. AddOption
 * points mOptionObject at the window's own blank option, which SaveOption appends to the editor's
 * array. DIP switch and variable value exclude each other, and at most one choice is a variable
 * value; the toggled handlers keep both rules while the user clicks.
 */
#include "profiles/editor/windMenuOption.h"

#include "common/modMessages.h"
#include "platform/runtime/OrvException.h"
#include "profiles/editor/windProfileEdit.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Top edge of each choice's row of controls. Entries left out would be 0, so a larger kChoices
// needs more values here as well as a taller window.
constexpr std::array<int, windMenuOption::kChoices> kChoiceTop{64, 97, 130, 163, 197, 231};

// Returns the control with its own type, so that making, naming, placing and storing it fit in one
// statement.
template <class T>
T* place(T* control, const QString& name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

QLineEdit* textField(QWidget* parent, const QString& name, int left, int top, int width)
{
    return place(new QLineEdit(parent), name, left, top, width, 22);
}

} // namespace

windMenuOption::windMenuOption(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("windMenuOption"));
    setWindowTitle(QStringLiteral("Option"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(788, 305));

    editOptionName = textField(this, QStringLiteral("editOptionName"), 73, 19, 273);
    StaticText1 = place(new QLabel(QStringLiteral("Name :"), this), QStringLiteral("StaticText1"), 20, 20, 49, 20);
    for (int n = 0; n < kChoices; ++n) {
        const QString number = QString::number(n + 1);
        const int top = kChoiceTop[size_t(n)];
        lablChoice[size_t(n)] = place(new QLabel(QStringLiteral("Choice %1 :").arg(number), this),
                                      QStringLiteral("lablChoice") + number, 20, top + 2, 69, 20);
        editOptionChoice[size_t(n)] = textField(this, QStringLiteral("editOptionChoice") + number, 92, top, 131);
        ckbxChoiceIsValue[size_t(n)] = place(new QCheckBox(QStringLiteral("Variable Value"), this),
                                             QStringLiteral("ckbxChoiceIsValue") + number, 235, top + 2, 111, 20);
        lablDesc[size_t(n)]
            = place(new QLabel(QStringLiteral("Description :"), this), QStringLiteral("lablDesc") + number, 358, top + 2, 81, 20);
        editOptionDesc[size_t(n)] = textField(this, QStringLiteral("editOptionDesc") + number, 451, top, 233);
        // The buttons share the window as parent, which makes Qt treat them as one exclusive set:
        // ticking one default clears the previous one.
        radoOptionDefault[size_t(n)] = place(new QRadioButton(QStringLiteral("Default"), this),
                                             QStringLiteral("radoOptionDefault") + number, 696, top + 1, 72, 20);
    }
    GroupBox1 = place(new QGroupBox(this), QStringLiteral("GroupBox1"), 358, 13, 410, 38);
    // The group's children are placed in window coordinates, as the rest of the window.
    const QPoint origin = GroupBox1->pos();
    // A child's geometry is relative to its parent, so the group's position is taken off: 371 -
    // 358 gives 13 and 22 - 13 gives 9 inside the box.
    ckbxOptionIsDIP = place(new QCheckBox(QStringLiteral("DIP Switch"), GroupBox1), QStringLiteral("ckbxOptionIsDIP"),
                            371 - origin.x(), 22 - origin.y(), 100, 20);
    textSwitchNumber = place(new QLabel(QStringLiteral("Switch number :"), GroupBox1), QStringLiteral("textSwitchNumber"),
                             470 - origin.x(), 22 - origin.y(), 108, 20);
    editSwitchNumber = textField(GroupBox1, QStringLiteral("editSwitchNumber"), 579 - origin.x(), 21 - origin.y(), 27);
    editSwitchNumber->setToolTip(QStringLiteral("DIP Switch number."));
    ckbxInAddressDIP = place(new QCheckBox(QStringLiteral("Address DIP"), GroupBox1), QStringLiteral("ckbxInAddressDIP"),
                             656 - origin.x(), 22 - origin.y(), 100, 20);
    ckbxInAddressDIP->setToolTip(QStringLiteral("Switch is in the address set of DIP switches."));
    // Matches the unticked DIP box. Its toggled signal comes only on a change, so nothing else
    // would set this first state.
    textSwitchNumber->setEnabled(false);
    editSwitchNumber->setEnabled(false);
    ckbxInAddressDIP->setEnabled(false);

    pushCancel = place(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("pushCancel"), 596, 265, 80, 20);
    pushDone = place(new QPushButton(QStringLiteral("Done"), this), QStringLiteral("pushDone"), 688, 265, 80, 20);

    // Tab goes from the name through choice and description row by row, then the default buttons,
    // the value boxes, the DIP controls and the two push buttons. setTabOrder links neighbours, so
    // the pairs must be set from first to last.
    QList<QWidget*> focusOrder{editOptionName};
    for (int n = 0; n < kChoices; ++n)
        focusOrder << editOptionChoice[size_t(n)] << editOptionDesc[size_t(n)];
    for (QRadioButton* r : radoOptionDefault)
        focusOrder << r;
    for (QCheckBox* c : ckbxChoiceIsValue)
        focusOrder << c;
    focusOrder << ckbxInAddressDIP << ckbxOptionIsDIP << editSwitchNumber << pushCancel << pushDone;
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);

    connect(pushDone, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("User Clicked OK")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("User Clicked Cancel")); });
    // toggled also fires when code changes the box, so SetWindowControlData sets off the same
    // handling as a click.
    connect(ckbxOptionIsDIP, &QCheckBox::toggled, this, [this] { UserActionDispatch(QStringLiteral("Clicked Option Is DIP")); });
    for (int n = 0; n < kChoices; ++n)
        connect(ckbxChoiceIsValue[size_t(n)], &QCheckBox::toggled, this, [this, n](bool ticked) {
            // Only ticking is handled. Clearing the other boxes raises toggled for them too, with
            // false, and acting on that would serve no purpose.
            if (ticked)
                SetControlsForChoiceIsValue(n + 1);
        });
    DialogKeys::Set(this, pushDone, pushCancel);
    Event_Open();
}

// Called at the end of the constructor, as both buttons must exist by then.
void windMenuOption::Event_Open() { modMessages::SwapButtonPositions(pushDone, pushCancel); }

// Throws before the window is shown when the editor is gone, since SaveOption could not finish
// without it. Returns once the window has closed.
void windMenuOption::openModal(const QString& doneCaption)
{
    if (!mEditor)
        throw NilObjectException(QStringLiteral("windMenuOption: no profile editor"));
    pushDone->setText(doneCaption);
    exec();
}

// The controls are not filled here: in a newly made window the fields are blank and no choice is
// marked as default.
void windMenuOption::AddOption()
{
    IsOptionEdit = false;
    mNewOption = CProfileOption();
    mOptionObject = &mNewOption;
    openModal(QStringLiteral("Add"));
}

// Keeps a pointer to the caller's option, which must therefore stay alive and in place until this
// returns. The fields are copied into members first, so Cancel leaves the option as it was.
void windMenuOption::EditOption(CProfileOption& option)
{
    mOptionObject = &option;
    IsOptionEdit = true;
    mOptionName = option.Option_Name;
    mOptionIsDIP = option.Option_IsDIPSwitch;
    mOptionDIPSwitchNumber = option.Option_DIPSwitchNumber;
    mOptionIsInAddressDIP = option.Option_DIPIsInAddressDIP;
    mChoice = option.Option_Choice;
    mChoiceDescrition = option.Option_Description;
    mChoiceIsDefault = option.Option_Default;
    mChoiceIsValue = option.Option_IsVariableValue;
    SetWindowControlData();
    openModal(QStringLiteral("Update"));
}

void windMenuOption::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("User Clicked OK")) {
        // Saved before the list is refreshed, so that the refresh finds the new values. If
        // SaveOption throws, neither the refresh nor accept() is reached and the window stays
        // open.
        SaveOption();
        if (mEditor)
            mEditor->UpdateOptionsList();
        accept();
    } else if (action == QLatin1String("User Clicked Cancel")) {
        // The base class is called on purpose: this class's reject() comes back to this dispatcher
        // and would recurse without end.
        QDialog::reject();
    } else if (action == QLatin1String("Clicked Option Is DIP")) {
        if (ckbxOptionIsDIP->isChecked())
            EnableOptionIsDIP();
        else
            DisableOptionIsDIP();
    }
}

void windMenuOption::reject() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }

// Besides enabling the DIP fields, this unticks the value boxes. Disabling them would not be
// enough, as GetWindowControlData reads the ticks of disabled boxes too.
void windMenuOption::EnableOptionIsDIP()
{
    ckbxInAddressDIP->setEnabled(true);
    textSwitchNumber->setEnabled(true);
    editSwitchNumber->setEnabled(true);
    for (QCheckBox* box : ckbxChoiceIsValue)
        box->setChecked(false);
    for (QCheckBox* box : ckbxChoiceIsValue)
        box->setEnabled(false);
}

// The switch number and the address tick keep their contents while disabled, so ticking the DIP
// box again brings them back. GetWindowControlData leaves them out of the saved option.
void windMenuOption::DisableOptionIsDIP()
{
    ckbxInAddressDIP->setEnabled(false);
    textSwitchNumber->setEnabled(false);
    editSwitchNumber->setEnabled(false);
    for (QCheckBox* box : ckbxChoiceIsValue)
        box->setEnabled(true);
}

// The choice counts from 1, the array from 0. For choice 3 the boxes at all indexes but 2 are
// cleared. A number out of range changes nothing.
void windMenuOption::SetControlsForChoiceIsValue(int choice)
{
    if (choice < 1 || choice > kChoices)
        return;
    for (int n = 1; n <= kChoices; ++n)
        if (n != choice)
            ckbxChoiceIsValue[size_t(n - 1)]->setChecked(false);
}

void windMenuOption::SetWindowControlData()
{
    editOptionName->setText(mOptionName);
    for (size_t i = 0; i < size_t(kChoices); ++i) {
        editOptionChoice[i]->setText(mChoice[i]);
        editOptionDesc[i]->setText(mChoiceDescrition[i]);
    }
    // Only the first default counts, as the radio buttons can show just one. When no choice is
    // marked, no button is touched.
    for (size_t i = 0; i < size_t(kChoices); ++i)
        if (mChoiceIsDefault[i]) {
            radoOptionDefault[i]->setChecked(true);
            break;
        }
    // Only the first marked choice is ticked: with choices 2 and 4 marked, box 2 is ticked and 4
    // is not, so saving keeps 2 alone.
    for (size_t i = 0; i < size_t(kChoices); ++i)
        if (mChoiceIsValue[i]) {
            for (size_t j = 0; j < size_t(kChoices); ++j)
                ckbxChoiceIsValue[j]->setChecked(i == j);
            break;
        }
    // Comes after the value boxes because EnableOptionIsDIP clears them: a DIP option shows no
    // variable value even if one was stored.
    if (mOptionIsDIP) {
        ckbxOptionIsDIP->setChecked(true);
        ckbxInAddressDIP->setChecked(mOptionIsInAddressDIP);
        editSwitchNumber->setText(mOptionDIPSwitchNumber);
        // Called directly as well, since setChecked raises no signal when the box already has that
        // state. The same holds for the other branch, where the box of a new window is already
        // unticked.
        EnableOptionIsDIP();
    } else {
        ckbxOptionIsDIP->setChecked(false);
        DisableOptionIsDIP();
    }
}

void windMenuOption::GetWindowControlData()
{
    mOptionName = editOptionName->text();
    for (size_t i = 0; i < size_t(kChoices); ++i) {
        mChoice[i] = editOptionChoice[i]->text();
        mChoiceDescrition[i] = editOptionDesc[i]->text();
        mChoiceIsDefault[i] = radoOptionDefault[i]->isChecked();
    }
    // All flags are cleared first, so a mark loaded by EditOption does not survive when its box is
    // now unticked. The loop then stores at most one.
    mChoiceIsValue.fill(false);
    for (size_t i = 0; i < size_t(kChoices); ++i)
        if (ckbxChoiceIsValue[i]->isChecked()) {
            mChoiceIsValue[i] = true;
            break;
        }
    mOptionIsDIP = ckbxOptionIsDIP->isChecked();
    // Both DIP details depend on the DIP box, because the disabled controls may still hold an
    // earlier tick or number. Without a DIP switch they are saved as false and an empty text.
    mOptionIsInAddressDIP = mOptionIsDIP && ckbxInAddressDIP->isChecked();
    mOptionDIPSwitchNumber = mOptionIsDIP ? editSwitchNumber->text() : QString();
}

// Throws before any field is written when no option was opened or the editor is gone, so the
// option is never half saved. Every field is then replaced, not only the changed ones.
void windMenuOption::SaveOption()
{
    if (!mOptionObject || !mEditor)
        throw NilObjectException(QStringLiteral("windMenuOption.SaveOption"));
    GetWindowControlData();
    CProfileOption& option = *mOptionObject;
    option.Option_Name = mOptionName;
    option.Option_IsDIPSwitch = mOptionIsDIP;
    option.Option_DIPSwitchNumber = mOptionDIPSwitchNumber;
    option.Option_DIPIsInAddressDIP = mOptionIsInAddressDIP;
    option.Option_Choice = mChoice;
    option.Option_Description = mChoiceDescrition;
    option.Option_Default = mChoiceIsDefault;
    option.Option_IsVariableValue = mChoiceIsValue;
    // An edited option was written in place through mOptionObject, so appending it would list it
    // twice.
    if (IsOptionEdit)
        return;
    // The append comes last, so that the array receives the option with all its fields filled in.
    mEditor->mOptionArray.append(option);
}
