/*
 * Edits one script text in a floating window and runs it. Signals from the toolbar, the text and
 * the timer end in the methods below, and UpdateControlState then turns the outcome into enabled
 * and disabled controls. Two states steer everything: the window's modified flag, which stands for
 * unsaved text, and mRunEntry, which is set from the start of a run until it is stopped or found
 * finished. The callbacks from SetHost are shared by all editors and may be unset, in which case a
 * run goes through its own entry instead of the script list.
 */
#include "scripting/dlogScriptEditor.h"

#include "common/modMessages.h"
#include "common/FileTypes.h"
#include "common/TextFileSave.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/FileType.h"
#include "platform/prompts/Prompts.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/ToolbarScripting.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace {

// A static inside the function is built at its first use, so SetHost may come before any editor
// exists. Its callbacks start empty, which is why each use tests them first.
dlogScriptEditor::Host& host()
{
    static dlogScriptEditor::Host h;
    return h;
}

#ifdef Q_OS_WIN
const char* const kLineEnd = "\r\n";
#else
const char* const kLineEnd = "\n";
#endif

// One filter entry holds all the patterns. The three fixed ones step in when the file type table
// yields none, so the open prompt does not get an empty filter.
QList<Prompts::FileFilter> scriptFilters()
{
    QStringList patterns = FileType::PatternsForFilter(FileTypesText::All());
    if (patterns.isEmpty())
        patterns = {QStringLiteral("*.txt"), QStringLiteral("*.lua"), QStringLiteral("*.csv")};
    return {{QStringLiteral("Text Files"), patterns}};
}

} // namespace

void dlogScriptEditor::SetHost(Host h) { host() = std::move(h); }

// Builds the controls before it connects their signals, and calls Event_Open last, because
// UpdateControlState dereferences the toolbar, the check box and the text.
dlogScriptEditor::dlogScriptEditor(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("dlogScriptEditor"));
    // Closing destroys the object, so an editor must be created with new and no pointer to it may
    // be used after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox);
    // Qt replaces the [*] with its mark for unsaved changes while the window's modified flag is
    // set.
    setWindowTitle(QStringLiteral("Script Editor[*]"));

    tbarScripting = new ToolbarScripting(this);
    addToolBar(tbarScripting);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    // The content widget has no layout; eventFilter places its two controls each time it is
    // resized.
    content->installEventFilter(this);
    textScript = new QPlainTextEdit(content);
    textScript->setObjectName(QStringLiteral("textScript"));
    textScript->setTabChangesFocus(false);
    textScript->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textScript->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textScript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection is not shown while the text area lacks the focus.
    QPalette unfocused = textScript->palette();
    unfocused.setColor(QPalette::Inactive, QPalette::Highlight, unfocused.color(QPalette::Inactive, QPalette::Base));
    unfocused.setColor(QPalette::Inactive, QPalette::HighlightedText, unfocused.color(QPalette::Inactive, QPalette::Text));
    textScript->setPalette(unfocused);
    ckbxOutputWindow = new QCheckBox(QStringLiteral("Open Output window."), content);
    ckbxOutputWindow->setObjectName(QStringLiteral("ckbxOutputWindow"));
    setTabOrder(textScript, ckbxOutputWindow);
    timrScriptRunCheck = new QTimer(this);
    timrScriptRunCheck->setObjectName(QStringLiteral("timrScriptRunCheck"));
    timrScriptRunCheck->setInterval(1000);

    connect(textScript, &QPlainTextEdit::textChanged, this, [this] { textScript_TextChange(); });
    connect(tbarScripting, &QToolBar::actionTriggered, this, [this](QAction* item) {
        EventGuard::Run(QStringLiteral("dlogScriptEditor.tbarScripting_Action"), [this, item] { tbarScripting_Action(item); });
    });
    connect(timrScriptRunCheck, &QTimer::timeout, this, [this] {
        EventGuard::Run(QStringLiteral("dlogScriptEditor.timrScriptRunCheck_Action"), [this] { timrScriptRunCheck_Action(); });
    });
    // The content area is the laid-out 555 by 305; the toolbar comes on top.
    WindowFrame::Resizable(this, QSize(555, 305 + tbarScripting->sizeHint().height()));
    WindowFrame::PlaceStaggered(this);
    Event_Open();
}

bool dlogScriptEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        // The text grows with the window; the check box keeps to the bottom.
        const QWidget* content = centralWidget();
        // At the laid-out height of 305 the text gets 257 pixels, and the check box runs from 269
        // to 289, which leaves 12 pixels above it and 16 below.
        textScript->setGeometry(0, 0, content->width(), content->height() - 48);
        ckbxOutputWindow->setGeometry(20, content->height() - 36, 515, 20);
    }
    return QMainWindow::eventFilter(watched, event);
}

void dlogScriptEditor::Event_Open() { UpdateControlState(); }

// The window's own modified flag is the one record of unsaved text, so the title mark and the Save
// button cannot disagree.
bool dlogScriptEditor::ScriptDirty() const { return isWindowModified(); }

void dlogScriptEditor::SetScriptDirty(bool dirty)
{
    // An unchanged flag ends here, which spares a pass through UpdateControlState for each further
    // keystroke in a text already marked as changed.
    if (dirty == isWindowModified())
        return;
    setWindowModified(dirty);
    UpdateControlState();
}

void dlogScriptEditor::textScript_TextChange()
{
    if (!ScriptDirty())
        SetScriptDirty(true);
}

// Buttons are told apart by object name, so these literals must match the names ToolbarScripting
// gives them; an unknown name does nothing.
void dlogScriptEditor::tbarScripting_Action(QAction* item)
{
    if (!item)
        return;
    const QString name = item->objectName();
    if (name == QLatin1String("buttonOpen"))
        OpenScript();
    else if (name == QLatin1String("buttonSave"))
        SaveScript();
    else if (name == QLatin1String("buttonSaveAs"))
        SaveAsScript();
    else if (name == QLatin1String("buttonRun"))
        RunScript();
    else if (name == QLatin1String("buttonStop"))
        StopScript();
}

// Settles unsaved text first, then asks for a file, and clears the old text only once a path is
// chosen. The editor is tied to the path only after a read without error; each failure leaves it
// tied to no file, so the next SaveScript asks for a name.
void dlogScriptEditor::OpenScript()
{
    if (CancelScriptClose())
        return;
    // No title and no start folder of our own: the platform's apply.
    const QString path = Prompts::instance().OpenFile(QString(), QString(), scriptFilters());
    if (path.isEmpty()) {
        mCurrentScriptFile.clear();
        return;
    }
    textScript->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompts::instance().MsgBox(QStringLiteral("Exception occured during file open.") + QLatin1Char('\n')
                                   + file.errorString());
        mCurrentScriptFile.clear();
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so the file's error state is asked. Text read before an
    // error is still shown, but it is not tied to the file, which keeps Save from replacing the
    // whole file with a part.
    const bool failed = file.error() != QFileDevice::NoError;
    textScript->setPlainText(QString::fromUtf8(bytes));
    if (failed) {
        Prompts::instance().MsgBox(QStringLiteral("Exception occured during file open.") + QLatin1Char('\n')
                                   + file.errorString());
        mCurrentScriptFile.clear();
        return;
    }
    mCurrentScriptFile = path;
    // Must follow setPlainText: filling the text fires textChanged, which marks the script as
    // changed.
    SetScriptDirty(false);
}

TextFileSave::Result dlogScriptEditor::writeText(const QString& path) const
{
    // The pair \r\n stands first so that it matches as one line end. With \r first, a\r\nb would
    // get two line ends between a and b.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString text = textScript->toPlainText();
    text.replace(lineEnd, QString::fromLatin1(kLineEnd));
    return TextFileSave::Replace(path, text.toUtf8(), CScript::OverwriteError());
}

// Without a tied file this becomes SaveAsScript. A refused or failed write leaves the modified
// flag set, so the text still counts as unsaved.
void dlogScriptEditor::SaveScript()
{
    if (mCurrentScriptFile.isEmpty()) {
        SaveAsScript();
        return;
    }
    if (CScript::RefusesOverwrite(mCurrentScriptFile))
        return;
    if (writeText(mCurrentScriptFile) == TextFileSave::Result::Saved)
        SetScriptDirty(false);
}

void dlogScriptEditor::SaveAsScript()
{
    // Only the name is suggested, not its folder: scripts/cue.lua gives cue.lua, and the prompt
    // starts in the documents folder.
    const QString suggested
        = mCurrentScriptFile.isEmpty() ? QStringLiteral("Untitled.txt") : QFileInfo(mCurrentScriptFile).fileName();
    const QString path = Prompts::instance().SaveFile(QStringLiteral("Save Script"),
                                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                      suggested, {{QStringLiteral("Text File"), {QStringLiteral("*.txt")}}});
    if (path.isEmpty() || CScript::RefusesOverwrite(path))
        return;
    // A save ties the editor to the new path. A failure unties it, so the next SaveScript asks for
    // a name again.
    switch (writeText(path)) {
    case TextFileSave::Result::Saved:
        mCurrentScriptFile = path;
        SetScriptDirty(false);
        break;
    case TextFileSave::Result::Failed: mCurrentScriptFile.clear(); break;
    // The file that could not be replaced is still there: nothing changes.
    case TextFileSave::Result::OverwriteRefused: break;
    }
}

// Guards both OpenScript and closing. Clean text passes without a question, the Alternate button
// goes on and gives the changes up, and Cancel holds the caller back.
bool dlogScriptEditor::CancelScriptClose()
{
    if (!ScriptDirty())
        return false;
    switch (modMessages::AskToSaveChanges(QStringLiteral("Do you want to save changes to this script ?"), this)) {
    // The save prompt can be left without a name and the write can fail. The flag is then still
    // set, and returning it stops the caller before the text is lost.
    case Prompts::Button::Action: SaveAsScript(); return ScriptDirty();
    case Prompts::Button::Alternate: return false;
    case Prompts::Button::Cancel: break;
    }
    return true;
}

// The argument has no influence; the question is the same whatever the caller passes.
bool dlogScriptEditor::Event_CancelClose(bool) { return CancelScriptClose(); }

void dlogScriptEditor::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window closes if the guarded call ends without giving an answer.
    bool keepOpen = false;
    EventGuard::Run(QStringLiteral("dlogScriptEditor.Event_CancelClose"), [&] { keepOpen = Event_CancelClose(false); });
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}

// ===================================================================
// Run control
// ===================================================================

void dlogScriptEditor::RunScript()
{
    // Each run gets an entry of its own, filled from the text as it stands in the editor, saved or
    // not.
    auto entry = std::make_shared<CScript>();
    entry->Name = QStringLiteral("ScriptEditor");
    entry->mNonDB_InScriptsFolder = false;
    entry->mNonDB_FilePath.clear();
    entry->DisplayOutputWindow = ckbxOutputWindow->isChecked();
    entry->ScriptText = textScript->toPlainText();
    mRunEntry = entry;
    // Both callbacks are required, since the index answered by the one is what the other runs.
    // Otherwise the entry runs outside the list.
    if (host().AppendScript && host().RunScriptByIndex)
        host().RunScriptByIndex(host().AppendScript(entry), false);
    else
        entry->RunScript(false);
    // Must come before UpdateControlState, which stops the timer when the run has already ended.
    // Started afterwards, it would tick on with mRunEntry empty, and nothing there would stop it.
    timrScriptRunCheck->start();
    // At once, so Run cannot be pressed again before the first check.
    UpdateControlState();
}

void dlogScriptEditor::StopScript()
{
    if (!mRunEntry)
        return;
    timrScriptRunCheck->stop();
    // Empties the member first, so a nested call returns at the test above, while the local
    // pointer keeps the entry alive until it has left the list.
    const std::shared_ptr<CScript> entry = std::exchange(mRunEntry, nullptr);
    entry->StopScript();
    if (host().RemoveScript)
        host().RemoveScript(entry);
    UpdateControlState();
}

void dlogScriptEditor::timrScriptRunCheck_Action() { UpdateControlState(); }

// Looks at the run before it sets the controls. A run that is over is dropped and taken from the
// list here, so any call can end it, not just the timer's. While a run is active only Stop is
// enabled; when idle Stop is off, and Save also needs unsaved text.
void dlogScriptEditor::UpdateControlState()
{
    bool active = false;
    if (mRunEntry) {
        // A run that could not start (no show, empty text) never finishes;
        // the editor counts it as ended at once.
        const std::shared_ptr<CScriptRuntime> runtime = mRunEntry->ScriptRuntime();
        active = runtime && runtime->IsInitialised() && !runtime->IsScriptFinished();
        if (!active) {
            timrScriptRunCheck->stop();
            const std::shared_ptr<CScript> entry = std::exchange(mRunEntry, nullptr);
            if (host().RemoveScript)
                host().RemoveScript(entry);
        }
    }
    tbarScripting->buttonOpen->setEnabled(!active);
    tbarScripting->buttonSave->setEnabled(!active && ScriptDirty());
    tbarScripting->buttonSaveAs->setEnabled(!active);
    tbarScripting->buttonRun->setEnabled(!active);
    tbarScripting->buttonStop->setEnabled(active);
    ckbxOutputWindow->setEnabled(!active);
    textScript->setEnabled(!active);
}
