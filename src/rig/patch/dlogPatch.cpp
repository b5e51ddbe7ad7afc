/*
 * Builds the patch dialog in code and turns its controls into one call on the current show's rig
 * data view. The chosen operation button decides which entries are enabled, which of them OK
 * checks and which view method gets them. Opening goes through ImplicitInstance, which hands out
 * the same dialog until finished has marked it closed. The view reports whether the show took the
 * change, and only then does OK close the dialog.
 */
#include "rig/patch/dlogPatch.h"

#include "commands/IDocumentWindow.h"
#include "common/text/modDMXAddress.h"
#include "common/modMessages.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "rig/view/cntRigData.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The QPointer turns null by itself when the dialog is destroyed elsewhere, so ImplicitInstance
// never hands out a dangling pointer.
QPointer<dlogPatch>& instance()
{
    static QPointer<dlogPatch> dialog;
    return dialog;
}

// Works for widget classes whose constructor takes a text and a parent; the parent then owns the
// widget, so nothing here deletes one.
template <class W>
W* make(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLineEdit* makeField(QWidget* parent, const char* name, int left, int top)
{
    auto* w = new QLineEdit(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, 40, 22);
    return w;
}

// Whether the typed number lies in 1 to 512, before it is cut to a whole one.
bool inDMXRange(const QString& text)
{
    // Compared as a double, so 512.5 is refused although its whole part would pass.
    const double v = fw::Val(text);
    return v >= 1.0 && v <= 512.0;
}

// Null when no show is current, or when its view is absent or of another class; pushOK_Action then
// skips the patching.
cntRigData* currentRig()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
}

} // namespace

dlogPatch::dlogPatch(QWidget* parent) : QDialog(parent)
{
    namespace S = modRigDataLanguageStrings;
    setObjectName(QStringLiteral("dlogPatch"));
    setWindowTitle(QStringLiteral("Patch Fixtures"));
    // A sheet of the main window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(390, 311));

    radoPatch = make<QRadioButton>(this, "radoPatch", S::kRigData_PatchDialog_radoPatch(), 20, 14, 172, 20);
    GroupBox2 = make<QGroupBox>(this, "GroupBox2", QString(), 20, 142, 350, 83);
    // The layout gives the group's controls in window coordinates.
    const int gx = 20, gy = 142;
    QWidget* g = GroupBox2;
    // Children are placed relative to the group, so 36 and 153 in the window become 16 and 11
    // here.
    textUniverse = make<QLabel>(g, "textUniverse", QStringLiteral("DMX Universe :"), 36 - gx, 153 - gy, 100, 20);
    editDMXUniverse = makeField(g, "editDMXUniverse", 136 - gx, 152 - gy);
    editDMXAddress = makeField(g, "editDMXAddress", 306 - gx, 152 - gy);
    textAddress = make<QLabel>(g, "textAddress", QStringLiteral("DMX Address :"), 204 - gx, 154 - gy, 98, 20);
    textIncrement = make<QLabel>(g, "textIncrement", QStringLiteral("Increment by :"), 36 - gx, 187 - gy, 100, 20);
    editDMXOffset = makeField(g, "editDMXOffset", 295 - gx, 186 - gy);
    // Matches the default choice of radoFixture below. It has to be set by hand, because that
    // button is checked before its handler is connected.
    editDMXOffset->setEnabled(false);
    radoFixture = make<QRadioButton>(g, "radoFixture", QStringLiteral("Fixture"), 137 - gx, 187 - gy, 72, 20);
    radoFixture->setChecked(true);
    radoOffset = make<QRadioButton>(g, "radoOffset", QStringLiteral("Offset :"), 221 - gx, 187 - gy, 72, 20);
    radoClickPatch = make<QRadioButton>(this, "radoClickPatch", S::kRigData_PatchDialog_radoClickPatch(), 20, 110, 350, 20);
    StaticText4 = make<QLabel>(this, "StaticText4",
                               QStringLiteral("If using 'Click Patch', press the Escape key to exit 'Click Patch' mode."), 20,
                               237, 342, 22);
    // The hint's size 10 counts the layout's pixels; 8 points is that size
    // in the application font, and keeps the line inside its label.
    QFont hint = StaticText4->font();
    hint.setPointSize(8);
    StaticText4->setFont(hint);
    radoUnpatch = make<QRadioButton>(this, "radoUnpatch", S::kRigData_PatchDialog_radoUnpatch(), 20, 46, 350, 20);
    pushOK = make<QPushButton>(this, "pushOK", QStringLiteral("OK"), 290, 271, 80, 20);
    pushCancel = make<QPushButton>(this, "pushCancel", QStringLiteral("Cancel"), 198, 271, 80, 20);
    ckbxPatchReverse = make<QCheckBox>(this, "ckbxPatchReverse", S::kRigData_PatchDialog_ckbxPatchReverse(), 202, 14, 168, 20);
    radoChangeUniverse
        = make<QRadioButton>(this, "radoChangeUniverse", S::kRigData_PatchDialog_radoChangeUniverse(), 20, 78, 350, 20);
    // Checked before the handlers are connected, so radoPatch_Action does not run during
    // construction.
    radoPatch->setChecked(true);

    // The operation and the increment are two separate choices, so choosing Fixture or Offset must
    // not clear the chosen operation.
    ExclusiveButtons::Join(this, {radoPatch, radoUnpatch, radoChangeUniverse, radoClickPatch});
    ExclusiveButtons::Join(this, {radoFixture, radoOffset});
    setTabOrder(pushOK, pushCancel);
    setTabOrder(pushCancel, radoPatch);
    setTabOrder(radoPatch, radoUnpatch);
    setTabOrder(radoUnpatch, radoChangeUniverse);
    setTabOrder(radoChangeUniverse, radoClickPatch);
    setTabOrder(radoClickPatch, ckbxPatchReverse);
    setTabOrder(ckbxPatchReverse, editDMXUniverse);
    setTabOrder(editDMXUniverse, editDMXAddress);
    setTabOrder(editDMXAddress, editDMXOffset);
    setTabOrder(editDMXOffset, radoFixture);
    setTabOrder(radoFixture, radoOffset);

    // A radio button's handler runs when it becomes the chosen one.
    auto onChosen = [this](QRadioButton* b, void (dlogPatch::*handler)()) {
        // The signal also fires for the button that loses the choice; without the test its handler
        // would run too and could undo the enabling done for the new one.
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(radoPatch, &dlogPatch::radoPatch_Action);
    onChosen(radoFixture, &dlogPatch::radoFixture_Action);
    onChosen(radoOffset, &dlogPatch::radoOffset_Action);
    onChosen(radoClickPatch, &dlogPatch::radoClickPatch_Action);
    onChosen(radoUnpatch, &dlogPatch::radoUnpatch_Action);
    onChosen(radoChangeUniverse, &dlogPatch::radoChangeUniverse_Action);
    // Both accept and reject end in this signal, so one connection covers OK and Cancel.
    connect(this, &QDialog::finished, this, [this] { mClosed = true; });
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, pushOK, pushCancel);
}

dlogPatch* dlogPatch::ImplicitInstance()
{
    // A closed dialog is discarded, so every use starts from the defaults.
    if (instance() && instance()->mClosed) {
        // Deletion waits for the event loop, since the old dialog may still be inside one of its
        // own handlers. Until then the pointer would stay set, so it is cleared at once to let the
        // next test create a new dialog.
        instance()->deleteLater();
        instance().clear();
    }
    if (!instance())
        instance() = new dlogPatch();
    return instance();
}

void dlogPatch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the dialog appears, but the two buttons may be swapped only
    // once.
    if (!mOpened) {
        mOpened = true;
        Event_Open();
    }
}

void dlogPatch::Event_Open()
{
    SwapButtonPositions(pushOK, pushCancel);
    editDMXUniverse->setFocus();
}

// The caption of the increment follows the address flag, while its two buttons and the offset
// field have flags of their own.
void dlogPatch::setOperationControls(bool universe, bool address, bool offset, bool increment, bool reverse)
{
    textUniverse->setEnabled(universe);
    editDMXUniverse->setEnabled(universe);
    textAddress->setEnabled(address);
    editDMXAddress->setEnabled(address);
    textIncrement->setEnabled(address);
    editDMXOffset->setEnabled(offset);
    radoFixture->setEnabled(increment);
    radoOffset->setEnabled(increment);
    ckbxPatchReverse->setEnabled(reverse);
}

void dlogPatch::radoPatch_Action()
{
    setOperationControls(true, true, true, true, true);
    editDMXUniverse->setFocus();
}

void dlogPatch::radoClickPatch_Action()
{
    // Reverse order is off here because the click patch branch of pushOK_Action does not read that
    // box.
    setOperationControls(true, true, true, true, false);
    editDMXUniverse->setFocus();
}

// Unpatching needs no entry, and pushOK_Action skips every check for it.
void dlogPatch::radoUnpatch_Action() { setOperationControls(false, false, false, false, false); }

void dlogPatch::radoChangeUniverse_Action()
{
    setOperationControls(true, false, false, false, false);
    editDMXUniverse->setFocus();
}

void dlogPatch::radoFixture_Action() { editDMXOffset->setEnabled(false); }

void dlogPatch::radoOffset_Action()
{
    // Enabled before the focus is set, because Qt gives no focus to a disabled widget.
    editDMXOffset->setEnabled(true);
    editDMXOffset->setFocus();
}

void dlogPatch::pushOK_Action()
{
    // A refusal does not stop the checks: with address 600 and an invalid universe, both messages
    // appear in turn and the focus ends on the universe, the last field refused.
    bool valid = true;
    int64_t universe = 0;
    if (!radoUnpatch->isChecked()) {
        auto refuse = [&](const QString& message, QLineEdit* field) {
            Prompts::instance().MsgBox(message);
            field->setFocus();
            valid = false;
        };
        // Moving to another universe uses neither address nor offset, so whatever those fields
        // hold must not block it.
        if (!radoChangeUniverse->isChecked()) {
            if (!inDMXRange(editDMXAddress->text()))
                refuse(QStringLiteral("Out of range DMX address specified."), editDMXAddress);
            // With Fixture chosen the offset may be blank or out of range, as the step does not
            // come from it.
            if (radoOffset->isChecked() && !inDMXRange(editDMXOffset->text()))
                refuse(QStringLiteral("Out of range DMX offset specified."), editDMXOffset);
        }
        // Zero is the parser's answer for text that names no universe. While unpatching, the
        // variable also stays 0 but is not used.
        universe = modDMXAddress::UniverseFromText(editDMXUniverse->text());
        if (universe == 0)
            refuse(QStringLiteral("Invalid Universe specifier."), editDMXUniverse);
    }
    if (!valid)
        return;

    // Read for every operation, though only patching and click patching use them; for those the
    // address has passed the range check above.
    const int64_t start = fw::ValInt(editDMXAddress->text());
    const int64_t offset = fw::ValInt(editDMXOffset->text());
    cntRigData* rig = currentRig();
    // A patch the show refused leaves the dialog open with what was typed, for
    // OK to store it once the show is free.
    bool stored = true;
    // Without a rig view nothing is patched, and the dialog still closes because stored starts out
    // true.
    if (rig) {
        if (radoPatch->isChecked()) {
            // Both calls get the Fixture choice along with the offset, so an offset left over in
            // the field has to be judged together with that flag.
            if (ckbxPatchReverse->isChecked())
                stored = rig->PatchSelectionReverse(universe, start, radoFixture->isChecked(), offset);
            else
                stored = rig->PatchSelection(universe, start, radoFixture->isChecked(), offset);
        } else if (radoUnpatch->isChecked()) {
            stored = rig->UnpatchSelection();
        } else if (radoChangeUniverse->isChecked()) {
            stored = rig->PatchUniverse(universe);
        } else if (radoClickPatch->isChecked()) {
            // Click patching stores nothing yet: it leaves the entries in the view for the clicks
            // to come, and the dialog closes at once.
            rig->mMouseMode = 1;
            if (IDocumentWindow* doc = IDocumentWindow::Current())
                doc->StatusBar_SetModeStatus(QStringLiteral("Click Patch"), false);
            rig->mMousePatchAddress = start;
            rig->mMousePatchUniverse = universe;
            // An accepted offset is at least 1, which leaves 0 free to mean that Fixture was
            // chosen.
            rig->mMousePatchIncrement = radoFixture->isChecked() ? 0 : offset;
        }
    }
    // After a refusal the finished signal does not fire, so mClosed stays false and
    // ImplicitInstance keeps returning this dialog with its entries.
    if (stored)
        accept();
}

void dlogPatch::pushCancel_Action() { reject(); }
