#include "app/documentvalues/DocumentValueRows.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/files/FolderItem.h"
#include "platform/widgets/RibbonCanvas.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "scripting/CScriptRuntime.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

// The rows of the show's own state: the files, the preferences, the lists the
// window builds and the rows a view lists, each changed by one writer in a
// live window and then read by a reader that must see the change at once.

namespace {

// The one value a query gives, as text ("<none>" when it gives no row).
QString storedText(windMain& w, const QString& sql)
{
    auto rs = w.ShowDB()->SQLSelect(sql);
    return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
}

void exec(windMain& w, const QString& sql) { ASSERT_TRUE(w.ShowDB()->SQLExecute(sql)) << sql.toStdString(); }

// Runs a Lua script against the window as the script editor does and gives
// what it printed.
QString runScript(windMain& w, const QString& code)
{
    QPlainTextEdit output;
    auto script = std::make_shared<CScriptRuntime>(code, &w, &output);
    script->RunScript();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 10000)) << code.toStdString();
    // The printed line reaches the editor through the event loop after the end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.toPlainText().isEmpty(); }, 2000)) << code.toStdString();
    return output.toPlainText().trimmed();
}

// A new show with preset CP 1 "Wash", documented on channels 101 and 102.
windMain* showWithPreset(DocumentValues& t)
{
    t.start();
    windMain* w = t.app.CreateNewDocument();
    EXPECT_NE(w, nullptr);
    if (!w)
        return nullptr;
    exec(*w, QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetName, "
                            "PresetOrder) VALUES ('AAAA0000000000000000000000000001', 0, 'CP', '1', 'Wash', 1)"));
    exec(*w, QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, PresetType, PresetID, "
                            "ChannelNumber, PresetOrder) VALUES "
                            "('CCCC0000000000000000000000000101', 1, 'AAAA0000000000000000000000000001', 'CP', '1', 101, 1), "
                            "('CCCC0000000000000000000000000102', 1, 'AAAA0000000000000000000000000001', 'CP', '1', 102, 2)"));
    return w;
}

// The same show with the swap-out page showing channel 101 and its CP 1 entry
// selected, so the view's list is built before the row changes anything.
windMain* showWithChannel101Swapped(DocumentValues& t)
{
    windMain* w = showWithPreset(t);
    if (!w)
        return nullptr;
    cntSwapOut* swap = w->SwapOutView();
    w->UserActionDispatch(QStringLiteral("Toolbutton Fixture"));
    swap->UserActionDispatch(QStringLiteral("Display Channel"), QStringLiteral("101"));
    swap->UserActionDispatch(QStringLiteral("Select Preset"), QStringLiteral("CP,1"));
    return w;
}

// Split Preset on channel 101, with the swap-out view's list built before it
// and out of view while the split runs: the script asks for the entry's
// preset as a reopened show would answer, the new one.
void splitThenAskTheParent(DocumentValues& t)
{
    windMain* w = showWithChannel101Swapped(t);
    ASSERT_TRUE(w);
    const QString ask = QStringLiteral("print(PresetDocFixtureView:GetSelectedPresetParent().UUID)");
    EXPECT_EQ(runScript(*w, ask).toStdString(), "AAAA0000000000000000000000000001");

    w->UserActionDispatch(QStringLiteral("Toolbutton Presets"));
    cntPresetDocumentation* docs = w->PresetDocumentationView();
    docs->InitView();
    docs->listPresets()->SelectRow(0);
    docs->listChannels()->SelectRow(0);
    ASSERT_TRUE(w->ChooseMenuItem(QStringLiteral("EditSplitPreset")));
    const QString moved = storedText(*w, QStringLiteral("SELECT PresetUUID FROM PresetData_PresetInfo "
                                                        "WHERE UUID = 'CCCC0000000000000000000000000101'"));
    ASSERT_NE(moved, QStringLiteral("AAAA0000000000000000000000000001"));
    EXPECT_EQ(runScript(*w, ask).toStdString(), moved.toStdString());
    // Undo puts the entry back under its first preset, and the answer follows.
    CommandHistory::UndoCommand();
    EXPECT_EQ(runScript(*w, ask).toStdString(), "AAAA0000000000000000000000000001");
    w->SetContentsChanged(false);
    w->close();
}

// A script on the preset documentation page marks channel 101's entry as
// ignored: the swap-out list, out of view, counts and steps through the
// entries as it would list them for a reopened show, without it.
void ignoreOnAnotherPageThenCount(DocumentValues& t)
{
    windMain* w = showWithChannel101Swapped(t);
    ASSERT_TRUE(w);
    w->UserActionDispatch(QStringLiteral("Toolbutton Presets"));
    EXPECT_EQ(runScript(*w, QStringLiteral("local e = PresetDocFixtureView:GetSelectedPreset() e.PresetUnused = true "
                                           "PresetInfo:SavePreset(e) "
                                           "print(PresetDocFixtureView:GetPresetCount(), "
                                           "PresetDocFixtureView:IsLastPresetRowSelected())"))
                  .toStdString(),
              "0\ttrue");
    EXPECT_EQ(storedText(*w, QStringLiteral("SELECT PresetUnused FROM PresetData_PresetInfo "
                                            "WHERE UUID = 'CCCC0000000000000000000000000101'"))
                  .toStdString(),
              "1");
    // Undo lists it again.
    CommandHistory::UndoCommand();
    EXPECT_EQ(runScript(*w, QStringLiteral("print(PresetDocFixtureView:GetPresetCount())")).toStdString(), "1");
    w->SetContentsChanged(false);
    w->close();
}

// The colour a reopened show would draw its channel marks in: the stored row.
std::string storedHighlight(windMain& w)
{
    return storedText(w, QStringLiteral("SELECT PresetDoc_HighlightColour_Red || ',' || PresetDoc_HighlightColour_Green "
                                        "|| ',' || PresetDoc_HighlightColour_Blue FROM ShowPreferences WHERE rowID = 1"))
        .toStdString();
}

// What the two photo canvases and the ribbon's icon show, "r,g,b" each.
std::string shownHighlights(windMain& w)
{
    QStringList shown;
    for (QWidget* view : {static_cast<QWidget*>(w.PresetDocumentationView()), static_cast<QWidget*>(w.SwapOutView())}) {
        const QColor c = view->findChild<PhotoDisplayCanvas*>(QStringLiteral("photoCanvas"))->GetHighlightColour().ToQColor();
        shown << QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
    }
    const QImage icon = w.ribbMain()->GetButton(QStringLiteral("HighlightColour"))->Icon;
    const QColor centre = icon.pixelColor(16, 16);
    shown << QStringLiteral("%1,%2,%3").arg(centre.red()).arg(centre.green()).arg(centre.blue());
    return shown.join(' ').toStdString();
}

// A highlight colour chosen on the swap-out page goes into the open show's
// preferences with no step of its own and marks the show changed: the
// canvases and the ribbon show it at once, the save stores it, and the show
// reopened draws its marks in it.
void highlightColourKeptBySave(DocumentValues& t)
{
    t.start();
    windMain* w = t.app.CreateNewDocument();
    ASSERT_TRUE(w);
    w->UserActionDispatch(QStringLiteral("Toolbutton Fixture"));
    const QColor start = w->mDocumentPreferences()->HighlightColour.ToQColor();
    const QString first = QStringLiteral("%1,%2,%3").arg(start.red()).arg(start.green()).arg(start.blue());
    const std::string chosen = "200,10,20 200,10,20 200,10,20";
    ASSERT_EQ(shownHighlights(*w), (QStringList{first, first, first}).join(' ').toStdString());
    w->SetContentsChanged(false);
    const std::string storedBefore = storedHighlight(*w);
    t.prompts.answerColor(QColor(200, 10, 20));
    w->UserActionDispatch(QStringLiteral("Toolbutton HighlightColour"));
    EXPECT_EQ(shownHighlights(*w), chosen);
    EXPECT_EQ(storedHighlight(*w), storedBefore) << "nothing written before the save";
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_FALSE(CommandHistory::CanUndo());

    const QString path = t.showPath(QStringLiteral("Highlight.orv"));
    t.prompts.answerFile(path);
    ASSERT_TRUE(w->DoFileSaveAs());
    EXPECT_EQ(storedHighlight(*w), "200,10,20");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.app.DoOpenDocument(FolderItem(path), false);
    windMain* reopened = t.app.mDocument;
    ASSERT_TRUE(reopened);
    reopened->UserActionDispatch(QStringLiteral("Toolbutton Fixture"));
    EXPECT_EQ(reopened->mDocumentPreferences()->HighlightColour.ToQColor().rgb(), QColor(200, 10, 20).rgb());
    reopened->SetContentsChanged(false);
    reopened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const DocumentValueRow kDocumentStateRows[] = {
    {"swap-out entry's preset after Split Preset", splitThenAskTheParent},
    {"highlight colour kept by the save", highlightColourKeptBySave},
    {"swap-out list out of view after a script ignores an entry", ignoreOnAnotherPageThenCount},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(DocumentState, DocumentValues, ::testing::ValuesIn(kDocumentStateRows), DocumentValueRowName);
