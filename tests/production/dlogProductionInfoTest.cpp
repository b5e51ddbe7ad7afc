// The production information dialog on a real show: its window, loading and
// saving the record, dates, logos, the two text dialogs and the e-mail offer.

#include "ProductionShowTest.h"

#include "common/controls/ListBoxGraphics.h"
#include "db/DatabaseField.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/ImageWell.h"
#include "production/dlogProductionLDCopyright.h"
#include "production/dlogProductionLDDisclaimer.h"
#include "support/CaptionFit.h"

#include <QBuffer>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

// Drives the production information dialog as a user would, then checks what reached the
// ProductionInfo table, the scripted prompts and the recorded links. A typical test opens the
// dialog, types or drops something, ends it through pressOK or offered, and reads the table with
// cell or storedLogo. Stored values are checked for loading by opening a second dialog after the
// first has closed. A completed OK brings up the e-mail offer inside the click itself, so OK is
// pressed through a helper that already has an answer waiting. Pictures reach the logo wells
// through hand-made drag events or a scripted file chooser.
class ProductionInfoTest : public ProductionShowTest {
protected:
    // Holds the pictures and text files a test writes. The directory and its contents are removed
    // when the test object is destroyed.
    QTemporaryDir files;

    // type uses the result without checking it, so the name has to be that of a text field the
    // dialog has.
    static QLineEdit* field(dlogProductionInfo* d, const char* name) { return d->TextField(QString::fromLatin1(name)); }
    static void type(dlogProductionInfo* d, const char* name, const QString& text) { field(d, name)->setText(text); }
    // Builds the field names from the prefix, so "editPaperwork" reads editPaperworkDay,
    // editPaperworkMonth and editPaperworkYear. The texts come back in that order: 15 April 2025
    // is "15", "4", "2025".
    static QStringList dateFields(dlogProductionInfo* d, const char* prefix)
    {
        QStringList texts;
        for (const char* part : {"Day", "Month", "Year"})
            texts << d->TextField(QString::fromLatin1(prefix) + QString::fromLatin1(part))->text();
        return texts;
    }
    static QImage picture(int width, int height, QColor colour = Qt::red)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
    // A drag over the well and its drop, as the platform delivers them: a move comes taken
    // when the enter was, and the drop comes only to a drag the well still takes. Whether
    // the well took the drop.
    static bool drag(ImageWell* well, const QMimeData& data)
    {
        if (!well->acceptDrops())
            return false;
        const QPoint at = well->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A newly built move event starts out unaccepted. Without these two lines a well that
        // answers the enter and leaves moves alone would seem to refuse the drag.
        move.setDropAction(enter.dropAction());
        move.accept();
        QApplication::sendEvent(well, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &drop);
        return drop.isAccepted();
    }
    // Drops bare image data with no file behind it, the other way into a well besides dropFile.
    static void dropPicture(ImageWell* well, const QImage& image)
    {
        QMimeData data;
        data.setImageData(image);
        EXPECT_TRUE(drag(well, data));
    }
    static void dropFile(ImageWell* well, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        EXPECT_TRUE(drag(well, data)) << path.toStdString();
    }
    QString file(const QString& name, const QImage& image)
    {
        const QString path = files.filePath(name);
        // The format follows the suffix of the name, so a ".png" keeps transparency and exact
        // colours.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Gives the raw bytes as stored, so a test can look at the encoding as well as the picture. A
    // failed select and a missing row both give an empty array. The column goes into the statement
    // as text because SQL cannot bind a name, so pass a fixed column name.
    QByteArray storedLogo(const char* column)
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT %1 FROM ProductionInfo").arg(QLatin1String(column)));
        return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->BlobValue() : QByteArray();
    }
    void setResolution(int64_t resolution) { window->mDocumentPreferences()->ImageResolution = resolution; }
};

TEST_F(ProductionInfoTest, TheWindowAndItsControlsAsLaidOut)
{
    dlogProductionInfo* d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Production Information");
    EXPECT_EQ(d->size(), QSize(660, 549));
    EXPECT_TRUE(d->isModal());
    ASSERT_EQ(d->tabpTabPanel()->count(), 6);
    QStringList pages;
    for (int i = 0; i < 6; ++i)
        pages << d->tabpTabPanel()->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Show", "Creative Team", "Lighting Team", "Programmers", "Technical Team", "Suppliers"}));
    EXPECT_EQ(d->tabpTabPanel()->currentIndex(), 0);
    // OK stands left of Cancel once opened.
    EXPECT_EQ(d->pushDone()->geometry(), QRect(468, 509, 80, 20));
    EXPECT_EQ(d->pushCancel()->geometry(), QRect(560, 509, 80, 20));
    EXPECT_TRUE(d->pushDone()->isDefault());
    for (const char* name : {"editPremiereDay", "editPremiereMonth", "editPaperworkDay", "editPaperworkMonth"})
        EXPECT_EQ(field(d, name)->maxLength(), 2) << name;
    for (const char* name : {"editPremiereYear", "editPaperworkYear"})
        EXPECT_EQ(field(d, name)->maxLength(), 4) << name;
    // This is a lower bound because Qt adds child widgets of its own, for instance inside the tab
    // panel and the combo boxes.
    EXPECT_EQ(d->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively).size() >= 126, true);
    // Controls inside the pages and boxes stand at their window places.
    d->tabpTabPanel()->setCurrentIndex(2);
    EXPECT_EQ(d->imgeLDLogo()->mapTo(d, QPoint(0, 0)), QPoint(510, 81));
    EXPECT_EQ(d->imgeLDLogo()->size(), QSize(105, 85));
    d->tabpTabPanel()->setCurrentIndex(0);
    EXPECT_EQ(field(d, "editPaperworkYear")->mapTo(d, QPoint(0, 0)), QPoint(475, 293));
    QStringList stages;
    for (int i = 0; i < d->cmboPaperworkStage()->count(); ++i)
        stages << d->cmboPaperworkStage()->itemText(i);
    EXPECT_EQ(stages, (QStringList{"", "Design", "Pre-Production", "Production", "Final"}));
    EXPECT_EQ(d->bevlPaperworkToday()->toolTip(), "Press to fill paperwork date fields with todays date.");
    for (int page = 0; page < 6; ++page) {
        d->tabpTabPanel()->setCurrentIndex(page);
        EXPECT_TRUE(CaptionsFit(d)) << "page " << page;
    }
    // Cancel ends the dialog without the e-mail offer; offered would have returned true had one
    // come up.
    EXPECT_FALSE(offered([d] { d->pushCancel()->click(); }));
}

TEST_F(ProductionInfoTest, OneDialogAtATimeEachOpeningLoadedAfresh)
{
    dlogProductionInfo* d = open();
    // While a dialog is open, asking again returns the same object and not a second one.
    EXPECT_EQ(dlogProductionInfo::ImplicitInstance(window), d);
    type(d, "editShowTitle", "unsaved");
    EXPECT_FALSE(offered([d] { QTest::keyClick(d, Qt::Key_Escape); }));
    settle();
    dlogProductionInfo* again = open();
    // The address proves nothing, since a new dialog may be given the memory of the deleted one.
    // The empty title below is what shows that "unsaved" was not carried over.
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(field(again, "editShowTitle")->text(), "");
    EXPECT_FALSE(offered([again] { again->close(); }));
    EXPECT_EQ(cell("SELECT count(*) FROM ProductionInfo"), "0");
}

TEST_F(ProductionInfoTest, TheShowMenuRunsTheDialogUntilItAndTheOfferClose)
{
    bool offer = false;
    // The menu call blocks, so the whole conversation is queued beforehand. This timer fires in
    // the dialog's event loop, and the one inside it must be queued before OK is clicked, because
    // the offer then blocks within that click. An ASSERT in here leaves only the lambda, not the
    // test.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<dlogProductionInfo*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->TextField("editShowTitle")->setText("From the menu");
        QTimer::singleShot(0, [&] {
            if (auto* o = dynamic_cast<dlogEmailPermission*>(QApplication::activeModalWidget())) {
                offer = true;
                o->close();
            }
        });
        d->pushDone()->click();
    });
    window->Menu_ShowProduction();
    // The flag is already set when the menu call returns, so the menu waited for the offer as well
    // as for the dialog.
    EXPECT_TRUE(offer);
    EXPECT_EQ(cell("SELECT ProductionTitle FROM ProductionInfo"), "From the menu");
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ProductionInfoTest, OKOnAnEmptyTableInsertsTheTextsAsTyped)
{
    dlogProductionInfo* d = open();
    type(d, "editShowTitle", "  My Show ");
    // "Tech Week" is not among the listed stages; the box takes free text, and the text is stored
    // rather than a list position.
    d->cmboPaperworkStage()->setEditText("Tech Week");
    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(cell("SELECT count(*) FROM ProductionInfo"), "1");
    EXPECT_EQ(cell("SELECT ProductionTitle || '|' || ProductionPaperworkStage FROM ProductionInfo"), "  My Show |Tech Week");
    // Three checks in one string: two untouched fields are stored as text and not null, and the
    // venue adds nothing because it is empty. A null venue would turn the whole result into null.
    EXPECT_EQ(cell("SELECT typeof(ProductionDirectorName) || typeof(ProductionLightingDesignerDisclaimerText) || "
                   "ProductionVenue FROM ProductionInfo"),
              "texttext");
    // coalesce returns its first value that is not null, so reaching 'all null' proves that both
    // logos and both dates are null.
    EXPECT_EQ(cell("SELECT coalesce(ProductionLogoImage, ProductionLightingDesignerLogoImage, ProductionPremiereDate, "
                   "ProductionPaperworkDate, 'all null') FROM ProductionInfo"),
              "all null");
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(ProductionInfoTest, AnImportedRowKeepsItsPlaceThroughTwoSaves)
{
    // The row holds only the import file name, so the title is null at first and has to load as an
    // empty field.
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('show.esf')");
    const QString row = cell("SELECT rowID FROM ProductionInfo");
    for (int i = 0; i < 2; ++i) {
        dlogProductionInfo* d = open();
        EXPECT_EQ(field(d, "editLastImportFile")->text(), "show.esf");
        EXPECT_EQ(field(d, "editShowTitle")->text(), i == 0 ? "" : "T0");
        type(d, "editShowTitle", QStringLiteral("T%1").arg(i));
        // Every completed OK asks again.
        EXPECT_TRUE(pressOK(d));
    }
    // One row, the same rowID and the second title "T1" together show that both saves updated the
    // row in place. Deleting and inserting, or adding a row, would spoil the count or could change
    // the rowID.
    EXPECT_EQ(cell("SELECT count(*) || '|' || rowID || '|' || ProductionTitle FROM ProductionInfo"), "1|" + row + "|T1");
}

// A write the show refuses is told; the dialog then closes as a completed OK:
// the show counts as changed and the e-mail offer follows.
TEST_F(ProductionInfoTest, AWriteTheShowRefusesIsToldAndTheDialogCloses)
{
    sql("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('stored')");
    // RAISE(ABORT) makes an UPDATE of this table fail with the text 'locked', which the prompt
    // then quotes on its second line. Reading is not affected, so the dialog still opens.
    sql("CREATE TRIGGER lockInfo BEFORE UPDATE ON ProductionInfo BEGIN SELECT RAISE(ABORT, 'locked'); END");
    QPointer<dlogProductionInfo> d = open();
    type(d, "editShowTitle", "edited");
    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(prompts.messages(), QStringList{"Error updating ProductionInfo database.\nlocked"});
    EXPECT_TRUE(window->ContentsChanged());
    // SQLite reports 1 here only outside a transaction, so the refused write has left none open on
    // the show's connection.
    EXPECT_EQ(sqlite3_get_autocommit(show().Handle()), 1);
    EXPECT_EQ(cell("SELECT ProductionTitle FROM ProductionInfo"), "stored");
}

// A column missing from the loaded row stops the save before anything is
// written: the dialog stays open with the edits, every OK saying the same. A
// new row naming that column is refused by the insert, which is told, and the
// dialog closes as a completed OK.
TEST_F(ProductionInfoTest, AColumnTheTableLacks)
{
    const QString nilObject = "NilObjectException Occured.\nDatabase field access error.";
    sql("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('Show B')");
    // The column goes before the dialog opens, so the loaded row lacks it and the save fails while
    // filling in fields, before SQL is run.
    sql("ALTER TABLE ProductionInfo DROP COLUMN ProductionProducerName");
    QPointer<dlogProductionInfo> d = open();
    type(d, "editShowVenue", "Venue X");
    // OK is pressed twice to show that a stopped save leaves the dialog able to try again, with
    // the same message and the same edits.
    for (int press = 0; press < 2; ++press) {
        prompts.clear();
        EXPECT_FALSE(pressOK(d));
        EXPECT_EQ(prompts.messages(), QStringList{nilObject});
        // The QPointer becomes null once the dialog is deleted, and pressOK runs deferred
        // deletions before it returns. A dialog that had closed would be caught here and not used.
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(field(d, "editShowVenue")->text(), "Venue X");
    }
    EXPECT_FALSE(window->ContentsChanged());
    EXPECT_EQ(sqlite3_get_autocommit(show().Handle()), 1);
    // The venue is still null, so coalesce is needed; without it the joined string would be null
    // and the title could not be compared.
    EXPECT_EQ(cell("SELECT ProductionTitle || '|' || coalesce(ProductionVenue, '') FROM ProductionInfo"), "Show B|");
    EXPECT_FALSE(offered([&] { d->pushCancel()->click(); }));

    // With the table empty the next OK inserts a new row instead of updating one, which takes it
    // down the other path.
    sql("DELETE FROM ProductionInfo");
    prompts.clear();
    d = open();
    type(d, "editShowTitle", "New");
    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(prompts.messages(), QStringList{"Error inserting into ProductionInfo database.\ntable ProductionInfo has no "
                                              "column named ProductionProducerName"});
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_EQ(cell("SELECT count(*) FROM ProductionInfo"), "0");
}

// A new row whose commit the show refuses: the commit tells the database's
// message alone and logs it; the dialog then closes as a completed OK.
TEST_F(ProductionInfoTest, AFailedCommitOfANewRowIsToldByTheCommit)
{
    sql("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
    // A deferred foreign key is checked at commit and not at the insert. The trigger below adds a
    // child pointing at parent 7, which does not exist, so the insert succeeds and only the commit
    // fails.
    sql("CREATE TABLE Child (parent INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TRIGGER orphan AFTER INSERT ON ProductionInfo BEGIN INSERT INTO Child VALUES (7); END");
    sql("PRAGMA foreign_keys = ON");
    DebugLog::Capture log;
    dlogProductionInfo* d = open();
    type(d, "editShowTitle", "Never stored");
    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(prompts.messages(), QStringList{"FOREIGN KEY constraint failed"});
    EXPECT_FALSE(log.lines().filter("Database Commit Error : FOREIGN KEY constraint failed").isEmpty())
        << log.lines().join('|').toStdString();
    EXPECT_TRUE(window->ContentsChanged());
    // A commit refused for a deferred key leaves SQLite's transaction open. Being back in
    // autocommit shows that it was rolled back, which is also why the count below is 0.
    EXPECT_EQ(sqlite3_get_autocommit(show().Handle()), 1);
    EXPECT_EQ(cell("SELECT count(*) FROM ProductionInfo"), "0");
    sql("PRAGMA foreign_keys = OFF");
}

TEST_F(ProductionInfoTest, NoShowOrNoTableOpensNothing)
{
    // Renaming the table makes the read fail with an SQL error, a different case from a table
    // without rows, which opens an empty dialog.
    sql("ALTER TABLE ProductionInfo RENAME TO Gone");
    EXPECT_EQ(dlogProductionInfo::ImplicitInstance(window), nullptr);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Error reading ProductionInfo database.\n"));
    // A failed opening must not keep the guard, because a held guard makes the show window refuse
    // to close.
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    // Through the menu as well.
    prompts.clear();
    window->Menu_ShowProduction();
    // Exactly one message: the menu adds none of its own to the one from the failed opening.
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // With no show at all.
    prompts.clear();
    window->close();
    settle();
    EXPECT_EQ(dlogProductionInfo::ImplicitInstance(), nullptr);
    EXPECT_EQ(prompts.messages(), QStringList{"Error reading ProductionInfo database.\nNo show document is open."});
}

TEST_F(ProductionInfoTest, TheDialogHoldsTheShowWhileItIsOpen)
{
    dlogProductionInfo* d = open();
    EXPECT_TRUE(ModalWorkGuard::IsHeld());
    // The show window stays: its close box is refused.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window);
    EXPECT_FALSE(offered([d] { d->pushCancel()->click(); }));
    // offered handles deferred deletions before it returns, so this looks at the guard after the
    // cancelled dialog is gone.
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
}

TEST_F(ProductionInfoTest, DatesAreStoredAsTypedAndShownWithoutZeros)
{
    dlogProductionInfo* d = open();
    type(d, "editPremiereDay", "07");
    type(d, "editPremiereMonth", "11");
    type(d, "editPremiereYear", "2024");
    type(d, "editPaperworkDay", "31");
    type(d, "editPaperworkMonth", "12");
    type(d, "editPaperworkYear", "2024");
    EXPECT_TRUE(pressOK(d));
    d = open();
    // The day typed as "07" comes back as "7", because the fields are filled from the stored date
    // and not from the typed text.
    EXPECT_EQ(dateFields(d, "editPremiere"), (QStringList{"7", "11", "2024"}));
    EXPECT_EQ(dateFields(d, "editPaperwork"), (QStringList{"31", "12", "2024"}));
    // An empty year drops the date.
    type(d, "editPremiereYear", "");
    EXPECT_TRUE(pressOK(d));
    // Day 7 and month 11 were still filled in; without a year the whole date becomes null, and OK
    // completes without complaint.
    EXPECT_EQ(cell("SELECT typeof(ProductionPremiereDate) FROM ProductionInfo"), "null");
    d = open();
    EXPECT_EQ(dateFields(d, "editPremiere"), (QStringList{"", "", ""}));
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, AFieldThatIsNoDateStopsTheSave)
{
    sql("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('stored')");
    const QString invalidCharacters = "Date field contains invalid characters.\nOnly numeric characters allowed.";
    // A digit mixed with a letter, and a lone space. The space counts as an invalid character and
    // not as an empty field, which would have dropped the date in silence.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"1a", "3", "2024"}, invalidCharacters},
        {{" ", "3", "2024"}, invalidCharacters},
    };
    QPointer<dlogProductionInfo> d = open();
    type(d, "editShowTitle", "changed");
    for (const auto& [date, message] : cases) {
        prompts.clear();
        type(d, "editPaperworkDay", date[0]);
        type(d, "editPaperworkMonth", date[1]);
        type(d, "editPaperworkYear", date[2]);
        EXPECT_FALSE(pressOK(d)) << date.join('/').toStdString();
        EXPECT_EQ(prompts.messages(), QStringList{message});
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        // The title was changed as well, yet the table keeps 'stored': a bad date stops the save
        // before a single column is written.
        EXPECT_EQ(cell("SELECT ProductionTitle FROM ProductionInfo"), "stored");
    }
    EXPECT_FALSE(window->ContentsChanged());
    // Mended, the next OK saves and asks; a day past the month's end runs on
    // into the next month, with nothing said.
    prompts.clear();
    type(d, "editPaperworkDay", "31");
    type(d, "editPaperworkMonth", "2");
    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(cell("SELECT ProductionTitle FROM ProductionInfo"), "changed");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    d = open();
    // February 2024 has 29 days, so the 31st runs two days over and becomes 2 March. The year 2024
    // is left from the last failed case.
    EXPECT_EQ(dateFields(d, "editPaperwork"), (QStringList{"2", "3", "2024"}));
    EXPECT_FALSE(offered([&] { d->close(); }));
}

TEST_F(ProductionInfoTest, TodayFillsOnlyThePaperworkDate)
{
    dlogProductionInfo* d = open();
    type(d, "editPaperworkDay", "1");
    d->bevlPaperworkToday()->click();
    // The fixture's clock gives 15 April 2025. The button replaces the "1" typed before and writes
    // the month without a leading zero.
    EXPECT_EQ(dateFields(d, "editPaperwork"), (QStringList{"15", "4", "2025"}));
    EXPECT_EQ(dateFields(d, "editPremiere"), (QStringList{"", "", ""}));
    // The button only fills the fields; the table stays empty until OK.
    EXPECT_EQ(cell("SELECT count(*) FROM ProductionInfo"), "0");
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, LogosAreFittedIntoTheirWells)
{
    dlogProductionInfo* d = open();
    setResolution(1);
    // Source size, then the size shown in the production well and in the designer well. The
    // smaller of the two side ratios sets the scale, small pictures are enlarged, and fractions
    // are dropped. For the designer well, which fits pictures into 97 x 77, a 300 x 400 source is
    // scaled by 77/400, giving 57.75 x 77 and so 57 x 77. A 1000 x 500 source is limited by the
    // width: 97 x 48.5 becomes 97 x 48.
    const std::vector<std::tuple<QSize, QSize, QSize>> cases = {
        {QSize(100, 100), QSize(252, 252), QSize(77, 77)},
        {QSize(300, 400), QSize(189, 252), QSize(57, 77)},
        {QSize(1000, 500), QSize(253, 126), QSize(97, 48)},
    };
    for (const auto& [size, production, designer] : cases) {
        dropPicture(d->imgeLogo(), picture(size.width(), size.height()));
        dropPicture(d->imgeLDLogo(), picture(size.width(), size.height()));
        EXPECT_EQ(d->imgeLogo()->image().size(), production);
        EXPECT_EQ(d->imgeLDLogo()->image().size(), designer);
    }
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, ChosenLogosFollowTheImageResolutionDroppedDesignerLogosDoNot)
{
    const QString path = file("logo.png", picture(400, 400));
    setResolution(3);
    dlogProductionInfo* d = open();
    // The answer is set before the click, because the file chooser is asked for within it.
    prompts.answerFile(path);
    d->bevlChooseLogo()->click();
    EXPECT_EQ(d->LogoPicture().size(), QSize(200, 200));
    dropFile(d->imgeLDLogo(), path);
    // The same file at the same resolution keeps its 400 x 400 here, since a dropped designer logo
    // skips the reduction that the production logo gets.
    EXPECT_EQ(d->LDLogoPicture().size(), QSize(400, 400));
    // The production logo dropped: stored at the resolution, shown whole.
    dropFile(d->imgeLogo(), path);
    EXPECT_EQ(d->LogoPicture().size(), QSize(200, 200));
    EXPECT_TRUE(pressOK(d));
    // What is stored has the size of LogoPicture, not of the smaller or larger copy fitted into
    // the well.
    EXPECT_EQ(QImage::fromData(storedLogo("ProductionLogoImage")).size(), QSize(200, 200));
    EXPECT_EQ(QImage::fromData(storedLogo("ProductionLightingDesignerLogoImage")).size(), QSize(400, 400));
    // An unknown resolution stores the picture as it is.
    setResolution(9);
    d = open();
    prompts.answerFile(path);
    d->bevlLDLogo()->click();
    EXPECT_EQ(d->LDLogoPicture().size(), QSize(400, 400));
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, ADragOfSeveralFilesIsReadByItsFirstItemOnly)
{
    setResolution(1);
    // The two pictures differ in size so that the result tells which file was read: 40 x 20 is the
    // first, 30 x 30 the second.
    const QString first = file("first.png", picture(40, 20));
    const QString second = file("second.png", picture(30, 30));
    const QString text = files.filePath("notes.txt");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("no picture");
    notes.close();
    dlogProductionInfo* d = open();
    for (ImageWell* well : {d->imgeLogo(), d->imgeLDLogo()}) {
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        EXPECT_EQ(well->AcceptedFile(&two), first);
        EXPECT_TRUE(drag(well, two));
        // A first item the well does not take refuses the drag, whatever follows it, and
        // so does a drag of text; the logo taken stays.
        QMimeData textFirst;
        // The second file is a good picture, so the refusal can only come from the text file in
        // front of it.
        textFirst.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(second)});
        EXPECT_FALSE(drag(well, textFirst));
        QMimeData words;
        words.setText(QStringLiteral("a logo"));
        EXPECT_FALSE(drag(well, words));
    }
    // Still the size of the first file, so neither of the refused drags replaced or cleared the
    // logo.
    EXPECT_EQ(d->LogoPicture().size(), QSize(40, 20));
    EXPECT_EQ(d->LDLogoPicture().size(), QSize(40, 20));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(offered([d] { d->close(); }));
}

// Every OK encodes each logo present afresh from its picture, one it did not
// touch too; a cleared one is the empty text.
TEST_F(ProductionInfoTest, EveryOKEncodesThePresentLogosAgain)
{
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture(64, 32, Qt::blue).save(&buffer, "PNG"));
    auto insert = show().Prepare("INSERT INTO ProductionInfo (ProductionLogoImage, ProductionLightingDesignerLogoImage) "
                                 "VALUES (?, ?)");
    // The PNG bytes are bound as parameters, so they reach both columns unchanged and the later
    // comparison starts from a known encoding.
    ASSERT_TRUE(insert && insert->SQLExecute({png, png}));
    dlogProductionInfo* d = open();
    EXPECT_EQ(d->LogoPicture().size(), QSize(64, 32));
    EXPECT_FALSE(d->imgeLDLogo()->image().isNull());
    // OK is pressed without touching either logo, so a change in the stored bytes comes from the
    // save alone.
    EXPECT_TRUE(pressOK(d));
    for (const char* column : {"ProductionLogoImage", "ProductionLightingDesignerLogoImage"}) {
        SCOPED_TRACE(column);
        const QByteArray stored = storedLogo(column);
        EXPECT_EQ(ListBoxGraphics::StringToPicture(stored).size(), QSize(64, 32));
        // FF D8 are the opening bytes of a JPEG, while a PNG starts with 89 50.
        EXPECT_TRUE(stored.startsWith("\xFF\xD8")) << "a JPEG, no longer the PNG first stored";
    }
    EXPECT_EQ(cell("SELECT typeof(ProductionLogoImage) FROM ProductionInfo"), "blob");
    d = open();
    d->bevlClearLogo()->click();
    EXPECT_TRUE(d->imgeLogo()->image().isNull());
    EXPECT_TRUE(pressOK(d));
    // "text0" is the type joined to the length: a cleared logo is stored as empty text. A null
    // would have made the whole expression null, so the two cases cannot be confused.
    EXPECT_EQ(cell("SELECT typeof(ProductionLogoImage) || length(ProductionLogoImage) FROM ProductionInfo"), "text0");
    // Clearing the production logo leaves the designer logo alone, and its size survives a second
    // encoding.
    EXPECT_EQ(ListBoxGraphics::StringToPicture(storedLogo("ProductionLightingDesignerLogoImage")).size(), QSize(64, 32));
    d = open();
    EXPECT_TRUE(d->LogoPicture().isNull());
    EXPECT_TRUE(d->imgeLogo()->image().isNull());
    EXPECT_FALSE(offered([d] { d->close(); }));
}

// A dropped or chosen file that gives no picture takes the logo away: the well
// is blanked and nothing is said.
TEST_F(ProductionInfoTest, AFileThatIsNoPictureLeavesNoLogo)
{
    setResolution(1);
    QFile bad(files.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture at all");
    bad.close();
    // Pairs a name with the way the bad file is brought in. The name goes into the trace, so a
    // failure tells which of the two it was.
    const std::vector<std::pair<const char*, std::function<void(dlogProductionInfo*)>>> roads = {
        {"dropped on the production logo", [&](dlogProductionInfo* d) { dropFile(d->imgeLogo(), bad.fileName()); }},
        {"chosen for the production logo",
         [&](dlogProductionInfo* d) {
             prompts.answerFile(bad.fileName());
             d->bevlChooseLogo()->click();
         }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        prompts.clear();
        dlogProductionInfo* d = open();
        // A good logo goes in first; otherwise an empty well afterwards would not show that the
        // bad file had removed it.
        dropPicture(d->imgeLogo(), picture(50, 50));
        ASSERT_FALSE(d->imgeLogo()->image().isNull());
        take(d);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
        EXPECT_TRUE(d->LogoPicture().isNull());
        EXPECT_TRUE(d->imgeLogo()->image().isNull());
        EXPECT_TRUE(pressOK(d));
        // The check is for no bytes at all, so it holds whether the column is null or empty text.
        EXPECT_TRUE(storedLogo("ProductionLogoImage").isEmpty());
    }
    // A chooser cancelled, or a file gone, changes nothing and says nothing.
    dlogProductionInfo* d = open();
    dropPicture(d->imgeLogo(), picture(50, 50));
    prompts.clear();
    // No file has been answered for this click, so the chooser comes back as cancelled.
    d->bevlChooseLogo()->click();
    prompts.answerFile(files.filePath("missing.png"));
    d->bevlChooseLogo()->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    // A path to a missing file keeps the logo, whereas a file that exists but cannot be read as a
    // picture takes it away.
    EXPECT_EQ(d->LogoPicture().size(), QSize(50, 50));
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, ANewLogoIsLaidOnWhiteBeforeItIsStored)
{
    setResolution(1);
    QImage clear(40, 40, QImage::Format_ARGB32);
    // A transparent picture with an opaque blue square from 10 to 29 in both directions, so pixel
    // (0, 0) tests the background and (20, 20) the content.
    clear.fill(Qt::transparent);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            clear.setPixel(x, y, qRgb(0, 0, 200));
    dlogProductionInfo* d = open();
    dropFile(d->imgeLogo(), file("clear.png", clear));
    EXPECT_TRUE(pressOK(d));
    const QImage stored = QImage::fromData(storedLogo("ProductionLogoImage"));
    ASSERT_EQ(stored.size(), QSize(40, 40));
    // JPEG is lossy, so the limits leave room: white may fall a little below 255, and the blue of
    // 200 need only stay above 150. Without the white underneath, the transparent corner could
    // come out dark.
    EXPECT_GT(qGray(stored.pixel(0, 0)), 245);
    EXPECT_GT(qBlue(stored.pixel(20, 20)), 150);
    // Shown again, the white is the well's own background.
    d = open();
    const QImage shown = d->imgeLogo()->image();
    // A JPEG holds no transparency, so the clear corner is made when the logo is loaded for
    // display and does not come from the stored bytes.
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_FALSE(offered([d] { d->close(); }));
}

TEST_F(ProductionInfoTest, TheTextDialogsHandBackTheirTextOnOKOnly)
{
    // The text area's own line breaks are what OK hands on, typed ones too.
    const QString text = QString::fromUtf8("ä\tb\r\nsecond line");
    const QString accepted = QString::fromUtf8("ä\tb\nsecond line\nthird");
    dlogProductionInfo* d = open();
    d->SetDisclaimerString(text);
    // The click returns with the text dialog still open, so the test can work on it directly and
    // needs no timer.
    d->bevlDisclaimer()->click();
    auto* disclaimer = d->findChild<dlogProductionLDDisclaimer*>();
    ASSERT_TRUE(disclaimer);
    EXPECT_EQ(disclaimer->windowTitle(), "Disclaimer Text");
    EXPECT_EQ(disclaimer->size(), QSize(766, 296));
    EXPECT_EQ(disclaimer->pushOK()->x(), 574);
    EXPECT_EQ(disclaimer->pushCancel()->x(), 666);
    EXPECT_TRUE(CaptionsFit(disclaimer));
    // QPlainTextEdit gives back its lines joined by a plain newline, so the CRLF put in has
    // already become one character before OK is pressed.
    EXPECT_EQ(disclaimer->editDisclaimerText()->toPlainText(), QString::fromUtf8("ä\tb\nsecond line"));
    // Setting the text leaves the cursor at the start; without this move the new line would be
    // typed in front of the first.
    disclaimer->editDisclaimerText()->moveCursor(QTextCursor::End);
    QTest::keyClick(disclaimer->editDisclaimerText(), Qt::Key_Return);
    QTest::keyClicks(disclaimer->editDisclaimerText(), "third");
    disclaimer->pushOK()->click();
    EXPECT_EQ(d->DisclaimerString(), accepted);

    // Cancel, Escape and the close box keep the text from before.
    const std::vector<std::function<void(dlogProductionLDDisclaimer*)>> endings = {
        [](dlogProductionLDDisclaimer* t) { t->pushCancel()->click(); },
        [](dlogProductionLDDisclaimer* t) { QTest::keyClick(t->editDisclaimerText(), Qt::Key_Escape); },
        [](dlogProductionLDDisclaimer* t) { t->close(); },
    };
    for (const auto& end : endings) {
        // Lets the finished text dialog be deleted first, so that the click opens a new one loaded
        // from the kept text.
        settle();
        d->bevlDisclaimer()->click();
        // The click has already opened the dialog, and this call fetches that same one.
        auto* again = dlogProductionLDDisclaimer::ImplicitInstance(d);
        EXPECT_EQ(again->editDisclaimerText()->toPlainText(), accepted);
        again->editDisclaimerText()->setPlainText("thrown away");
        end(again);
        EXPECT_EQ(d->DisclaimerString(), accepted);
    }
    settle();
    d->bevlCopyright()->click();
    auto* copyright = d->findChild<dlogProductionLDCopyright*>();
    ASSERT_TRUE(copyright);
    EXPECT_EQ(copyright->windowTitle(), "Copyright Text");
    copyright->editCopyrightText()->setPlainText("(c) LD\n\tall rights");
    copyright->pushOK()->click();
    EXPECT_EQ(d->CopyrightString(), "(c) LD\n\tall rights");

    EXPECT_TRUE(pressOK(d));
    EXPECT_EQ(cell("SELECT ProductionLightingDesignerDisclaimerText FROM ProductionInfo"), accepted);
    d = open();
    EXPECT_EQ(d->DisclaimerString(), accepted);
    EXPECT_EQ(d->CopyrightString(), "(c) LD\n\tall rights");
    // An accepted text dropped with the dialog's Cancel reaches nothing.
    d->bevlDisclaimer()->click();
    auto* last = dlogProductionLDDisclaimer::ImplicitInstance(d);
    last->editDisclaimerText()->setPlainText("never stored");
    // OK in the text dialog only hands the text to the production dialog. The Cancel that follows
    // drops it there, so the table still holds the earlier text.
    last->pushOK()->click();
    EXPECT_FALSE(offered([d] { d->pushCancel()->click(); }));
    EXPECT_EQ(cell("SELECT ProductionLightingDesignerDisclaimerText FROM ProductionInfo"), accepted);
}

TEST_F(ProductionInfoTest, TheOfferPreparesTheMailFromWhatWasStored)
{
    dlogProductionInfo* d = open();
    type(d, "editShowTitle", "x&attach=../../secret");
    EXPECT_TRUE(pressOK(d, Offer::Email));
    ASSERT_EQ(opened.size(), 1);
    // The encoded form is compared because a decoded one would show %26 as a plain ampersand and
    // hide the difference this test is about.
    const QString url = QString::fromLatin1(opened.first().toEncoded());
    EXPECT_TRUE(url.startsWith("mailto:marketing%40example.invalid,support%40example.invalid?subject=Orvane%20Production%20"
                               "Information&body=Production%20Title%20%3A%20x%26attach%3D..%2F..%2Fsecret%0D%0A"))
        << url.toStdString();
    EXPECT_FALSE(url.contains("&attach")) << url.toStdString();
    // "Do Not Email" prepares nothing.
    d = open();
    EXPECT_TRUE(pressOK(d));
    // Still the one link from the first OK, so the second, answered with "Do Not Email", added
    // none.
    EXPECT_EQ(opened.size(), 1);
}

} // namespace
