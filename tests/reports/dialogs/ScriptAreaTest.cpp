/*
 * Drives the script editor as its window would: it sets text and caret, sends key and menu events,
 * and compares the whole resulting text. GetWord both returns and selects the word at a position,
 * the menu builders choose their entries from that word, and the menu actions write over the
 * selection. The order pick, build, act therefore matters in the menu tests. The styles and the
 * images folder live outside the editor, so tests that use them set them up and clear them away.
 */
#include "platform/files/FolderItem.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/dialogs/ScriptArea.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// Takes the direct children only, in menu order; entries of submenus are reached through Item().
QStringList captions(const MenuItem::Ptr& menu)
{
    QStringList out;
    for (const auto& c : menu->Children())
        out << c->Text;
    return out;
}

std::shared_ptr<PAF_PrintKit::PrintBand> bandWith(const QStringList& uids)
{
    auto band = std::make_shared<PAF_PrintKit::PrintBand>();
    for (const QString& uid : uids) {
        auto item = std::make_shared<PAF_PrintKit::PrintText>();
        // An empty string in the list leaves the new item's own UID as constructed, which gives
        // GetUIDs an item without a usable UID to pass over.
        if (!uid.isEmpty())
            item->UID(uid);
        band->Items()->push_back(item);
    }
    return band;
}

class ScriptAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(500, 300);
        area.show();
    }
    // The styles are reached through free functions and not through the fixture, so a style left
    // behind by one test would show up in the menus of the next.
    void TearDown() override { PAF_PrintKit::DiscardStyles(); }

    // The text with the caret (empty selection) at a position.
    void Put(const QString& text, int64_t caret)
    {
        area.setPlainText(text);
        area.SetSelection(caret, 0);
    }
    // A point on the right half of the character at a position.
    QPoint PointOnChar(int64_t k)
    {
        // Averages the caret's x before and after the character and adds one pixel to land right
        // of its middle. Position k + 1 must exist and lie on the same visual line, otherwise the
        // average points somewhere else.
        QTextCursor c(area.document());
        c.setPosition(int(k));
        const QRect left = area.cursorRect(c);
        c.setPosition(int(k + 1));
        const QRect right = area.cursorRect(c);
        return QPoint((left.x() + right.x()) / 2 + 1, left.center().y());
    }

    ScriptArea area;
};

} // namespace

TEST_F(ScriptAreaTest, ABraceOpensABlockIndentedFromItsLine)
{
    Put("    x", 5);
    EXPECT_TRUE(area.Event_KeyDown("{"));
    EXPECT_EQ(area.toPlainText().toStdString(), "    x{\n        \n    }");
    // The caret lands on the empty inner line: one brace, one line break and eight spaces make 10
    // characters after position 5. The unindented case below has four spaces, hence 6.
    EXPECT_EQ(area.SelStart(), 5 + 10);

    Put("x", 1);
    EXPECT_TRUE(area.Event_KeyDown("{"));
    EXPECT_EQ(area.toPlainText().toStdString(), "x{\n    \n}");
    EXPECT_EQ(area.SelStart(), 1 + 6);

    // With balancing off both braces return false, so the key is left to the editor's ordinary
    // typing.
    area.BalanceBrackets = false;
    EXPECT_FALSE(area.Event_KeyDown("{"));
    EXPECT_FALSE(area.Event_KeyDown("}"));
}

TEST_F(ScriptAreaTest, ReturnKeepsTheIndentationOfTheLineAndReplacesASelection)
{
    Put("\t  abc", 6);
    EXPECT_TRUE(area.Event_KeyDown("\r"));
    EXPECT_EQ(area.toPlainText().toStdString(), "\t  abc\n\t  ");
    // The caret stood at 6, and the line break plus the copied tab and two spaces add 4.
    EXPECT_EQ(area.SelStart(), 10);

    area.setPlainText("  ab\ncd");
    area.SetSelection(3, 3); // "b\nc"
    // The indentation is that of the line where the selection begins: "b\nc" becomes a line break
    // and two spaces, and the "d" left over from the second line moves in behind them.
    area.Event_KeyDown("\r");
    EXPECT_EQ(area.toPlainText().toStdString(), "  a\n  d");

    // Typed through the keyboard as well.
    Put("  x", 3);
    QTest::keyClick(&area, Qt::Key_Return);
    EXPECT_EQ(area.toPlainText().toStdString(), "  x\n  ");
}

TEST_F(ScriptAreaTest, TheWordPickTakesDottedNamesAndPlaceholdersWhole)
{
    const QString text = "n = orders.total\nSC_SetStyle(\"<UID>\",\"x\") é-y";
    area.setPlainText(text);
    EXPECT_EQ(area.GetWord(text.indexOf("total")).toStdString(), "orders.total");
    // The pick also selects the word, which is what lets a later menu action replace it.
    EXPECT_EQ(area.textCursor().selectedText().toStdString(), "orders.total");
    EXPECT_EQ(area.GetWord(text.indexOf("UID")).toStdString(), "<UID>");
    // Just after a word, the word before.
    EXPECT_EQ(area.GetWord(1).toStdString(), "n");
    // "é" and "-" end words.
    EXPECT_EQ(area.GetWord(text.indexOf("-y")).toStdString(), "");
    EXPECT_EQ(area.GetWord(text.lastIndexOf("y")).toStdString(), "y");

    // First position of a line and its line break: nothing, the selection kept.
    area.SetSelection(2, 1);
    EXPECT_EQ(area.GetWord(0).toStdString(), "");
    EXPECT_EQ(area.GetWord(text.indexOf('\n')).toStdString(), "");
    EXPECT_EQ(area.SelStart(), 2);
    EXPECT_EQ(area.SelLength(), 1);

    // The right-click picks the word under the pointer, for any editor type.
    area.EditorType = "ODBC";
    const auto base = MenuItem::Make();
    EXPECT_TRUE(
        area.Event_ConstructContextualMenu(base, PointOnChar(text.indexOf("total")).x(), PointOnChar(text.indexOf("total")).y()));
    EXPECT_EQ(area.textCursor().selectedText().toStdString(), "orders.total");
    // This editor type gets no entries, yet the word has been selected and the event still returns
    // true.
    EXPECT_EQ(base->Count(), 0);
}

TEST_F(ScriptAreaTest, UidsComeBandByBandWithoutEmptyOnes)
{
    area.aroBand = {bandWith({"a", "", "b"}), bandWith({"c", "a"})};
    // Duplicates stay: "a" appears in both bands and is listed twice, in band order.
    EXPECT_EQ(area.GetUIDs(), (QStringList{"a", "b", "c", "a"}));
}

TEST_F(ScriptAreaTest, TheBandScriptMenuOffersCommandsOrTheListThatFitsTheWord)
{
    area.EditorType = "script";
    // "Bold" is made both a UID and a style name on purpose, so that the check with "bold" below
    // can show which list wins.
    area.aroBand = {bandWith({"t1", "Bold"})};
    PAF_PrintKit::EnsureStyles().SetValue("Bold", std::make_shared<PAF_PrintKit::PrintStyle>());
    PAF_PrintKit::dStyles()->Value("Bold")->Name = "Bold";

    Put("x = 1\n", 6);
    auto base = MenuItem::Make();
    // Position 6 is the empty second line, so the word is empty and the general command list is
    // offered.
    area.ScriptMenuBuild(base, area.GetWord(6));
    ASSERT_EQ(captions(base), QStringList{"Commands"});
    EXPECT_EQ(captions(base->Item(0)), (QStringList{"Get String Value", "Get Integer Value", "Get Double Value",
                                                    "Get Row Counter", "Get Variable String Value", "Set TextItem String Value",
                                                    "Set Style", "Set Picture", "Set Variable String Value"}));
    // Item 6 counted from zero is "Set Style". The action returns false even though it has
    // inserted its text.
    EXPECT_FALSE(area.Event_ContextualMenuAction(base->Item(0)->Item(6)));
    EXPECT_EQ(area.toPlainText().toStdString(), "x = 1\nSC_SetStyle(\"<UID>\",\"<STYLE>\")");

    // On a placeholder, in any letter case, only its list; the choice replaces it.
    const QString text = area.toPlainText();
    base = MenuItem::Make();
    // GetWord selects the whole placeholder here, so the action below overwrites "<UID>" and
    // leaves the rest of the call alone.
    area.ScriptMenuBuild(base, area.GetWord(text.indexOf("<UID>") + 1));
    ASSERT_EQ(captions(base), QStringList{"UIDs"});
    EXPECT_EQ(captions(base->Item(0)), (QStringList{"t1", "Bold"}));
    area.Event_ContextualMenuAction(base->Item(0)->Item(0));
    EXPECT_EQ(area.toPlainText().toStdString(), "x = 1\nSC_SetStyle(\"t1\",\"<STYLE>\")");

    // A UID that is also a style name gives the UIDs; a style entry inserts its name.
    base = MenuItem::Make();
    area.ScriptMenuBuild(base, "bold");
    EXPECT_EQ(captions(base), QStringList{"UIDs"});
    base = MenuItem::Make();
    area.ScriptMenuBuild(base, "<style>");
    ASSERT_EQ(captions(base), QStringList{"Styles"});
    ASSERT_EQ(base->Item(0)->Count(), 1);
    EXPECT_EQ(base->Item(0)->Item(0)->Text.toStdString(), "");
    // The menu above was built from a literal word and not through GetWord, so nothing selected
    // the placeholder. Its 7 characters are selected by hand before the action replaces them.
    area.SetSelection(area.toPlainText().indexOf("<STYLE>"), 7);
    area.Event_ContextualMenuAction(base->Item(0)->Item(0));
    EXPECT_EQ(area.toPlainText().toStdString(), "x = 1\nSC_SetStyle(\"t1\",\"Bold\")");
}

TEST_F(ScriptAreaTest, EveryRightClickListsTheImagesFolderEvenForAUidWord)
{
    // The process's own temporary home holds the folder (tests/support/TestMain.cpp).
    QDir(PreferencesModule::ImagesFolder().NativePath()).removeRecursively();
    // The path is put together from AppDataFolder so that the check itself does not go through
    // ImagesFolder.
    ASSERT_FALSE(QDir(PreferencesModule::AppDataFolder().Child("Images").NativePath()).exists());
    area.aroBand = {bandWith({"a"})};
    auto base = MenuItem::Make();
    // The word matches a UID, so no image list is offered, but the folder must exist afterwards
    // all the same.
    area.ScriptMenuBuild(base, "a");
    EXPECT_EQ(captions(base), QStringList{"UIDs"});
    EXPECT_TRUE(QDir(PreferencesModule::AppDataFolder().Child("Images").NativePath()).exists());
}

TEST_F(ScriptAreaTest, StoredImagesAreListedByTheirPngFiles)
{
    const FolderItem folder = PreferencesModule::ImagesFolder();
    const QDir dir(folder.NativePath());
    const QStringList files = {"Logo.png", "Stage.PNG", "notes.txt", "old.png.bak", "Set Picture.png"};
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    area.EditorType = "Script";
    const MenuItem::Ptr images = area.BuildImageMenu();
    QStringList names = captions(images);
    // Sorted because the test does not depend on the order in which the folder is listed.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Logo", "Set Picture", "Stage"}));

    // An image named like a command inserts the command, as the captions are tested first.
    Put("", 0);
    for (const auto& entry : images->Children())
        if (entry->Text == "Set Picture")
            area.ScriptMenuAction(entry);
    EXPECT_EQ(area.toPlainText().toStdString(), "SC_SetPicture(\"<UID>\",\"<IMAGE>\")");
    for (const QString& name : files)
        QFile::remove(dir.filePath(name));
}

TEST_F(ScriptAreaTest, TheSqlMenuOffersFunctionsAndTheFieldsOfTheSchema)
{
    auto source = std::make_shared<PAF_DatabaseKit::DBWrapper>("SQLite");
    // The schema has a single table T with a single field F, so every field list below can lead
    // only to T.F.
    source->oDBInfo->ConvertFromVersion_0(QJsonObject{{"Tables", QJsonObject{{"T", QJsonObject{{"F", "String"}}}}}});
    area.oDBWrapper = source;
    area.EditorType = "SQLite";

    Put("", 0);
    auto base = MenuItem::Make();
    area.SQLiteMenuBuild(base, "");
    ASSERT_EQ(captions(base), QStringList{"Functions"});
    const auto functions = base->Item(0);
    EXPECT_EQ(captions(functions),
              (QStringList{"abs", "coalesce", "concatenate", "length", "lower", "max", "min", "titlecase", "trim", "upper"}));
    // Item 7 is "titlecase", which opens a submenu of fields instead of inserting text directly;
    // its one entry writes the whole expression for T.F.
    ASSERT_EQ(functions->Item(7)->Count(), 1);
    area.Event_ContextualMenuAction(functions->Item(7)->Item(0));
    EXPECT_EQ(area.toPlainText().toStdString(), "upper(substr(T.F,1,1)) || lower(substr(T.F,2))");

    Put("", 0);
    area.SQLiteMenuAction(functions->Item(2));
    EXPECT_EQ(area.toPlainText().toStdString(), " || ' ' || ");

    // A field name of the schema, or the placeholder, offers title case and the fields.
    for (const QString& word : {QString("t.f"), QString("<FIELD>")}) {
        base = MenuItem::Make();
        area.SQLiteMenuBuild(base, word);
        ASSERT_EQ(captions(base), (QStringList{"titlecase", "Fields"})) << word.toStdString();
    }
    Put("", 0);
    // base still holds the menu of the last pass, built for "<FIELD>". Its second entry is
    // "Fields", and the path below it ends at F, which is inserted with its table name.
    area.SQLiteMenuAction(base->Item(1)->Item(1)->Item(0));
    EXPECT_EQ(area.toPlainText().toStdString(), "T.F");
    // An unknown field, a table without a field and a name with one part too many match nothing,
    // so the menu stays empty.
    for (const QString& word : {QString("T.G"), QString("T"), QString("T.F.x")}) {
        base = MenuItem::Make();
        area.SQLiteMenuBuild(base, word);
        EXPECT_EQ(base->Count(), 0) << word.toStdString();
    }
}
