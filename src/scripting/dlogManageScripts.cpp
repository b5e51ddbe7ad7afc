/*
 * Lets the user edit the trigger, output window switch and trigger value of a list of scripts in a
 * grid. PopulateList copies the scripts into rows, and the menu, typing and key capture then
 * change cells, not scripts. Two cells beyond the visible columns hold the trigger value and text
 * waiting to be saved. OK runs SaveSettings, which compares the rows with the scripts and writes
 * back the differences; Cancel drops the rows. ShowDialog tells the caller whether a trigger type
 * changed, so that the menu needs rebuilding.
 */
#include "scripting/dlogManageScripts.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "scripting/CScript.h"
#include "scripting/dlogCaptureScriptTrigger.h"

#include <QMenu>
#include <QPushButton>
#include <cmath>

namespace {

// The captions of the trigger types 0 to 9.
const char* const kCaptions[] = {"None",
                                 "Menu",
                                 "Key",
                                 "MIDI Note",
                                 "EOS Macro",
                                 "grandMA 1 Macro",
                                 "grandMA 2 Macro",
                                 "PresetDoc Preset Selection",
                                 "PresetDoc Channel Selection",
                                 "TouchBar"};
// The types the menu offers, in its order.
const int kMenuTypes[] = {0, 1, 2, 3, 4, 6, 7, 8};

// Cell indexes past the five visible columns 0 to 4. They carry the number and the text that
// SaveSettings will store, while column 2 holds what the user sees: for a key with code 65, "A" in
// column 2 and "65" here.
constexpr int64_t kPendingValue = 5;
constexpr int64_t kPendingText = 6;

// A type outside 0 to 9 is shown as "None". The caption is also how a row remembers its type: it
// is read back by typeOf and compared with literals throughout this class, so a reworded caption
// must be changed in those comparisons too.
QString caption(int64_t type)
{
    return type >= 0 && type <= 9 ? QString::fromLatin1(kCaptions[type]) : QString::fromLatin1(kCaptions[0]);
}

// The type a caption names; 0 for any other text.
int64_t typeOf(const QString& text)
{
    // Searches all ten captions, including "grandMA 1 Macro" and "TouchBar", which the menu does
    // not offer. A script that already has one of those types therefore keeps it when saved.
    for (int64_t i = 0; i <= 9; ++i)
        if (text.compare(QLatin1String(kCaptions[i]), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

bool is(const QString& text, const char* what) { return text.compare(QLatin1String(what), Qt::CaseInsensitive) == 0; }

// The character of a code; empty for a code no character has.
QString character(double code)
{
    // Written as a negated test so that NaN is turned away along with zero and negative codes.
    // 0x10FFFF is the last Unicode code point.
    if (!(code > 0) || code > 0x10FFFF)
        return QString(QChar(0));
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

} // namespace

// The dialog shares ownership of the scripts. Rows refer to them by index into mScripts, so that
// list must keep its order while rows exist.
dlogManageScripts::dlogManageScripts(QList<std::shared_ptr<CScript>> scripts, QWidget* parent)
    : QDialog(parent), mScripts(std::move(scripts))
{
    setObjectName(QStringLiteral("dlogManageScripts"));
    setWindowTitle(QStringLiteral("Manage Scripts"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(600, 400));

    listScripts = new ListSheet(this);
    listScripts->setObjectName(QStringLiteral("listScripts"));
    listScripts->setGeometry(20, 20, 560, 328);
    listScripts->HasHeading(true);
    listScripts->RowHeight(16);
    listScripts->SystemBackgroundColors = true;
    listScripts->HasBackColor = false;
    listScripts->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    listScripts->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    listScripts->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    listScripts->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    listScripts->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    pushTriggerCapture = new QPushButton(QStringLiteral("Trigger Capture"), this);
    pushTriggerCapture->setObjectName(QStringLiteral("pushTriggerCapture"));
    pushTriggerCapture->setGeometry(20, 360, 120, 20);
    // Stays off until a row of type Key or MIDI Note is selected, or one of those types is chosen
    // from the menu.
    pushTriggerCapture->setEnabled(false);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(408, 360, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(500, 360, 80, 20);

    // Wraps a handler so that it runs inside EventGuard::Run under the name given. The method
    // pointer lets the three buttons share one wrapper.
    auto guarded = [this](const char* where, void (dlogManageScripts::*action)()) {
        return [this, where, action] { EventGuard::Run(QString::fromLatin1(where), [this, action] { (this->*action)(); }); };
    };
    connect(pushOK, &QPushButton::clicked, this, guarded("dlogManageScripts.pushOK_Action", &dlogManageScripts::pushOK_Action));
    connect(pushCancel, &QPushButton::clicked, this,
            guarded("dlogManageScripts.pushCancel_Action", &dlogManageScripts::pushCancel_Action));
    connect(pushTriggerCapture, &QPushButton::clicked, this,
            guarded("dlogManageScripts.pushTriggerCapture_Action", &dlogManageScripts::pushTriggerCapture_Action));
    DialogKeys::Set(this, pushOK, pushCancel);
    listScripts->SelectionChanged = [this](ListSheet*) { listScripts_SelectionChanged(); };
    listScripts->CellMenuChanged = [this](ListSheet* sender, int64_t row, int64_t column, QAction* item) {
        return listScripts_CellMenuChanged(sender, row, column, item);
    };
    // Action_TriggerCapture calls whatever this member holds. The default makes a new capture
    // window each time, which that class needs for its empty answer on closing.
    mKeyCapture = [this] {
        dlogCaptureScriptTrigger capture(this);
        return capture.CaptureKeyboard();
    };
    // Has to come last: it fills the list and moves the buttons created above.
    Event_Open();
}

// Blocks until the dialog closes. SaveSettings sets mRefreshMenu when a trigger type changed, so
// cancelling, or saving just a new value or checkbox, does not raise it.
bool dlogManageScripts::ShowDialog()
{
    exec();
    return mRefreshMenu;
}

void dlogManageScripts::Event_Open()
{
    SwapButtonPositions(pushOK, pushCancel);
    listScripts->ColumnCount(5);
    listScripts->ColumnWidths(QStringLiteral("35%,17%,10%,18%,20%"));
    const char* const headings[] = {"Name", "Trigger Type", "Trigger Value", "Output Window", "Location"};
    for (int64_t i = 0; i < 5; ++i)
        listScripts->Heading(i, QString::fromLatin1(headings[i]));
    listScripts->ColumnType(3, FwListBox::TypeCheckbox);
    // The menu must exist before PopulateList, which hands it to the rows.
    BuildTriggerMenu();
    PopulateList();
}

void dlogManageScripts::BuildTriggerMenu()
{
    // One menu serves all rows, so it must not be altered for a single row.
    mTriggerMenu = std::make_shared<QMenu>();
    for (int type : kMenuTypes) {
        QAction* item = mTriggerMenu->addAction(caption(type));
        // The number is attached for reference; listScripts_CellMenuChanged decides by the item's
        // text.
        item->setData(type);
    }
}

void dlogManageScripts::PopulateList()
{
    listScripts->LockDrawing(true);
    listScripts->DeleteAllRows();
    for (qsizetype i = 0; i < mScripts.size(); ++i) {
        const std::shared_ptr<CScript>& script = mScripts.at(i);
        if (!script)
            continue;
        auto row = std::make_shared<ListRow>(listScripts);
        // Null entries get no row, so row numbers and script indexes can differ: with a null in
        // the middle of three, rows 0 and 1 carry tags 0 and 2. scriptOfRow uses this tag to find
        // the script again.
        row->RowTag = qlonglong(i);
        row->CellText(0, script->Name);
        const int64_t type = script->TriggerType;
        QString value;
        QString pendingValue;
        QString pendingText;
        int64_t valueType = FwListBox::TypeDefault;
        switch (type) {
        case CScript::TriggerKey:
            // A key shows as its character but is kept as its code: a TriggerValue of 65 gives "A"
            // in the cell and "65" as the pending value.
            value = character(double(script->TriggerValue));
            pendingValue = QString::number(script->TriggerValue);
            pendingText = value;
            break;
        case CScript::TriggerMIDINote:
        case CScript::TriggerMA1Macro: value = QStringLiteral("?"); break;
        case CScript::TriggerEOSMacro:
        case CScript::TriggerMA2Macro:
            value = QString::number(script->TriggerValue);
            pendingValue = value;
            pendingText = value;
            // Macro numbers are typed straight into the cell, with no capture. The pending cells
            // take over such an edit in SaveSettings.
            valueType = FwListBox::TypeEditable;
            break;
        case CScript::TriggerTouchBar:
            value = script->TriggerValueString;
            pendingText = value;
            valueType = FwListBox::TypeEditable;
            break;
        default: break;
        }
        row->CellText(1, caption(type));
        row->CellMenu(1, mTriggerMenu);
        row->CellText(2, value);
        row->CellType(2, valueType);
        row->CellText(kPendingValue, pendingValue);
        row->CellText(kPendingText, pendingText);
        row->CellText(3, QStringLiteral("Enable"));
        row->CellCheckState(3, script->DisplayOutputWindow ? FwListBox::Checked : FwListBox::Unchecked);
        row->CellText(4, script->mNonDB_InScriptsFolder ? QStringLiteral("Scripts Folder") : QStringLiteral("Show Document"));
        listScripts->AppendRow(row);
    }
    listScripts->LockDrawing(false);
}

// Adjusts the value cell and the capture button to the type just chosen. No script is touched
// here; the type is read from column 1 when saving.
bool dlogManageScripts::listScripts_CellMenuChanged(ListSheet*, int64_t row, int64_t column, QAction* item)
{
    if (column != 1 || !item)
        return false;
    ListRow* r = listScripts->Row(row);
    if (!r)
        return false;
    const QString chosen = item->text();
    if (is(chosen, "Key") || is(chosen, "MIDI Note")) {
        pushTriggerCapture->setEnabled(true);
        // The visible and both pending cells are emptied together, so that a macro number left
        // from the former type, say 12, cannot be saved as a character code.
        r->CellText(2, QString());
        r->CellText(kPendingValue, QString());
        r->CellText(kPendingText, QString());
        r->CellType(2, FwListBox::TypeDefault);
    } else if (is(chosen, "EOS Macro") || is(chosen, "grandMA 2 Macro")) {
        pushTriggerCapture->setEnabled(false);
        // The text stays, so a number typed for an EOS macro carries over when the type is
        // switched to grandMA 2.
        r->CellType(2, FwListBox::TypeEditable);
    } else {
        pushTriggerCapture->setEnabled(false);
        r->CellText(2, QString());
        r->CellText(kPendingValue, QString());
        r->CellText(kPendingText, QString());
        r->CellType(2, FwListBox::TypeDefault);
    }
    listScripts->InvalidateRow(row);
    return false;
}

void dlogManageScripts::listScripts_SelectionChanged() { Action_ListSelectionChanged(); }

void dlogManageScripts::Action_ListSelectionChanged()
{
    if (listScripts->Rows() == 0)
        return;
    const std::unique_ptr<ListSelection> selection = listScripts->GetListSelection();
    if (!selection || selection->RowCount() == 0)
        return;
    // With several rows selected the first alone decides, matching Action_TriggerCapture, which
    // stores into that same row.
    const std::shared_ptr<ListRow> row = selection->GetFirstSelectedRow();
    if (!row || !scriptOfRow(row->RowIndex))
        return;
    const QString type = row->CellText(1);
    pushTriggerCapture->setEnabled(is(type, "Key") || is(type, "MIDI Note"));
}

void dlogManageScripts::pushTriggerCapture_Action() { Action_TriggerCapture(); }

void dlogManageScripts::Action_TriggerCapture()
{
    const QString captured = mKeyCapture ? mKeyCapture() : QString();
    // The selection is looked up after the capture window has closed; if no row is selected, the
    // captured key is dropped.
    if (listScripts->Rows() > 0) {
        const std::unique_ptr<ListSelection> selection = listScripts->GetListSelection();
        if (selection && selection->RowCount() > 0)
            if (const std::shared_ptr<ListRow> row = selection->GetFirstSelectedRow()) {
                // Both cells get the code in decimal, for example "65". RefreshGrid_TriggerValue
                // then turns it into the visible "A".
                row->CellText(kPendingValue, captured);
                row->CellText(kPendingText, captured);
            }
    }
    RefreshGrid_TriggerValue();
}

// Rewrites column 2 of all rows from their type and pending cells. Types that carry no value end
// up with an empty cell.
void dlogManageScripts::RefreshGrid_TriggerValue()
{
    if (listScripts->Rows() == 0)
        return;
    listScripts->LockDrawing(true);
    for (int64_t i = 0; i < listScripts->Rows(); ++i) {
        ListRow* row = listScripts->Row(i);
        const QString type = row->CellText(1);
        QString value;
        if (is(type, "Key"))
            value = character(std::trunc(fw::Val(row->CellText(kPendingValue))));
        else if (is(type, "MIDI Note") || is(type, "grandMA 1 Macro"))
            value = QStringLiteral("?");
        else if (is(type, "EOS Macro") || is(type, "grandMA 2 Macro"))
            value = row->CellText(kPendingValue);
        else if (is(type, "TouchBar"))
            value = row->CellText(kPendingText);
        row->CellText(2, value);
    }
    listScripts->LockDrawing(false);
}

std::shared_ptr<CScript> dlogManageScripts::scriptOfRow(int64_t row) const
{
    ListRow* r = listScripts->Row(row);
    if (!r)
        return nullptr;
    // A tag that is no number, or an index outside mScripts, gives no script, and callers skip the
    // row.
    bool ok = false;
    const qlonglong index = r->RowTag.toLongLong(&ok);
    return ok && index >= 0 && index < mScripts.size() ? mScripts.at(index) : nullptr;
}

// Writes the rows back to their scripts, marking a script dirty for each kind of difference found.
// Of these, a changed trigger type alone asks for a menu refresh.
void dlogManageScripts::SaveSettings()
{
    bool changed = false;
    for (int64_t i = 0; i < listScripts->Rows(); ++i) {
        const std::shared_ptr<CScript> script = scriptOfRow(i);
        if (!script)
            continue;
        ListRow* row = listScripts->Row(i);
        const QString type = row->CellText(1);
        const int64_t number = typeOf(type);
        if (is(type, "EOS Macro") || is(type, "grandMA 2 Macro") || is(type, "TouchBar")) {
            // Must run before the comparison below, because text typed into the cell exists in
            // column 2 alone. A typed "12" becomes both the pending number and the pending text.
            row->CellText(kPendingValue, row->CellText(2));
            row->CellText(kPendingText, row->CellText(2));
        }
        if (number != script->TriggerType) {
            script->TriggerType = number;
            script->MakeDirty();
            changed = true;
        }
        const bool checked = listScripts->CellCheckState(i, 3) == FwListBox::Checked;
        if (checked != script->DisplayOutputWindow) {
            script->DisplayOutputWindow = checked;
            script->MakeDirty();
        }
        const double value = fw::Val(row->CellText(kPendingValue));
        const QString text = row->CellText(kPendingText);
        // Either a different number or a different text is enough, and both are then stored
        // together so that they stay a pair.
        if (value != double(script->TriggerValue) || text.compare(script->TriggerValueString, Qt::CaseInsensitive) != 0) {
            script->TriggerValue = fw::ValInt(row->CellText(kPendingValue));
            script->TriggerValueString = text;
            script->MakeDirty();
        }
        // Called for the script of each row, changed or not, after the dirty marks above are set.
        script->SaveScript();
    }
    // The touch bar would be rebuilt here: this platform has none.
    if (changed)
        mRefreshMenu = true;
}

void dlogManageScripts::pushOK_Action() { Action_OK(); }

void dlogManageScripts::Action_OK()
{
    // Saving comes before accept, so mRefreshMenu is final by the time exec returns in ShowDialog.
    SaveSettings();
    accept();
}

void dlogManageScripts::pushCancel_Action() { Action_Cancel(); }

// Nothing needs undoing, since edits stay in the list's cells until SaveSettings runs.
void dlogManageScripts::Action_Cancel() { reject(); }
