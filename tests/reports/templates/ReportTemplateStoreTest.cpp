/*
 * Tests the store that carries report templates between a folder of .orv_report files and the
 * ReportTemplates table of a show. MoveToShow and FileToDB bring files in, CopyToFile and DBToFile
 * write them out, and RenameTemplate and DeleteTemplate change rows. The tests look at the answer,
 * the rows or files left, the messages shown and the counter behind the store's changed callback.
 * For deleting, renaming and writing out, the answer says whether a list has to be built again, so
 * true can come with a failure.
 */
#include "reports/ReportTemplateStore.h"
#include "support/FilePermissions.h"
#include "support/FileSizeLimit.h"
#include "support/HeldRead.h"
#include "reports/templates/TemplateSupport.h"

#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kDuplicate = QStringLiteral("A Report Template already exists in the show with that name.");

class StoreTest : public TemplateTest {
protected:
    // Every store made here works on the same show and folder and raises the same counter, so
    // counts add up across stores within a test.
    ReportTemplateStore Store() { return ReportTemplateStore(show, folder, markChanged()); }
    // The names of everything in the template folder, hidden files included.
    QStringList FolderEntries() const
    {
        // A plain listing would miss a leftover dot file. Sorting by name gives a fixed order, so
        // whole lists can be compared.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
};

// ===================================================================
// Storing files in the show
// ===================================================================

TEST_F(StoreTest, FilesFromEveryFolderLevelAreListedAndStoredOnceByName)
{
    const QByteArray rig = "{\"orv_data\":{\"report_type\":\"rig_data\"},\"title\":\"Rig \xC3\xA9\"}";
    const QString top = WriteFile("Rig.orv_report", rig);
    const QString sub = WriteFile("sub/Rig.orv_report", "{\"other\":1}");
    WriteFile("notes.txt", "not a template");
    ReportTemplateStore store = Store();

    const QList<ReportTemplateStore::FolderTemplate> files = store.FolderTemplates();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].name, "Rig.orv_report");
    EXPECT_EQ(files[0].path, QDir::toNativeSeparators(top));
    EXPECT_EQ(files[1].name, "Rig.orv_report");
    // Both entries carry the same bare name; only the path tells them apart.
    EXPECT_EQ(files[1].path, QDir::toNativeSeparators(sub));

    EXPECT_TRUE(store.MoveToShow(files[0].name, files[0].path));
    QList<TemplateRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, "Rig");
    EXPECT_EQ(rows[0].type, "");
    EXPECT_EQ(rows[0].data.toUtf8(), rig) << "the file's text, byte for byte";
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(rows[0].uuid).hasMatch()) << rows[0].uuid.toStdString();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(QFile::exists(top)) << "storing copies: the file stays";

    // The other file has a different path and different text, but its name also gives "Rig", and
    // the name alone decides what a duplicate is.
    EXPECT_FALSE(store.MoveToShow(files[1].name, files[1].path));
    EXPECT_EQ(prompts.messages(), QStringList{kDuplicate});
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_EQ(changes, 1);

    // Names compare with their letter case.
    const QString lower = WriteFile("lower/rig.orv_report", "{}");
    EXPECT_TRUE(store.MoveToShow("rig.orv_report", lower));
    EXPECT_EQ(Names(), (QStringList{"Rig", "rig"}));
    EXPECT_EQ(changes, 2);

    // An apostrophe would end a quoted SQL text, so finding this name shows that the lookup copes
    // with one.
    const QString other = AddTemplate("O'Brien");
    EXPECT_TRUE(store.DoesDBReportExist("O'Brien"));
    EXPECT_FALSE(store.DoesDBReportExist("o'brien"));
    EXPECT_FALSE(other.isEmpty());
}

TEST_F(StoreTest, TheTemplateNameLosesTheFirstExtensionOnly)
{
    // The first match is removed wherever it stands and in either letter case: "a.orv_report
    // b.orv_report" loses its middle and becomes "a b.orv_report". A name without the extension
    // comes back as it is.
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"Rig.orv_report", "Rig"},
        {"Rig.orv_report.orv_report", "Rig.orv_report"},
        {"Rig.ORV_REPORT", "Rig"},
        {"Rig", "Rig"},
        {"a.orv_report b.orv_report", "a b.orv_report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportTemplateStore::TemplateNameOfFile(c.file), c.name) << c.file;
}

TEST_F(StoreTest, FilesThatGiveNoTextAddNothing)
{
    const struct {
        const char* what;
        QByteArray bytes; // empty name: no file at all
        bool isFile;
        const char* stored; // null: nothing stored
    } cases[] = {
        {"a missing file", {}, false, nullptr},
        {"a file of zero length", "", true, nullptr},
        // The text is kept as the file holds it, its byte-order mark too.
        {"a byte-order mark alone", "\xEF\xBB\xBF", true, "\xEF\xBB\xBF"},
        {"a byte-order mark before the text", "\xEF\xBB\xBF{\"a\":1}", true, "\xEF\xBB\xBF{\"a\":1}"},
        {"text that is no JSON", "not json at all", true, "not json at all"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("T%1").arg(++n);
        const QString path = c.isFile ? WriteFile(name + ".orv_report", c.bytes) : QDir(folder).filePath("gone.orv_report");
        // The counter runs on through the loop, so each case measures its own difference.
        const int before = changes;
        ReportTemplateStore store = Store();
        // FileToDB takes the template name ready made, without an extension, unlike MoveToShow,
        // which is given the file name.
        EXPECT_EQ(store.FileToDB(name, path), c.stored != nullptr);
        EXPECT_EQ(store.DoesDBReportExist(name), c.stored != nullptr);
        EXPECT_EQ(changes - before, c.stored ? 1 : 0);
        if (c.stored) {
            QByteArray stored;
            // Read as raw bytes, because a conversion to QString and back could lose the
            // byte-order mark that is being checked. The highest rowID is the row this case has
            // just added.
            show->SelectEach("SELECT CAST(Template_Data AS BLOB) FROM ReportTemplates ORDER BY rowID DESC LIMIT 1", {},
                             [&stored](const SQLiteRow& r) {
                                 stored = r.Blob(0);
                                 return false;
                             });
            EXPECT_EQ(stored, QByteArray(c.stored));
        }
    }
    EXPECT_FALSE(Store().FileToDB("folder", folder)) << "a folder is no template file";
    // A missing file, an empty one and a folder are all turned down without a word; a message is
    // kept for a file that is there but can't be read.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(StoreTest, AnUnreadableFileSaysSoAndAddsNothing)
{
    const QString path = WriteFile("Locked.orv_report", "{}");
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0), 0);
    // The superuser can read a file whatever its mode, so the work runs where the permissions
    // count. The findings come back as one text: not stored, the message, no rows.
    const QString result = WithFilePermissionsBinding([&] {
        ReportTemplateStore store = Store();
        const bool stored = store.FileToDB("Locked", path);
        return QString::number(stored) + "|" + prompts.messages().join("|") + "|" + QString::number(Rows().size());
    });
    EXPECT_EQ(result, "0|Unable to read file.|0");
}

TEST_F(StoreTest, ARefusedInsertShowsTheDatabasesMessageAndLeavesTheShowUnchanged)
{
    const QString path = WriteFile("Rig.orv_report", "{}");
    RefuseChanges();
    EXPECT_FALSE(Store().FileToDB("Rig", path));
    ASSERT_EQ(prompts.messages().size(), 1);
    // The store's own heading comes first and the database's text, here the one raised by the
    // trigger, follows on a second line.
    EXPECT_EQ(prompts.messages()[0], "Error adding report to DB.\nrefused");
    EXPECT_TRUE(Rows().isEmpty());
    // The show is marked changed only once the insert has gone through.
    EXPECT_EQ(changes, 0);
}

// ===================================================================
// The lists
// ===================================================================

TEST_F(StoreTest, TheShowListIsInTheDatabasesTextOrderAndKnowsEachRowsUUID)
{
    const QString a = AddTemplate("abc");
    const QString z = AddTemplate("Zed");
    const QString r = AddTemplate("Rig");
    ReportTemplateStore store = Store();
    // The order goes by character code, where capitals precede small letters, so "Zed" comes
    // before "abc". The rows were added in a different order, so plain insertion order would fail
    // here.
    const QList<ReportTemplateStore::ShowTemplate> list = store.ShowTemplates();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "Rig");
    EXPECT_EQ(list[1].name, "Zed");
    EXPECT_EQ(list[2].name, "abc");
    EXPECT_EQ(list[0].uuid, r);
    EXPECT_EQ(list[1].uuid, z);
    EXPECT_EQ(list[2].uuid, a);

    EXPECT_TRUE(ReportTemplateStore(nullptr, folder, {}).ShowTemplates().isEmpty()) << "no show, no rows";
}

TEST_F(StoreTest, AFailedShowQueryIsLoggedAndCountsAsNoRows)
{
    // Without its table both the list query and the name lookup fail, which gives the two log
    // lines expected below.
    ASSERT_TRUE(show->SQLExecute("DROP TABLE ReportTemplates"));
    ReportTemplateStore store = Store();
    EXPECT_TRUE(store.ShowTemplates().isEmpty());
    EXPECT_FALSE(store.DoesDBReportExist("Rig"));
    const QStringList lines = log.lines().filter("ERROR SQLSelect : ");
    ASSERT_EQ(lines.size(), 2) << log.lines().join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("ERROR SQLSelect : SELECT * FROM ReportTemplates ORDER BY "
                                    "Template_Name ErrorCode : 1 Message: no such table"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("WHERE Template_Name = ?")) << lines[1].toStdString();
    // A failed read is only logged. From the answer alone a caller can't tell it from an empty
    // table.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(StoreTest, TheFolderWalkIsDepthFirstAndLeavesFolderLinksAlone)
{
    WriteFile("b.orv_report", "{}");
    WriteFile("A/z.orv_report", "{}");
    WriteFile("A/Deep/y.orv_report", "{}");
    WriteFile("c.ORV_REPORT", "{}");
    WriteFile("c.orv_report.txt", "{}");
    // A folder whose name ends like a template file must not be listed as one.
    QDir().mkpath(QDir(folder).filePath("folder.orv_report"));
    // A link back up the tree: following it would never end.
    ASSERT_TRUE(QFile::link(folder, QDir(folder).filePath("A/loop")));
    QStringList names;
    for (const ReportTemplateStore::FolderTemplate& f : Store().FolderTemplates())
        names << QDir(folder).relativeFilePath(f.path);
    // Sub-folders come before the files beside them: y in A/Deep, then z in A, then b. The
    // extension counts in either letter case but only at the end, which leaves out
    // c.orv_report.txt.
    EXPECT_EQ(names, (QStringList{"A/Deep/y.orv_report", "A/z.orv_report", "b.orv_report", "c.ORV_REPORT"}));
}

TEST_F(StoreTest, AMissingFolderListsNothingLogsItsNameAndIsNotMade)
{
    const QString missing = dir.filePath("elsewhere/Report Layout Templates");
    EXPECT_TRUE(ReportTemplateStore(show, missing, {}).FolderTemplates().isEmpty());
    // The log line is the folder's last name alone, not its whole path, since contains on a string
    // list compares entire lines.
    EXPECT_TRUE(log.lines().contains("Report Layout Templates")) << log.lines().join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString file = WriteFile("plain", "x");
    EXPECT_TRUE(ReportTemplateStore(show, file, {}).FolderTemplates().isEmpty()) << "a file in the folder's place";
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// ===================================================================
// Delete and rename
// ===================================================================

TEST_F(StoreTest, DeleteAsksFirstAndRemovesOnlyThatRow)
{
    const QString rig = AddTemplate("Rig");
    AddTemplate("Other");
    const QString file = WriteFile("Rig.orv_report", "{}");
    ReportTemplateStore store = Store();

    // The answer has to be set before the call that asks the question.
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(store.DeleteTemplate(rig, "Rig"));
    EXPECT_EQ(Names(), (QStringList{"Rig", "Other"}));
    EXPECT_EQ(changes, 0);
    const Prompts::Dialog question = prompts.lastDialog();
    EXPECT_EQ(question.message, "Are you sure you want to Delete from the show the Report Template ? \nRig");
    EXPECT_EQ(question.explanation, "You will not be unable to undo this action. ");
    EXPECT_EQ(question.actionCaption, "Delete");
    EXPECT_TRUE(question.cancelVisible);
    EXPECT_FALSE(question.alternateVisible);
    EXPECT_EQ(question.icon, Prompts::Icon::Caution);
    EXPECT_EQ(question.title, "");

    prompts.answerDialog(Prompts::Button::Action);
    EXPECT_TRUE(store.DeleteTemplate(rig, "Rig"));
    EXPECT_EQ(Names(), QStringList{"Other"});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(QFile::exists(file)) << "no template file is touched";

    // A row that is gone already, or a row without a key, deletes nothing, and
    // the list is built again with the show marked changed.
    prompts.answerDialog(Prompts::Button::Action);
    EXPECT_TRUE(store.DeleteTemplate(rig, "Rig"));
    EXPECT_EQ(changes, 2);
    prompts.answerDialog(Prompts::Button::Action);
    EXPECT_TRUE(store.DeleteTemplate(QString(), "Other"));
    // A null UUID leads to no row, so the name in the question is the one passed in.
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete from the show the Report Template ? \nOther");
    EXPECT_EQ(Names(), QStringList{"Other"});
    EXPECT_EQ(changes, 3);
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        EXPECT_EQ(shown.kind, ScriptedPrompts::Shown::Kind::Dialog) << "questions only: " << shown.text.toStdString();
}

TEST_F(StoreTest, ARefusedDeleteOrRenameShowsNothingAndTheListIsBuiltAgain)
{
    const QString rig = AddTemplate("Rig");
    // Must come after AddTemplate, as the trigger would refuse that insert too.
    RefuseChanges();
    ReportTemplateStore store = Store();
    prompts.answerDialog(Prompts::Button::Action);
    // The row is still there, yet the answer is true and the show counts as changed. Unlike a
    // refused insert, this refusal isn't told to the user.
    EXPECT_TRUE(store.DeleteTemplate(rig, "Rig"));
    EXPECT_TRUE(store.RenameTemplate(rig, "Rig", [](const QString&) { return QStringLiteral("New"); }));
    EXPECT_TRUE(prompts.messages().filter("refused").isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(Names(), QStringList{"Rig"});
    EXPECT_EQ(changes, 2);
}

// Another program holds a read on the show file past the busy wait: the change
// is refused, the database's message says so and the table stays as it was;
// once the read is over the same change goes in once.
TEST_F(StoreTest, AChangeThatAnotherProgramsReadHoldsBackIsToldAndTheNextOneGoesInOnce)
{
    const struct {
        const char* what;
        std::function<bool(ReportTemplateStore&, const QString& rig)> change;
        bool answer;     // what the change answers, also when refused
        const char* box; // the box of the refusal
        int changes;     // how often one run marks the show changed, also when refused
        // The rows after the second, free run; after the refused run the table must still hold
        // just "Rig".
        QStringList names;
    } cases[] = {
        {"store",
         [&](ReportTemplateStore& s, const QString&) { return s.FileToDB("Cues", WriteFile("Cues.orv_report", "{}")); },
         false,
         "Error adding report to DB.\ndatabase is locked",
         0,
         {"Rig", "Cues"}},
        // The refused name is asked for again, offered as typed; the user
        // cancels while the read lasts.
        {"rename",
         [](ReportTemplateStore& s, const QString& rig) {
             // Starts empty on each call. The refused run asks twice, offering "Rig_copy" and then
             // "New", and the empty answer ends it; the free run asks once, so nothing follows the
             // first offer.
             QStringList offered;
             const bool renamed = s.RenameTemplate(rig, "Rig", [&offered](const QString& proposed) {
                 offered << proposed;
                 return offered.size() == 1 ? QStringLiteral("New") : QString();
             });
             EXPECT_EQ(offered.first(), "Rig_copy");
             EXPECT_EQ(offered.mid(1), offered.size() > 1 ? QStringList{"New"} : QStringList{});
             return renamed;
         },
         false,
         "database is locked",
         0,
         {"New"}},
        {"delete",
         [&](ReportTemplateStore& s, const QString& rig) {
             // Set inside the change, so that each of the two runs has its own answer.
             prompts.answerDialog(Prompts::Button::Action);
             return s.DeleteTemplate(rig, "Rig");
         },
         true,
         "database is locked",
         1,
         {}},
    };
    // The message boxes shown, the delete's question left out.
    auto boxes = [this] {
        QStringList out;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
                out << shown.text;
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves its result in the table, and every case has to begin with "Rig"
        // as the only row.
        show->SQLExecute("DELETE FROM ReportTemplates");
        const QString rig = AddTemplate("Rig");
        prompts.clear();
        changes = 0;
        ReportTemplateStore store = Store();
        {
            // The read lasts for this block only, so the second run below finds the file free.
            HeldRead read(*show);
            EXPECT_EQ(c.change(store, rig), c.answer);
            // Shows that the change really met the lock; without this a case could pass for some
            // other reason.
            EXPECT_GE(read.Refusals(), 1);
        }
        EXPECT_EQ(boxes(), QStringList{c.box});
        EXPECT_EQ(Names(), QStringList{"Rig"});
        EXPECT_EQ(changes, c.changes);
        // A transaction left open by the refused change would still be there when the second run
        // begins.
        EXPECT_EQ(show->TransactionDepth(), 0);

        prompts.clear();
        EXPECT_TRUE(c.change(store, rig));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join("|").toStdString();
        EXPECT_EQ(Names(), c.names);
    }
}

// A rename that another program's read holds back is told and the name asked
// for again with the typed name offered: OK once the read is over stores it once.
TEST_F(StoreTest, ARefusedRenameAsksAgainWithTheTypedNameAndOKOnceFreeStoresIt)
{
    const QString rig = AddTemplate("Rig");
    ReportTemplateStore store = Store();
    QStringList offered;
    {
        HeldRead read(*show);
        EXPECT_TRUE(store.RenameTemplate(rig, "Rig", [&](const QString& proposed) {
            offered << proposed;
            // Ends the read while the second question is open: the first "New" meets the lock and
            // the second one goes in.
            if (offered.size() == 2)
                read.End();
            return QStringLiteral("New");
        }));
    }
    EXPECT_EQ(offered, (QStringList{"Rig_copy", "New"}));
    EXPECT_EQ(prompts.messages(), QStringList{"database is locked"});
    EXPECT_EQ(Names(), QStringList{"New"});
    // The refused try isn't counted, only the one that stored the name.
    EXPECT_EQ(changes, 1);
}

TEST_F(StoreTest, RenameOffersACopyNameRefusesNamesInUseAndKeepsEverythingElse)
{
    const QString rig = AddTemplate("Rig", "{\"x\":\"data\"}");
    // AddTemplate leaves the type empty, so a rename that lost it would go unseen without this
    // value.
    ASSERT_TRUE(show->SQLExecute("UPDATE ReportTemplates SET Template_Type = 'kept' WHERE Template_Name = 'Rig'"));
    AddTemplate("Other");
    ReportTemplateStore store = Store();
    QStringList offered;
    // Builds a name source that notes each offer and gives a fixed reply. The text is captured by
    // value because the inner function outlives this call; the list is shared by reference so that
    // the offers of all calls gather in it.
    auto answer = [&offered](const QString& text) {
        return [&offered, text](const QString& proposed) {
            offered << proposed;
            return text;
        };
    };

    EXPECT_FALSE(store.RenameTemplate(rig, "Rig", answer(""))) << "cancelled";
    EXPECT_FALSE(store.RenameTemplate(rig, "Rig", answer("Rig"))) << "its own name is in use";
    EXPECT_FALSE(store.RenameTemplate(rig, "Rig", answer("Other")));
    // Two messages for three calls, as cancelling is silent. A duplicate name ends the rename
    // after one question, whereas a locked database makes it ask again.
    EXPECT_EQ(prompts.messages(), (QStringList{kDuplicate, kDuplicate}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(offered, (QStringList{"Rig_copy", "Rig_copy", "Rig_copy"}));

    // The outer spaces and the apostrophe must survive, so the name can be neither trimmed nor
    // altered on its way into the table.
    EXPECT_TRUE(store.RenameTemplate(rig, "Rig", answer(" RIG's ")));
    const TemplateRow renamed = Rows().first();
    EXPECT_EQ(renamed.name, " RIG's ") << "the name exactly as entered";
    EXPECT_EQ(renamed.uuid, rig);
    EXPECT_EQ(renamed.type, "kept");
    EXPECT_EQ(renamed.data, "{\"x\":\"data\"}");
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(changes, 1);

    // A row that is gone, or a row without a UUID, is asked for and then not
    // brought back as an empty template; the show is marked changed all the same.
    ASSERT_TRUE(show->SQLExecute("DELETE FROM ReportTemplates WHERE UUID = '" + rig + "'"));
    EXPECT_TRUE(store.RenameTemplate(rig, " RIG's ", answer("Back")));
    ASSERT_TRUE(show->SQLExecute("UPDATE ReportTemplates SET UUID = NULL"));
    EXPECT_TRUE(store.RenameTemplate(QString(), "Other", answer("Other2")));
    // The first four offers belong to the calls above. The suffix goes straight onto the name
    // passed in, so the space at the end of " RIG's " stays in front of "_copy".
    EXPECT_EQ(offered.mid(4), (QStringList{" RIG's _copy", "Other_copy"}));
    EXPECT_EQ(Names(), QStringList{"Other"});
    EXPECT_EQ(changes, 3);
}

// ===================================================================
// Writing out
// ===================================================================

TEST_F(StoreTest, WritingOutMakesTheFileOnceAndNeverReplacesOne)
{
    // The accented letter takes two bytes in UTF-8 and the euro sign three, so a file written in
    // another encoding would differ.
    const QString data = QStringLiteral("{\"title\":\"Rig \u00e9\u20ac\"}");
    const QString rig = AddTemplate("Rig", data);
    // A file of the same name in a sub-folder doesn't stand in the way; only the place where the
    // new file goes counts.
    WriteFile("sub/Rig.orv_report", "{\"sub\":1}");
    ReportTemplateStore store = Store();

    EXPECT_TRUE(store.CopyToFile(rig)) << "the folder list is built again";
    const QString path = QDir(folder).filePath("Rig.orv_report");
    EXPECT_EQ(ReadFile(path), data.toUtf8()) << "UTF-8, no byte-order mark";
    EXPECT_EQ(changes, 0) << "the show is not changed";
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(Names(), QStringList{"Rig"}) << "writing copies: the template stays";
    EXPECT_EQ(FolderEntries(), (QStringList{"Rig.orv_report", "sub"})) << "no temporary file is left";
    // Temporary files are usually private to their owner, so a file written under another name and
    // moved into place could end up closed to other users.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOwner),
              QFileDevice::ReadOther | QFileDevice::WriteOwner);

    // With other text in the row, a file that was replaced after all would show it.
    ASSERT_TRUE(show->SQLExecute("UPDATE ReportTemplates SET Template_Data = 'changed'"));
    EXPECT_FALSE(store.CopyToFile(rig));
    EXPECT_EQ(prompts.messages(), QStringList{"File with that name already exists."});
    EXPECT_EQ(ReadFile(path), data.toUtf8());

    EXPECT_EQ(Store().FolderTemplates().size(), 2);
}

TEST_F(StoreTest, TheFileIsNamedByTheTemplateAsItStandsUnlessTheNameLeavesTheFolder)
{
    // The extension is added before the name is used, so ".." becomes the ordinary file name
    // "...orv_report" and an empty name becomes ".orv_report". It is the slash that makes a name
    // lead elsewhere.
    const struct {
        const char* name;
        const char* file; // null: nothing is written
    } cases[] = {
        {"Rig..v2", "Rig..v2.orv_report"},
        {"tab\there", "tab\there.orv_report"},
        {"-", "-.orv_report"},
        {"   ", "   .orv_report"},
        {"", ".orv_report"},
        {"..", "...orv_report"},
        {"../evil", nullptr},
        {"a/b", nullptr},
        {"/", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        // The record is never saved: DBToFile writes from the record it is given and needs no row.
        CReportTemplate t(show, "ReportTemplates");
        t.Template_Name = QString::fromUtf8(c.name);
        t.Template_Data = "{}";
        // Files from earlier cases stay in the folder, so a refused name is checked against the
        // listing just before it.
        const QStringList before = FolderEntries();
        EXPECT_TRUE(Store().DBToFile(t));
        if (c.file) {
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
            EXPECT_EQ(ReadFile(QDir(folder).filePath(QString::fromUtf8(c.file))), "{}");
        } else {
            EXPECT_EQ(prompts.messages(), QStringList{"Unable to write file."});
            EXPECT_EQ(FolderEntries(), before);
        }
    }
    // From the template folder, "../evil" would land one level up, in "program". That folder must
    // hold no files at all, hidden ones included.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("program/evil.orv_report")));
    EXPECT_EQ(QDir(dir.filePath("program")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(StoreTest, AFolderThatCannotTakeTheFileGetsNoneAndIsNotMade)
{
    const QString rig = AddTemplate("Rig");
    const QString missing = dir.filePath("none/Report Layout Templates");
    // True although nothing was written: the folder list is built again after a failed write, and
    // only a file already there gives false.
    EXPECT_TRUE(ReportTemplateStore(show, missing, {}).CopyToFile(rig));
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to write file."});
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Takes away writing but keeps reading and searching, so the folder can still be listed for
    // the result.
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
    const QString result = WithFilePermissionsBinding([&] {
        prompts.clear();
        const bool rebuild = Store().CopyToFile(rig);
        return QString::number(rebuild) + "|" + prompts.messages().join("|") + "|" + FolderEntries().join(",");
    });
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    // The empty part after the last bar is the folder listing: no file, not even a temporary one.
    EXPECT_EQ(result, "1|Unable to write file.|");

    // A disk that fills part-way leaves no half template to be listed.
    prompts.clear();
    // 5000 characters against a limit of 1000, so the write can't be completed.
    const QString large = AddTemplate("Large", QString(5000, QLatin1Char('t')));
    {
        FileSizeLimit full(1000);
        // If the limit weren't in force, the write would succeed and the case would show nothing
        // about a full disk.
        ASSERT_TRUE(full.Active());
        EXPECT_TRUE(Store().CopyToFile(large));
    }
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to write file."});
    EXPECT_EQ(FolderEntries(), QStringList());
}

} // namespace
