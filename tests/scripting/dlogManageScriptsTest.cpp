/*
 * Drives the script-trigger dialog through real mouse and key events, then checks its grid, the
 * CScript objects and the script files on disk. Each test loads scripts from files in a temporary
 * folder, builds the dialog over that list, and edits rows with the fixture's helpers. Menus and
 * modal windows run their own event loops, so a helper queues the step that will answer one before
 * the click or call that opens it. Results are read afterwards from the shared script objects and
 * from the raw bytes of the files.
 */
#include "ScriptModal.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "scripting/CScript.h"
#include "scripting/dlogManageScripts.h"
#include "support/CaptionFit.h"
#include "support/TestFiles.h"
#include "support/X11Keys.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Googletest builds a fresh fixture for each test, so neither files nor scripts carry over. The
// helpers that use ASSERT return void because the macro needs it, and a failed ASSERT leaves only
// the helper, not the test that called it.
class ManageScripts : public ::testing::Test {
protected:
    // A script loaded from a file of that text.
    std::shared_ptr<CScript> load(const char* name, const char* text)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        TestFiles::Write(path, QByteArray(text));
        auto s = std::make_shared<CScript>();
        s->Name = QString::fromLatin1(name);
        s->mNonDB_InScriptsFolder = true;
        EXPECT_TRUE(s->LoadScript(path));
        scripts << s;
        return s;
    }
    // Raw bytes, so that line endings and blank lines count in a comparison.
    QByteArray bytes(const char* name) { return TestFiles::Bytes(dir.filePath(QString::fromLatin1(name))); }
    // A click on the arrow of a row's type cell, and the pick of an entry of the menu it pops up.
    static void choose(dlogManageScripts& d, int64_t row, const char* caption)
    {
        ListSheet* list = d.listScripts;
        ASSERT_TRUE(list->CellMenu(row, 1));
        bool picked = false;
        // Queued before the click below, since that click doesn't return until the menu has
        // closed. This is also what lets the step write to the local flag by reference.
        onPopup([&picked, caption](QMenu* menu) {
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String(caption)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    picked = true;
                    return;
                }
            // With no matching entry the menu still has to go away, or its event loop would hold
            // the click; the flag then stays false and the check at the end names the caption.
            menu->close();
        });
        const int h = int(list->RowHeight());
        const int right = int(list->WidthActual(0) + list->WidthActual(1));
        // Aims half a row height inside the right edge of column 1. With columns of 100 and 80 and
        // rows of 20, row 1 is clicked at (170, 30). The sum takes no scroll offset into account,
        // so the row must be in view in an unscrolled list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(right - h / 2, int(row) * h + h / 2));
        EXPECT_TRUE(picked) << caption;
    }
    // Acts on the next popup menu once it stands open.
    static void onPopup(std::function<void(QMenu*)> step)
    {
        // The function is held by a shared pointer that its own closure also captures, which keeps
        // it alive between timer shots after this helper has returned. Emptying it once the step
        // has run breaks that cycle.
        auto poll = std::make_shared<std::function<void(int)>>();
        *poll = [step = std::move(step), poll](int tries) {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->isVisible()) {
                step(menu);
                *poll = nullptr;
            } else if (tries < 500) {
                // Each miss goes back to the event loop instead of waiting in place, so the menu
                // gets a chance to open. 500 retries at 10 ms give up after about five seconds,
                // without running the step.
                QTimer::singleShot(10, [poll, tries] {
                    if (*poll)
                        (*poll)(tries + 1);
                });
            }
        };
        QTimer::singleShot(0, [poll] {
            if (*poll)
                (*poll)(0);
        });
    }
    // A double-click on an editable cell, and the text typed over what it held. The click
    // makes the window the active one, as the window manager does (the offscreen platform
    // leaves a closed popup menu active).
    static void type(dlogManageScripts& d, int64_t row, int64_t column, const char* text)
    {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ListSheet* list = d.listScripts;
        const int h = int(list->RowHeight());
        int left = 0;
        for (int64_t c = 0; c < column; ++c)
            left += int(list->WidthActual(c));
        // The platform's double click: a press and release, then the second press as the
        // double click itself.
        const QPoint at(left + 5, int(row) * h + h / 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QLineEdit* editor = list->ActiveCell();
        // No editor means the double-click hit a cell that can't be edited in its present type, so
        // pick the type before typing.
        ASSERT_NE(editor, nullptr) << row << "," << column;
        X11Keys::Type(editor, text);
    }
    // A quick click: its release comes before anything the press left queued has run.
    static void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Trigger Capture pressed, and the key struck in the capture window it opens.
    static void capture(dlogManageScripts& d, const char* key)
    {
        ASSERT_TRUE(d.pushTriggerCapture->isEnabled());
        QString title;
        // The window is answered from inside the click that opens it. The step only strikes the
        // key and never closes the window, so the key itself has to end the capture. If no window
        // opens, the title stays empty and the check below fails.
        WhenModal([&title, key](QWidget* window) {
            title = window->windowTitle();
            X11Keys::Type(window, key);
        });
        d.pushTriggerCapture->click();
        EXPECT_EQ(title, QStringLiteral("Script Capture Trigger"));
    }
    // Columns come in the order 0, 1, 2, 5, 6, 4, which the expected rows must follow. Column 3
    // holds the check box and is tested by its state instead.
    static QStringList rowCells(dlogManageScripts& d, int64_t row)
    {
        ListRow* r = d.listScripts->Row(row);
        return {r->CellText(0), r->CellText(1), r->CellText(2), r->CellText(5), r->CellText(6), r->CellText(4)};
    }
    // Shows the dialog, lets the step act on it, and answers ShowDialog.
    bool show(dlogManageScripts& d, std::function<void(dlogManageScripts&)> step)
    {
        WhenModal([&d, step](QWidget*) { step(d); });
        return d.ShowDialog();
    }

    // Declared before the scripts, so the folder is removed only after the list has let go of
    // them.
    QTemporaryDir dir;
    QList<std::shared_ptr<CScript>> scripts;
};

TEST_F(ManageScripts, TheGridShowsEveryScriptsTriggerByType)
{
    load("a.lua", "-- TriggerType=Key\n-- TriggerKey=a\n");
    load("b.lua", "-- TriggerType=EOS_Macro\n-- Macro=12\n-- DisplayOutputWindow=true\n");
    load("c.lua", "-- TriggerType=TouchBar\n-- TriggerButtonName=Go Cue\n");
    load("d.lua", "-- TriggerType=MIDI_Note\n");
    load("e.lua", "-- TriggerType=MA1_Macro\n-- Macro=3\n");
    load("f.lua", "print(1)\n");
    // The list becomes a, b, null, c, d, e, f, and the script added next makes eight slots for
    // seven rows.
    scripts.insert(2, nullptr);
    // Has no file and leaves the scripts-folder flag unset, which is why its last column reads
    // differently from the others.
    auto editor = std::make_shared<CScript>();
    editor->Name = QStringLiteral("ScriptEditor");
    editor->TriggerType = 1;
    scripts << editor;

    dlogManageScripts d(scripts);
    EXPECT_EQ(d.pushOK->pos(), QPoint(408, 360));
    EXPECT_EQ(d.pushCancel->pos(), QPoint(500, 360));
    EXPECT_FALSE(d.pushTriggerCapture->isEnabled());
    EXPECT_TRUE(CaptionsFit(&d));
    ASSERT_EQ(d.listScripts->Rows(), 7);
    // The key row shows both the character and its code, 97 for "a"; the button name loses its
    // space; and the grandMA 1 row shows "?" even though its file gives a macro number.
    const QStringList expected[] = {
        {"a.lua", "Key", "a", "97", "a", "Scripts Folder"},
        {"b.lua", "EOS Macro", "12", "12", "12", "Scripts Folder"},
        {"c.lua", "TouchBar", "GoCue", "", "GoCue", "Scripts Folder"},
        {"d.lua", "MIDI Note", "?", "", "", "Scripts Folder"},
        {"e.lua", "grandMA 1 Macro", "?", "", "", "Scripts Folder"},
        {"f.lua", "None", "", "", "", "Scripts Folder"},
        {"ScriptEditor", "Menu", "", "", "", "Show Document"},
    };
    for (int64_t i = 0; i < 7; ++i)
        EXPECT_EQ(rowCells(d, i), expected[i]) << i;
    // Tags name the script list's index: the empty slot is skipped.
    EXPECT_EQ(d.listScripts->Row(2)->RowTag.toInt(), 3);
    EXPECT_EQ(d.listScripts->CellCheckState(1, 3), FwListBox::Checked);
    EXPECT_EQ(d.listScripts->CellCheckState(0, 3), FwListBox::Unchecked);
    EXPECT_EQ(d.listScripts->CellType(1, 2), FwListBox::TypeEditable);
    EXPECT_EQ(d.listScripts->CellType(0, 2), FwListBox::TypeDefault);
    QStringList offered;
    for (QAction* a : d.listScripts->CellMenu(0, 1)->actions())
        offered << a->text();
    // TouchBar and grandMA 1 Macro are missing here although rows 2 and 4 show them: a script may
    // hold a type that the menu doesn't offer.
    EXPECT_EQ(offered, (QStringList{"None", "Menu", "Key", "MIDI Note", "EOS Macro", "grandMA 2 Macro",
                                    "PresetDoc Preset Selection", "PresetDoc Channel Selection"}));
}

TEST_F(ManageScripts, CapturingAKeyAndOKWritesTheKeyTriggerAndAsksForAMenuRebuild)
{
    load("a.lua", "-- TriggerType=Menu\nprint(1)\n");
    dlogManageScripts d(scripts);
    const bool refresh = show(d, [](dlogManageScripts& d) {
        choose(d, 0, "Key");
        EXPECT_TRUE(d.pushTriggerCapture->isEnabled());
        // The capture goes to the selected row, so the selection comes first.
        d.listScripts->SelectRow(0);
        capture(d, "a");
        EXPECT_EQ(d.listScripts->Cell(0, 2), QStringLiteral("a"));
        press(d.pushOK);
    });
    EXPECT_TRUE(refresh);
    // The header lines the file was read with leave their empty lines in the body.
    EXPECT_EQ(bytes("a.lua"), QByteArray("-- TriggerType=Key\n-- TriggerKey=a\n\nprint(1)\n"));
    EXPECT_EQ(scripts[0]->TriggerValue, 97);
    // A captured key is stored as its code in text, while the file gets the character itself.
    EXPECT_EQ(scripts[0]->TriggerValueString, QStringLiteral("97"));
}

TEST_F(ManageScripts, OnlyATypeChangeAsksForAMenuRebuild)
{
    load("a.lua", "-- TriggerType=Menu\nprint(1)\n");
    load("b.lua", "-- TriggerType=MA2_Macro\n-- Macro=5\n");
    dlogManageScripts d(scripts);
    const bool refresh = show(d, [](dlogManageScripts& d) {
        d.listScripts->CellCheckState(0, 3, FwListBox::Checked);
        // A type picked and then put back is no change.
        choose(d, 0, "None");
        choose(d, 0, "Menu");
        // The number typed is taken when the field loses the focus to OK.
        type(d, 1, 2, "12.7");
        // A mouse click moves the focus out of the open editor; the button's click() would fire
        // without doing so, and the typed number might not be taken.
        press(d.pushOK);
    });
    EXPECT_FALSE(refresh);
    EXPECT_EQ(bytes("a.lua"), QByteArray("-- TriggerType=Menu\n-- DisplayOutputWindow=true\n\nprint(1)\n"));
    EXPECT_EQ(scripts[1]->TriggerValue, 12);
    // The text is kept as typed, but the number is cut to 12, and that is what the file receives.
    EXPECT_EQ(scripts[1]->TriggerValueString, QStringLiteral("12.7"));
    EXPECT_EQ(bytes("b.lua"), QByteArray("-- TriggerType=MA2_Macro\n-- Macro=12\n\n\n"));
}

TEST_F(ManageScripts, CancelAndTheCloseBoxLeaveScriptsAndFilesAlone)
{
    // The mixed line endings and the blank line would show up any rewrite of the file.
    const char* text = "-- TriggerType=Key\n-- TriggerKey=b\n\nprint(2)\r\n";
    load("a.lua", text);
    // Both passes share one script object, so the second also relies on the first having left it
    // unchanged.
    for (bool closeBox : {false, true}) {
        dlogManageScripts d(scripts);
        const bool refresh = show(d, [closeBox](dlogManageScripts& d) {
            choose(d, 0, "EOS Macro");
            type(d, 0, 2, "7");
            d.listScripts->CellCheckState(0, 3, FwListBox::Checked);
            if (closeBox)
                d.close();
            else
                d.pushCancel->click();
        });
        EXPECT_FALSE(refresh);
        EXPECT_EQ(bytes("a.lua"), QByteArray(text));
        EXPECT_EQ(scripts[0]->TriggerType, 2);
        EXPECT_FALSE(scripts[0]->DisplayOutputWindow);
    }
}

TEST_F(ManageScripts, ACaptureRefreshPutsBackTypedMacroNumbersOfOtherRows)
{
    load("a.lua", "-- TriggerType=EOS_Macro\n-- Macro=3\n");
    load("b.lua", "-- TriggerType=Key\n-- TriggerKey=x\n");
    load("c.lua", "-- TriggerType=MIDI_Note\n");
    dlogManageScripts d(scripts);
    show(d, [](dlogManageScripts& d) {
        type(d, 0, 2, "12");
        // The click on another row ends the edit with the text typed.
        QTest::mouseClick(d.listScripts->viewport(), Qt::LeftButton, {}, QPoint(5, int(2 * d.listScripts->RowHeight()) + 3));
        EXPECT_EQ(d.listScripts->ActiveCell(), nullptr);
        EXPECT_EQ(d.listScripts->Cell(0, 2), QStringLiteral("12"));
        EXPECT_TRUE(d.pushTriggerCapture->isEnabled());
        capture(d, "b");
        // The typed 12 was only in the cell. The refresh after the capture fills the grid from the
        // scripts again, so row 0 returns to 3, and OK then keeps 3.
        EXPECT_EQ(d.listScripts->Cell(0, 2), QStringLiteral("3"));
        // The MIDI row still shows "?" after the capture, yet OK stores 98, the code of "b".
        EXPECT_EQ(d.listScripts->Cell(2, 2), QStringLiteral("?"));
        d.listScripts->SelectRow(0);
        EXPECT_FALSE(d.pushTriggerCapture->isEnabled());
        d.pushOK->click();
    });
    EXPECT_EQ(scripts[0]->TriggerValue, 3);
    EXPECT_EQ(scripts[2]->TriggerValue, 98);
    EXPECT_EQ(scripts[2]->TriggerValueString, QStringLiteral("98"));
    // The key row left alone keeps its character.
    EXPECT_EQ(scripts[1]->TriggerValue, 120);
    EXPECT_EQ(scripts[1]->TriggerValueString, QStringLiteral("x"));
    // A rewrite would have left two empty lines in place of the two header lines read, so their
    // absence shows that the unchanged script was not saved.
    EXPECT_EQ(bytes("b.lua"), QByteArray("-- TriggerType=Key\n-- TriggerKey=x\n"));
}

TEST_F(ManageScripts, PickingATypeSetsTheValueCellAndTheCaptureButton)
{
    load("a.lua", "-- TriggerType=MIDI_Note\n");
    dlogManageScripts d(scripts);
    // Shown without blocking, since the test reads the grid and the button between picks and never
    // ends the dialog with an answer.
    d.show();
    // The steps build on one another in the same row, so their order matters: "?" is still there
    // for EOS Macro, Key blanks it, and grandMA 2 Macro, editable as well, then starts out blank.
    const struct {
        const char* caption;
        const char* value;
        int64_t cellType;
        bool capture;
    } steps[] = {
        {"EOS Macro", "?", FwListBox::TypeEditable, false},
        {"Key", "", FwListBox::TypeDefault, true},
        {"grandMA 2 Macro", "", FwListBox::TypeEditable, false},
        {"PresetDoc Preset Selection", "", FwListBox::TypeDefault, false},
    };
    for (const auto& s : steps) {
        choose(d, 0, s.caption);
        EXPECT_EQ(d.listScripts->Cell(0, 1), QString::fromLatin1(s.caption));
        EXPECT_EQ(d.listScripts->Cell(0, 2), QString::fromLatin1(s.value)) << s.caption;
        EXPECT_EQ(d.listScripts->CellType(0, 2), s.cellType) << s.caption;
        EXPECT_EQ(d.pushTriggerCapture->isEnabled(), s.capture) << s.caption;
    }
}

TEST_F(ManageScripts, WithNoScriptsOKChangesNothing)
{
    dlogManageScripts d(scripts);
    // Supplies a capture result in the form of a key code as text, so the action below has an
    // answer without a key being struck.
    d.SetKeyCapture([] { return QStringLiteral("97"); });
    EXPECT_EQ(d.listScripts->Rows(), 0);
    EXPECT_FALSE(show(d, [](dlogManageScripts& d) {
        // Called directly because a disabled button ignores click(); with no rows, the action has
        // to cope with having no script to change.
        d.pushTriggerCapture_Action();
        d.pushOK->click();
    }));
}

} // namespace
