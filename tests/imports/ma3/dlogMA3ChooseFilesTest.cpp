/*
 * Drives the grandMA3 file chooser through its named widgets and checks the rows, label and tab
 * order that result. Each test builds a folder tree in the fixture's temporary directory, hands
 * the folder to the prompt stub through `choose`, and reads the lists back as plain strings. The
 * folder has to exist in full before `choose` is called, because the click fills the list at once.
 * Available rows read "file|folder", while import rows hold the file name alone.
 */
#include "../ShowFixture.h"

#include "imports/IConsoleDataHost.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "support/CaptionFit.h"
#include "support/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <cstring>
#include <dirent.h>

namespace {

class MA3ChooseFiles : public ImportShowTest {
protected:
    IConsoleDataHost host;
    std::unique_ptr<dlogMA3ChooseFiles> dialog;

    void SetUp() override
    {
        ImportShowTest::SetUp();
        dialog = std::make_unique<dlogMA3ChooseFiles>(host, ctx, [] {});
    }
    FwListBox* list(const char* name) { return dialog->findChild<FwListBox*>(name); }
    void click(const char* name) { dialog->findChild<QPushButton*>(name)->click(); }
    QStringList rowsOf(FwListBox* l)
    {
        QStringList out;
        for (int64_t i = 0; i < l->ListCount(); ++i)
            out << l->Cell(i, 0) + (l->ColumnCount() > 1 ? QStringLiteral("|") + l->Cell(i, 1) : QString());
        return out;
    }
    void choose(const QString& folder)
    {
        // The answer is queued before the click because the click asks for it and returns only
        // when the list is filled. An empty string stands for a dismissed prompt.
        prompts.answerFile(folder);
        click("bevlChooseFolder");
    }
};

// The names of a folder's entries in the order the file system lists them.
QStringList listingOrder(const QString& folder)
{
    QStringList names;
    // `readdir` gives the raw directory order, which differs between file systems, while QDir
    // sorts by name by default. A folder that cannot be opened gives an empty list.
    if (DIR* d = opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QFile::decodeName(entry->d_name);
        closedir(d);
    }
    return names;
}

TEST_F(MA3ChooseFiles, ListsSubfoldersFirstInListingOrderAtAnyDepthThenTheFolderSortedByName)
{
    EXPECT_TRUE(CaptionsFit(dialog.get()));
    EXPECT_EQ(dialog->windowTitle(), "Import grandMA3 XML Files");
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("grandMA3/sub") && root.mkpath("grandMA3/Bsub/deep") && root.mkpath("grandMA3/old.xml"));
    // `notes.txt` is the one file here that must stay out of the list. `c.xml.bak` is expected in
    // it, so ".xml" need not end the name, and `A.XML` shows that case does not matter.
    for (const char* name : {"grandMA3/b.xml", "grandMA3/A.XML", "grandMA3/notes.txt", "grandMA3/c.xml.bak", "grandMA3/sub/z.xml",
                             "grandMA3/Bsub/deep/d.xml", "grandMA3/old.xml/o.xml"})
        writeFile(name, "<GMA3/>");
    // More subfolders than a sort by name would leave in place by chance.
    for (const char* name : {"beta", "alpha", "zeta", "mid", "kappa", "eta"}) {
        ASSERT_TRUE(root.mkpath(QStringLiteral("grandMA3/") + name));
        writeFile(QStringLiteral("grandMA3/%1/%1.xml").arg(QLatin1String(name)), "<GMA3/>");
    }
    // The second column is the folder that directly holds the file: `Bsub/deep/d.xml` shows
    // "deep", not "Bsub". `old.xml` is a folder and has to be entered like one.
    const QHash<QString, QStringList> rowsOfSubfolder{
        {"sub", {"z.xml|sub"}}, {"Bsub", {"d.xml|deep"}}, {"old.xml", {"o.xml|old.xml"}}};
    QStringList expected;
    // The listing also returns the chosen folder's own files. Their names contain a dot and are
    // not in the hash, so both branches pass them over; "beta" becomes "beta.xml|beta".
    for (const QString& name : listingOrder(dir.filePath("grandMA3"))) {
        if (rowsOfSubfolder.contains(name))
            expected << rowsOfSubfolder.value(name);
        else if (!name.contains('.'))
            expected << name + ".xml|" + name;
    }
    expected << QStringList{"A.XML|grandMA3", "b.xml|grandMA3", "c.xml.bak|grandMA3"};
    choose(dir.filePath("grandMA3"));
    EXPECT_EQ(rowsOf(list("listAvailableFiles")), expected);
    EXPECT_EQ(dialog->findChild<QLabel*>("lablSelectedFolder")->text(), "grandMA3");

    // Tab goes from the folder button through the lists and the list buttons to OK and Cancel.
    QStringList order;
    QWidget* w = dialog->findChild<QWidget*>("bevlChooseFolder");
    // The focus chain is a ring, so the walk needs a limit of its own. Counting only direct
    // children of the dialog leaves out widgets nested inside the list boxes.
    for (int i = 0; i < 50 && w && order.size() < 9; ++i, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == dialog.get())
            order << w->objectName();
    EXPECT_EQ(order, (QStringList{"bevlChooseFolder", "listAvailableFiles", "listFilesToImport", "bevlAddAll", "bevlRemoveAll",
                                  "bevlAdd", "bevlRemove", "pushOK", "pushCancel"}));
}

TEST_F(MA3ChooseFiles, ALinkBackToAnEnclosingFolderIsEnteredOnce)
{
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("top/inner"));
    writeFile("top/inner/a.xml", "<GMA3/>");
    // The link makes `top/inner/up/inner/a.xml` a second path to the same file. A walk that
    // followed it again would list the file twice or not end.
    ASSERT_TRUE(QFile::link(dir.filePath("top"), dir.filePath("top/inner/up")));
    choose(dir.filePath("top"));
    EXPECT_EQ(rowsOf(list("listAvailableFiles")), QStringList{"a.xml|inner"});
}

TEST_F(MA3ChooseFiles, RemovingFreesEveryFileOfThatNameAndDismissingKeepsTheImportList)
{
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("f/one") && root.mkpath("f/two"));
    writeFile("f/one/a.xml", "<GMA3/>");
    writeFile("f/two/A.xml", "<GMA3/>");
    choose(dir.filePath("f"));
    click("bevlAddAll");
    // The second click must add nothing, since both files are already in the import list.
    click("bevlAddAll");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), (QStringList{"a.xml", "A.xml"}));
    EXPECT_EQ(dialog->FilesToImport(), (QStringList{dir.filePath("f/one/a.xml"), dir.filePath("f/two/A.xml")}));

    // Only row 0, "a.xml", is removed, yet names match without regard to case, so "A.xml" becomes
    // available too. The next "Add All" therefore appends both after the "A.xml" that stayed.
    list("listFilesToImport")->Selected(0, true);
    click("bevlRemove");
    // Both rows of that name are free again, so "Add All" takes the one still listed a second time.
    click("bevlAddAll");
    EXPECT_EQ(rowsOf(list("listFilesToImport")), (QStringList{"A.xml", "a.xml", "A.xml"}));

    choose(QString());
    EXPECT_TRUE(rowsOf(list("listAvailableFiles")).isEmpty());
    EXPECT_EQ(dialog->findChild<QLabel*>("lablSelectedFolder")->text(), "No Folder Selected");
    EXPECT_EQ(list("listFilesToImport")->ListCount(), 3);
}

TEST_F(MA3ChooseFiles, AnUnreadableSubfolderListsNothing)
{
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("g/locked"));
    writeFile("g/locked/x.xml", "<GMA3/>");
    writeFile("g/y.xml", "<GMA3/>");
    QFile::setPermissions(dir.filePath("g/locked"), QFileDevice::WriteOwner);
    const QString seen = WithFilePermissionsBinding([&] {
        DebugLog::Capture log;
        choose(dir.filePath("g"));
        return rowsOf(list("listAvailableFiles")).join(',') + QStringLiteral(" ") + log.lines().join('|');
    });
    QFile::setPermissions(dir.filePath("g/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The blank at the end is the separator before the joined log lines, so nothing after it means
    // nothing was logged.
    EXPECT_EQ(seen.toStdString(), "y.xml|g ");
}

} // namespace
