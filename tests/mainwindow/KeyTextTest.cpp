// Every key handler that reads the key as text gets the key its behaviour
// names as X11 delivers it: a Control chord types a control character there
// (Control+C is "\x03", the framework's Enter), Return and the keypad's Enter
// both type "\r". Each row builds its place as the program does and sends it
// the press X11 sends, not the plain letter QTest's clicks would give.

#include "NewShowWindowTest.h"

#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "devices/CTelnetLink.h"
#include "devices/floatGrandMA2Telnet.h"
#include "photos/annotation/AnnotationModel.h"
#include "photos/annotation/BoxClass.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/RecordingGraphics.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ScriptArea.h"
#include "reports/kit/dialogs/winConstants.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/propertylist/ListItem.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"
#include "rig/view/cntRigData.h"
#include "scripting/dlogCaptureScriptTrigger.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

// Declared ahead because a table row's function takes the fixture by reference, while the fixture
// itself is defined further down, after the free helpers.
class KeyText;

// One row of the table. The drive function performs the press and boils the outcome down to a
// short string, which must equal the expected text exactly. The handler name takes no part in the
// check and is printed when the row fails.
struct KeyRead {
    const char* place;
    const char* handler;
    std::function<QString(KeyText&)> drive; // answers what came of the key
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a row
// would be shown as the raw bytes of the struct, so a failure could not be matched to its place.
void PrintTo(const KeyRead& r, std::ostream* os) { *os << r.place; }

using Mods = Qt::KeyboardModifiers;
constexpr Mods kCtrl = Qt::ControlModifier;

// An annotation canvas with two pools, neither selected.
struct Canvas {
    BoxClass canvas;
    Canvas()
    {
        canvas.AddPool(20, 20, 50, 50, 3);
        canvas.AddPool(120, 120, 50, 50, 4);
        // The selection count has to start at zero whatever AddPool leaves selected, or a row
        // could reach its expected count without the key doing anything.
        canvas.Handle_EditDeselectAll();
    }
    // Sends one press straight to the canvas and reports both counts together. Control+A on the
    // two pools gives "2 objects, 2 selected", and a key that added or removed an object by
    // mistake would show in the first number.
    QString after(Qt::Key key, Mods mods)
    {
        X11Keys::Click(&canvas, key, mods);
        return QStringLiteral("%1 objects, %2 selected").arg(canvas.Model().Count()).arg(canvas.Model().SelectedObjectCount());
    }
};

QString clipboardFormats()
{
    // Lists the formats, not the contents, so the copy row can tell the canvas's own data ("vobj")
    // from plain text left on the clipboard. The pointer is checked because the clipboard may
    // offer no data at all.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->formats().join(QLatin1Char(' ')) : QStringLiteral("nothing");
}

// A preview showing page 2 of 3 with "3" typed into its page field.
QString pageAfter(Qt::Key key, Mods mods)
{
    PreviewCC preview;
    preview.show();
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (int i = 0; i < 3; ++i)
        document->AppendPage(std::make_shared<RKT_Doriza::Page>(612, 792));
    preview.ctlViewer->Document(document);
    // Page indexes count from zero, so 1 is page 2. The result line adds the one back.
    preview.ctlViewer->GotoPage(1);
    preview.DisplayPage();
    // The field asks for page 3 while page 2 is on show. A handler that takes Control+C's "\x03"
    // for Enter would therefore jump and report "page 3", where the row expects "page 2, field 3".
    preview.txtPageNumber->setText(QStringLiteral("3"));
    X11Keys::Click(preview.txtPageNumber, key, mods);
    return QStringLiteral("page %1, field %2").arg(preview.ctlViewer->CurrentPage() + 1).arg(preview.txtPageNumber->text());
}

// A script editor holding an indented line, the caret at its end.
QString scriptAfter(Qt::Key key, Mods mods)
{
    ScriptArea area;
    area.setPlainText(QStringLiteral("  x"));
    area.moveCursor(QTextCursor::End);
    X11Keys::Click(&area, key, mods);
    // Line breaks become "|" so the result fits on one line. Return after "  x" is expected to
    // give "  x|  ", which is a new line carrying the same two-space indent, while Control+M must
    // leave "  x" alone.
    return area.toPlainText().replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// The inline entry of a property list's "Top" row, typed into, then the key.
QString propertyAfter(Qt::Key key, Mods mods)
{
    PAF_PropertyListCC list;
    list.resize(300, 400);
    list.show();
    PAF_PropertyListKit::ListItems items;
    for (const char* name : {"Left", "Top", "Width"})
        items.push_back(
            std::make_shared<PAF_PropertyListKit::TextProperty>(QString::fromLatin1(name), QStringLiteral("1"), false));
    list.Update(items);
    RecordingGraphics g(list.PropList()->width(), list.PropList()->height());
    list.PropList_Paint(g);
    QStringList changed;
    // Collects the caption of each row that reports a change. The captions are joined later, so a
    // commit that fired twice would read "Top Top" and fail the row just as a lost one would.
    list.PropertyChanged = [&changed](PAF_PropertyListCC*, const QString& caption) { changed << caption; };
    // With bands of 17 pixels, y = 17 * 2 + 5 = 39 lies in the third band, from 34 up to 51. The
    // row expected to answer is "Top", the second item, so the first band is not an item. A change
    // of row height has to be carried over here.
    list.PropList_MouseDown(200, 17 * 2 + 5);
    // The new text differs from the row's value "1", so committing it is a real change that has
    // something to report.
    list.TextEntry()->setText(QStringLiteral("9"));
    X11Keys::Click(list.TextEntry(), key, mods);
    return changed.isEmpty() ? QStringLiteral("not committed") : changed.join(QLatin1Char(' '));
}

// The constants editor editing the first key cell, then the key.
QString constantsAfter(Qt::Key key, Mods mods)
{
    winConstants editor;
    editor.show();
    auto* list = editor.findChild<AlternatingList*>(QStringLiteral("lst"));
    for (int i = 0; i < 2; ++i)
        list->AddRow({QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)});
    list->EditCell(0, 0);
    X11Keys::Click(list->ActiveCell(), key, mods);
    // Asked for again after the press, because the key may have ended the edit or moved it to
    // another cell. The pointer used for the click says nothing about where editing stands now.
    QLineEdit* editor2 = list->ActiveCell();
    if (!editor2)
        return QStringLiteral("no cell edited");
    const QPoint at = editor2->mapTo(list, editor2->rect().center());
    return QStringLiteral("editing %1,%2").arg(list->RowFromXY(at.x(), at.y())).arg(list->ColumnFromXY(at.x(), at.y()));
}

// What the console terminal keeps for its next line after "ab" and the key,
// control characters shown by their codes.
QString telnetAfter(Qt::Key key, Mods mods)
{
    // Declared before the terminal that is built on it, so it is destroyed after the terminal.
    CTelnetLink link{CTelnetLink::Host{}};
    floatGrandMA2Telnet terminal(link);
    X11Keys::Type(terminal.textTerminal(), "ab");
    X11Keys::Click(terminal.textTerminal(), key, mods);
    QString shown;
    // Codes below 32 are invisible, so they are written as numbers. If Control+C leaked into the
    // buffer after "ab", the result would read "line [ab<3>]" instead of the expected "line [ab]".
    for (QChar c : terminal.KeyBuffer())
        shown += c.unicode() < 32 ? QStringLiteral("<%1>").arg(c.unicode()) : QString(c);
    return QStringLiteral("line [%1]").arg(shown);
}

// The key trigger capture's answer and message for one key.
QString captured(Qt::Key key, Mods mods)
{
    dlogCaptureScriptTrigger dialog;
    // The timer has to be set before the capture starts, because CaptureKeyboard does not return
    // until its modal dialog is done. With a delay of zero it fires inside the dialog's own event
    // loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget())
            X11Keys::Click(w, key, mods);
        // Looked up a second time because the key may already have closed the dialog. If it is
        // still open it is closed here, so the capture returns and the test does not hang.
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    const QString value = dialog.CaptureKeyboard();
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lablMessage"));
    // Joins the returned value and the message, cut off before " Keycode" so the key code is not
    // compared. Control+C must give "99 Ctrl+ c Asc: 99", the code of the letter c and not the 3
    // that the chord types. The keypad's Enter does give 3.
    return value + QLatin1Char(' ') + (label ? label->text().section(QStringLiteral(" Keycode"), 0, 0) : QString());
}

class KeyText : public NewShowWindowTest {
public:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        // Modifiers set through this call belong to no single test and would outlive the one that
        // set them. Clearing them before and after keeps a press here from being read with another
        // test's Alt or Control.
        KeyboardState::SetEventKeys(std::nullopt);
    }
    void TearDown() override
    {
        KeyboardState::SetEventKeys(std::nullopt);
        NewShowWindowTest::TearDown();
    }
    // The view's own action requests since the last look.
    QString calls()
    {
        // Each record reads "view: request", and the part after the first ": " is kept, so
        // "viewRigData: UpdateFixtureList" becomes "UpdateFixtureList".
        QStringList out;
        for (const QString& c : ViewCalls())
            out << c.section(QStringLiteral(": "), 1);
        // Reading empties the shared list. The helpers below rely on this: they call once to drop
        // what the preparation caused, then again after the key to see what the key alone did.
        ViewCalls().clear();
        return out.isEmpty() ? QStringLiteral("nothing") : out.join(QStringLiteral(", "));
    }
    // The main window on its first tab, then the last tab's accelerator key
    // typed with these modifiers: the tab shown afterwards.
    QString ribbonAfter(Mods mods)
    {
        RibbonCanvas* ribbon = window->ribbMain();
        // Ends up as the highest index of a tab that is visible and has an accelerator key, or
        // stays -1 if there is none.
        int last = -1;
        for (int i = 0; i < int(ribbon->Tabs.size()); ++i)
            if (ribbon->Tabs[size_t(i)]->Visible && !ribbon->Tabs[size_t(i)]->ShortcutKey().isNull())
                last = i;
        // Tab 0 is turned down as well as -1. The test starts from tab 0, so a press that did
        // nothing could not be told from one that chose it.
        if (last <= 0)
            return QStringLiteral("no tab with a key");
        ribbon->SetValue(0);
        // Qt's key codes for the letters equal their upper-case character codes, for example
        // Qt::Key_R is 0x52, the code of 'R'. A lower-case letter would cast to a different key,
        // hence toUpper.
        const QChar letter = ribbon->Tabs[size_t(last)]->ShortcutKey().toUpper();
        X11Keys::Click(window, Qt::Key(letter.unicode()), mods);
        return ribbon->Value() == last ? QStringLiteral("its tab") : QStringLiteral("tab %1").arg(ribbon->Value());
    }
    // The rig data view's filter box holding a text, then the key.
    QString filterAfter(Qt::Key key, Mods mods)
    {
        auto* view = dynamic_cast<cntRigData*>(window->viewRigData());
        // Returning a text that matches no expected result makes the row fail with a readable
        // message instead of crashing on a null pointer.
        if (!view)
            return QStringLiteral("no view");
        QComboBox* box = view->combFilterItem();
        box->setEditText(QStringLiteral("Spot"));
        // Drops any request caused by setting the text, so what is returned at the end comes from
        // the key alone.
        calls();
        // In an editable combo box the keyboard goes to the inner line edit, so the press is sent
        // there. The box itself is used if it has no line edit.
        X11Keys::Click(box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box, key, mods);
        return calls();
    }
    QString cueAfter(Qt::Key key, Mods mods)
    {
        // The field is filled without being committed, so the current cue is still expected to be
        // 0. "cue 7" then shows that the key committed the entry, and "field 7" shows that the
        // typed number was left in place.
        cntCueData* view = window->viewCueData();
        view->editCue()->setText(QStringLiteral("7"));
        X11Keys::Click(view->editCue(), key, mods);
        return QStringLiteral("cue %1, field %2").arg(view->CurrentCue()).arg(view->editCue()->text());
    }
    QString channelAfter(Qt::Key key, Mods mods)
    {
        // Works like the cue field: channel 0 means that the 12 was not taken over, channel 12
        // that it was.
        cntChannelData* view = window->viewChannelData();
        view->editChannel()->setText(QStringLiteral("12"));
        X11Keys::Click(view->editChannel(), key, mods);
        return QStringLiteral("channel %1").arg(view->CurrentChannel());
    }
    QString presetViewAfter(Qt::Key key, Mods mods)
    {
        calls();
        X11Keys::Click(window->PresetDocumentationView(), key, mods);
        return calls();
    }
    QString cueListAfter(Qt::Key key, Mods mods)
    {
        calls();
        X11Keys::Click(window->viewCueList()->listCueList(), key, mods);
        return calls();
    }
};

// The table stores functions and builds no widget while the program's static data is set up, when
// no QApplication can be relied on yet. The widgets come into being when a row is driven. Many
// rows come in pairs: the real key that must act, and the Control chord typing the same character
// that must not. Control+M types "\r" like Return, and Control+H types code 8 like Backspace.
const KeyRead kPlaces[] = {
    {"photo canvas Control+A", "BoxClass.Event_KeyDown", [](KeyText&) { return Canvas().after(Qt::Key_A, kCtrl); },
     "2 objects, 2 selected"},
    {"photo canvas Control+Shift+A", "BoxClass.Event_KeyDown",
     [](KeyText&) {
         Canvas c;
         // Everything is selected first. Otherwise "0 selected" would already hold before the
         // press and an ignored key would pass.
         c.canvas.Handle_EditSelectAll();
         return c.after(Qt::Key_A, kCtrl | Qt::ShiftModifier);
     },
     "2 objects, 0 selected"},
    {"photo canvas plain a", "BoxClass.Event_KeyDown", [](KeyText&) { return Canvas().after(Qt::Key_A, Qt::NoModifier); },
     "2 objects, 0 selected"},
    {"photo canvas Control+C", "BoxClass.Handle_EditCopy",
     [](KeyText&) {
         // Plain text is put on the clipboard first, so a copy that did nothing would answer with
         // text formats instead of "vobj".
         QGuiApplication::clipboard()->setText(QStringLiteral("before"));
         Canvas c;
         c.canvas.Handle_EditSelectAll();
         c.after(Qt::Key_C, kCtrl);
         return clipboardFormats();
     },
     "vobj"},
    {"photo canvas Control+V", "BoxClass.Handle_EditPaste",
     [](KeyText&) {
         Canvas c;
         c.canvas.Handle_EditSelectAll();
         // Copies by direct call, so this row depends on the paste key and not on Control+C as
         // well. Two pools plus two pasted ones make the expected 4 objects, all 4 selected.
         c.canvas.Handle_EditCopy();
         return c.after(Qt::Key_V, kCtrl);
     },
     "4 objects, 4 selected"},
    {"report preview page field Control+C", "PreviewCC.txtPageNumber_KeyDown",
     [](KeyText&) { return pageAfter(Qt::Key_C, kCtrl); }, "page 2, field 3"},
    {"report preview page field Return", "PreviewCC.txtPageNumber_KeyDown",
     [](KeyText&) { return pageAfter(Qt::Key_Return, Qt::NoModifier); }, "page 3, field 3"},
    {"report preview page field Enter", "PreviewCC.txtPageNumber_KeyDown",
     [](KeyText&) { return pageAfter(Qt::Key_Enter, Qt::NoModifier); }, "page 3, field 3"},
    {"main window accelerator letter", "windMain.Event_KeyDown", [](KeyText& t) { return t.ribbonAfter(Qt::NoModifier); },
     "its tab"},
    {"main window Control+accelerator letter", "windMain.Event_KeyDown", [](KeyText& t) { return t.ribbonAfter(kCtrl); },
     "its tab"},
    {"main window Alt+accelerator letter", "windMain.Event_KeyDown", [](KeyText& t) { return t.ribbonAfter(Qt::AltModifier); },
     "its tab"},
    {"rig data filter box Return", "cntRigData.combFilterItem_KeyDown",
     [](KeyText& t) { return t.filterAfter(Qt::Key_Return, Qt::NoModifier); }, "UpdateFixtureList"},
    {"rig data filter box Control+M", "cntRigData.combFilterItem_KeyDown",
     [](KeyText& t) { return t.filterAfter(Qt::Key_M, kCtrl); }, "nothing"},
    {"Cue Data cue field Control+C", "cntCueData.editCue_KeyDown", [](KeyText& t) { return t.cueAfter(Qt::Key_C, kCtrl); },
     "cue 0, field 7"},
    {"Cue Data cue field Control+M", "cntCueData.editCue_KeyDown", [](KeyText& t) { return t.cueAfter(Qt::Key_M, kCtrl); },
     "cue 0, field 7"},
    {"Cue Data cue field Enter", "cntCueData.editCue_KeyDown",
     [](KeyText& t) { return t.cueAfter(Qt::Key_Enter, Qt::NoModifier); }, "cue 7, field 7"},
    {"Channel Data channel field Control+C", "cntChannelData.editChannel_KeyDown",
     [](KeyText& t) { return t.channelAfter(Qt::Key_C, kCtrl); }, "channel 0"},
    {"Channel Data channel field Return", "cntChannelData.editChannel_KeyDown",
     [](KeyText& t) { return t.channelAfter(Qt::Key_Return, Qt::NoModifier); }, "channel 12"},
    {"preset documentation space", "cntPresetDocumentation.Event_KeyDown",
     [](KeyText& t) { return t.presetViewAfter(Qt::Key_Space, Qt::NoModifier); }, "Take Photo"},
    {"preset documentation Control+Space", "cntPresetDocumentation.Event_KeyDown",
     [](KeyText& t) { return t.presetViewAfter(Qt::Key_Space, kCtrl); }, "Take Photo"},
    {"cue list space", "cntCueList.Event_KeyDown", [](KeyText& t) { return t.cueListAfter(Qt::Key_Space, Qt::NoModifier); },
     "Take Cue Photo"},
    {"cue list Control+Space", "cntCueList.Event_KeyDown", [](KeyText& t) { return t.cueListAfter(Qt::Key_Space, kCtrl); },
     "Take Cue Photo"},
    {"script editor Return", "ScriptArea.Event_KeyDown", [](KeyText&) { return scriptAfter(Qt::Key_Return, Qt::NoModifier); },
     "  x|  "},
    {"script editor Control+M", "ScriptArea.Event_KeyDown", [](KeyText&) { return scriptAfter(Qt::Key_M, kCtrl); }, "  x"},
    {"property list entry Enter", "PAF_PropertyListCC.TextEntry_KeyDown",
     [](KeyText&) { return propertyAfter(Qt::Key_Enter, Qt::NoModifier); }, "Top"},
    {"property list entry Control+M", "PAF_PropertyListCC.TextEntry_KeyDown",
     [](KeyText&) { return propertyAfter(Qt::Key_M, kCtrl); }, "not committed"},
    {"constants editor cell Tab", "winConstants.lst_CellKeyDown",
     [](KeyText&) { return constantsAfter(Qt::Key_Tab, Qt::NoModifier); }, "editing 0,1"},
    {"constants editor cell Control+I", "winConstants.lst_CellKeyDown", [](KeyText&) { return constantsAfter(Qt::Key_I, kCtrl); },
     "editing 0,0"},
    {"console terminal Control+C", "floatGrandMA2Telnet.textTerminal_KeyDown",
     [](KeyText&) { return telnetAfter(Qt::Key_C, kCtrl); }, "line [ab]"},
    {"console terminal Control+M", "floatGrandMA2Telnet.textTerminal_KeyDown",
     [](KeyText&) { return telnetAfter(Qt::Key_M, kCtrl); }, "line [ab]"},
    {"console terminal Control+H", "floatGrandMA2Telnet.textTerminal_KeyDown",
     [](KeyText&) { return telnetAfter(Qt::Key_H, kCtrl); }, "line [ab]"},
    {"console terminal Backspace", "floatGrandMA2Telnet.textTerminal_KeyDown",
     [](KeyText&) { return telnetAfter(Qt::Key_Backspace, Qt::NoModifier); }, "line [a]"},
    {"console terminal Return", "floatGrandMA2Telnet.textTerminal_KeyDown",
     [](KeyText&) { return telnetAfter(Qt::Key_Return, Qt::NoModifier); }, "line []"},
    {"key trigger capture Control+C", "dlogCaptureScriptTrigger.Event_KeyDown",
     [](KeyText&) { return captured(Qt::Key_C, kCtrl); }, "99 Ctrl+ c Asc: 99"},
    {"key trigger capture Enter", "dlogCaptureScriptTrigger.Event_KeyDown",
     [](KeyText&) { return captured(Qt::Key_Enter, Qt::NoModifier); }, "3 Key: \x03 Asc: 3"},
};

// Adds the row parameter to the fixture in a subclass, so KeyText itself can still serve plain
// TEST_F cases such as the one at the end.
class KeyTextTable : public KeyText, public ::testing::WithParamInterface<KeyRead> {};

TEST_P(KeyTextTable, ThePlaceActsOnTheKeyAsX11DeliversIt)
{
    const KeyRead& r = GetParam();
    EXPECT_EQ(r.drive(*this).toStdString(), std::string(r.expected)) << r.handler;
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, KeyTextTable, ::testing::ValuesIn(kPlaces));

// A single click hands the rig data edit field the keyboard; Undo and Redo
// stay the Edit menu's while the field keeps its own copy and paste.
TEST_F(KeyText, TheRigDataEditFieldLeavesUndoAndRedoToTheEditMenu)
{
    auto* view = dynamic_cast<cntRigData*>(window->viewRigData());
    ASSERT_TRUE(view);
    const struct {
        // The text is the control character the chord types: the letter's code with only its low
        // five bits kept. Z is 0x5A and gives 0x1A, V is 0x56 and gives 0x16. Shift does not
        // change it, so Undo and Redo both arrive as "\x1a".
        Qt::Key key;
        Mods mods;
        const char* text;
        bool fieldTakesIt;
    } cases[] = {
        {Qt::Key_Z, kCtrl, "\x1a", false},
        {Qt::Key_Z, kCtrl | Qt::ShiftModifier, "\x1a", false},
        {Qt::Key_C, kCtrl, "\x03", true},
        {Qt::Key_V, kCtrl, "\x16", true},
    };
    for (const auto& c : cases) {
        // Qt sends a ShortcutOverride to the focused widget before it tries the shortcuts. A
        // widget that accepts it keeps the key for itself, and one that leaves it ignored lets the
        // menu's shortcut run.
        QKeyEvent probe(QEvent::ShortcutOverride, c.key, c.mods, QString::fromLatin1(c.text));
        // A QEvent starts out accepted. Without this reset, a field that did not touch the event
        // would look as if it had claimed the key.
        probe.ignore();
        QApplication::sendEvent(view->editEditField(), &probe);
        EXPECT_EQ(probe.isAccepted(), c.fieldTakesIt) << c.key << " " << c.mods.toInt();
    }
}

} // namespace
