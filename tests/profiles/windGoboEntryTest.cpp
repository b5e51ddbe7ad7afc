/*
 * Exercises the window that adds a gobo or colour to the library or edits a stored one, from
 * opening it to the stored row. Pictures reach the window by drop, file prompt or colour prompt,
 * and Done stores the entry as one undoable command. The fixture is also the current document, and
 * records each call to update the show's copy of a gobo. The tests compare the library table, the
 * gobo pane, the undo history and those recorded calls, also when the library refuses the write.
 * The last ones cover dragging the picture out as a file.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/controls/ListBoxGraphics.h"
#include "platform/widgets/DragData.h"
#include "platform/widgets/ImageWell.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/gobos/windGoboEntry.h"
#include "records/profiles/CGobo.h"
#include "support/CaptionFit.h"
#include "support/PlatformDrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

struct GoboEntry : LibraryExchangeFixture, IWheelLoadDocument {
    using LibraryExchangeFixture::dir;
    using LibraryExchangeFixture::prompts;
    cntWheelLoad view;
    QStringList shownErrors;
    std::unique_ptr<ScopedPrompts> scoped;

    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        IWheelLoadDocument::SetCurrent(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
        scoped = std::make_unique<ScopedPrompts>(prompts);
    }
    void TearDown() override
    {
        scoped.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandHistory::ClearCommandHistory();
        // The presenter writes to this fixture's list, so it must not outlast the fixture.
        CommandHistory::SetErrorPresenter({});
        IWheelLoadDocument::SetCurrent(nullptr);
        LibraryExchangeFixture::TearDown();
    }
    cntWheelLoad* viewWheelLoad() const override { return const_cast<cntWheelLoad*>(&view); }
    // Notes the call as manufacturer, slash, reference, for example "A/R1". The show itself is
    // left untouched, so the tests can count the requests.
    void UpdateGoboInShowDB(const QString& m, const QString& r) override { updated << m + "/" + r; }
    QStringList updated; // the show copies brought up to date

    // A picture file of that size in the test folder.
    QString pictureFile(int w, int h, const char* format = "PNG")
    {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        // The size and format make the name, for example pic_400x100.png, so a second call for the
        // same picture writes over the first.
        const QString path = dir.filePath(QStringLiteral("pic_%1x%2.%3").arg(w).arg(h).arg(QString(format).toLower()));
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    // Calls the window's drop handler directly with a single local file URL, as a file manager
    // would supply, so no pointer movement is needed.
    static void dropFile(windGoboEntry& w, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        w.imgeGobo_DropObject(&data);
    }
    // Saved directly and not through a command, so the history stays empty. The time stamp of 100
    // is low enough that a later one is seen to be newer, and Size7 holds a mark that an edit has
    // to leave alone.
    std::shared_ptr<CGobo> storedGobo()
    {
        auto gobo = std::make_shared<CGobo>(library, "GoboLib");
        gobo->Title = "Stored";
        gobo->Manufacturer = "A";
        gobo->Reference1 = "R1";
        gobo->Size7 = "kept";
        gobo->TimeStamp = 100;
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        gobo->Image = FwPicture::fromBytes(ListBoxGraphics::PictureToString(picture));
        gobo->Save();
        EXPECT_FALSE(gobo->Error());
        return gobo;
    }
    // The stored picture's size of the only or named gobo.
    QSize storedSize(const QString& uuid)
    {
        auto rs = library->SQLSelect("SELECT Image FROM GoboLib WHERE UUID = '" + uuid + "'");
        // Without a row the answer is an invalid size, which equals none of the sizes the tests
        // expect.
        if (!rs || rs->AfterLastRow())
            return {};
        return ListBoxGraphics::StringToPicture(rs->IdxField(1)->BlobValue()).size();
    }
    // Relies on the library holding exactly one gobo, so callers start with an empty table.
    QString onlyUUID() { return value(*library, "SELECT UUID FROM GoboLib"); }
};

TEST_F(GoboEntry, OpensEmptyWithTheSizeListsAndTheLibrarysManufacturers)
{
    addLibraryGobo({"G1", "Rosco", {"1"}, 1});
    addLibraryGobo({"G2", "Rosco", {"2"}, 1});
    addLibraryGobo({"G3", "rosco", {"3"}, 1});
    QPointer<windGoboEntry> w = new windGoboEntry;
    w->AddGobo();
    EXPECT_EQ(w->windowTitle(), "Add Gobo/Colour");
    EXPECT_EQ(w->size(), QSize(555, 627));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w->pushDone->text(), "Add");
    EXPECT_TRUE(w->pushDone->isDefault());
    // Three gobos make two entries, so a repeated manufacturer does not get an entry of its own.
    EXPECT_EQ(w->cmboManufacturer->count(), 2);
    EXPECT_TRUE(w->cmboManufacturer->currentText().isEmpty());
    for (QComboBox* box : w->cmboSize) {
        ASSERT_EQ(box->count(), 14);
        // Items count from 0, so this is the twelfth of the 14 sizes. The inch mark has to survive
        // in the text.
        EXPECT_EQ(box->itemText(11), "VL3000 Colour (2.039\")");
        EXPECT_TRUE(box->currentText().isEmpty());
        // Typing a size is not completed from the list, while typing a manufacturer is.
        EXPECT_EQ(box->completer(), nullptr);
    }
    EXPECT_TRUE(w->cmboManufacturer->completer());
    EXPECT_FALSE(w->imgeGobo->HasImage());
    EXPECT_TRUE(w->textTimeStamp->text().isEmpty());
    EXPECT_TRUE(CaptionsFit(w));
    w->pushCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(libraryGobos().size(), 3);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
}

TEST_F(GoboEntry, AddStoresTheEntryAndThePictureAtTheChosenSize)
{
    struct Case {
        const char* what;
        bool sourceResolution;
        bool chooseFile; // else dropped
        QSize stored;
    };
    // The 400 x 100 picture is scaled to the well's width of 182, a factor of 0.455. The height of
    // 45.5 ends up as 45. With source resolution ticked, the stored picture keeps its full 400 x
    // 100.
    const Case cases[] = {
        {"dropped, fitted to the well", false, false, {182, 45}},
        {"chosen, fitted to the well", false, true, {182, 45}},
        {"dropped, source resolution", true, false, {400, 100}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        QPointer<windGoboEntry> w = new windGoboEntry;
        w->AddGobo();
        w->editTitle->setText(" Dots ");
        w->cmboManufacturer->setEditText("New Maker");
        w->cmboSize[0]->setEditText("Not listed");
        w->editReference[0]->setText("77");
        w->chbxImportSourceResolution->setChecked(c.sourceResolution);
        if (c.chooseFile) {
            // The answer is queued before the click, because the file prompt is asked and answered
            // within it.
            prompts.answerFile(pictureFile(400, 100));
            w->bevlChoose->click();
        } else {
            dropFile(*w, pictureFile(400, 100));
        }
        // The well shows the fitted picture in all three cases. Source resolution changes what is
        // stored, not what is shown.
        EXPECT_EQ(w->imgeGobo->image().size(), QSize(182, 45)) << c.what;
        w->pushDone->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << c.what;
        const QString uuid = onlyUUID();
        EXPECT_EQ(storedSize(uuid), c.stored) << c.what;
        // The title keeps its blanks, and a manufacturer or size that is on no list is taken as
        // typed.
        EXPECT_EQ(value(*library, "SELECT Title || '|' || Manufacturer || '|' || Size1 || '|' || Reference1 || '|' || "
                                  "IsAColour FROM GoboLib"),
                  " Dots |New Maker|Not listed|77|0")
            << c.what;
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Gobo");
        // The pane's catalogue popup takes the new maker.
        EXPECT_EQ(view.viewGoboLibrary()->popmLibrary->currentText(), "New Maker");
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(GoboEntry, EditStoresWhatChanged)
{
    struct Case {
        const char* what;
        std::function<void(GoboEntry&, windGoboEntry&)> act;
        // An invalid size means that no new picture is expected. A cleared picture has no size
        // either, hence the separate flag below.
        QSize stored; // empty: the stored bytes stay as they were
        bool colour;
        bool cleared = false; // the stored picture is gone
    };
    // An edit fits a new picture into 200 x 200, not into the well's 182: 400 x 100 is halved to
    // 200 x 50. Ticking source resolution without a new picture must not touch the stored bytes,
    // as there is no source to take again.
    const Case cases[] = {
        {"nothing changed", [](GoboEntry&, windGoboEntry&) {}, {}, false},
        {"source resolution ticked alone",
         [](GoboEntry&, windGoboEntry& w) { w.chbxImportSourceResolution->setChecked(true); },
         {},
         false},
        {"new picture, fitted into 200 x 200",
         [](GoboEntry& t, windGoboEntry& w) { dropFile(w, t.pictureFile(400, 100)); },
         {200, 50},
         false},
        {"new picture, source resolution",
         [](GoboEntry& t, windGoboEntry& w) {
             w.chbxImportSourceResolution->setChecked(true);
             dropFile(w, t.pictureFile(400, 100));
         },
         {400, 100},
         false},
        {"colour confirmed",
         [](GoboEntry& t, windGoboEntry& w) {
             // An unanswered colour prompt counts as cancelled, so the answer has to be waiting
             // before the click.
             t.prompts.answerColor(QColor(10, 200, 30));
             w.bevlColour->click();
         },
         {200, 200},
         true},
        {"a text file named .png",
         [](GoboEntry& t, windGoboEntry& w) {
             // The name promises a picture but the content is plain text. The same file goes in by
             // drop and then by the file prompt, and neither may replace the stored picture.
             const QString path = t.dir.filePath("not a picture.png");
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("just text");
             f.close();
             dropFile(w, path);
             t.prompts.answerFile(path);
             w.bevlChoose->click();
         },
         {},
         false},
        {"picture cleared",
         [](GoboEntry&, windGoboEntry& w) { QTest::mouseClick(w.bevlClear, Qt::LeftButton); },
         {},
         false,
         true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        CommandHistory::ClearCommandHistory();
        auto gobo = storedGobo();
        // Hex turns the blob into text, so that before and after can be compared byte for byte.
        const QString image = "SELECT hex(Image) FROM GoboLib";
        const QString before = value(*library, image);
        QPointer<windGoboEntry> w = new windGoboEntry;
        // The window gets a record loaded afresh, so its changes do not show in the object kept
        // here for the UUID.
        w->EditGobo(std::make_shared<CGobo>(gobo->GetUUID(), library, "GoboLib"));
        EXPECT_EQ(w->pushDone->text(), "Update");
        EXPECT_EQ(w->windowTitle(), "Add Gobo/Colour");
        EXPECT_TRUE(w->textTimeStamp->text().startsWith("Time Stamp : "));
        c.act(*this, *w);
        // The flag tells the store whether a new picture came in. Neither the lone tick nor the
        // unreadable file may set it.
        if (!c.stored.isValid() && !c.cleared) {
            EXPECT_FALSE(w->mPhotoChanged) << c.what;
        }
        if (c.cleared) {
            EXPECT_FALSE(w->imgeGobo->HasImage()) << c.what;
        }
        updated.clear();
        // Update makes a step, a new time stamp and a request to the show even when nothing was
        // changed.
        w->pushDone->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << c.what;
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Gobo") << c.what;
        // The request names the manufacturer and reference, and comes exactly once for each edit.
        EXPECT_EQ(updated, QStringList{"A/R1"}) << c.what;
        if (c.cleared) {
            EXPECT_EQ(value(*library, image), "") << c.what;
        } else if (c.stored.isValid()) {
            EXPECT_EQ(storedSize(gobo->GetUUID()), c.stored) << c.what;
        } else {
            EXPECT_EQ(value(*library, image), before) << c.what;
        }
        EXPECT_GT(value(*library, "SELECT TimeStamp FROM GoboLib").toDouble(), 100) << c.what;
        // Three flags and Size7 run together: "111kept" after a colour, which sets all three, and
        // "000kept" otherwise. The mark at the end shows that Size7 was carried through.
        EXPECT_EQ(value(*library, "SELECT IsAColour || IsFullField || IsSquare || Size7 FROM GoboLib"),
                  c.colour ? "111kept" : "000kept")
            << c.what;
        // Undo has to bring back the original bytes, also after the picture was replaced or
        // cleared. The second undo shows that the step can be taken back again after a redo.
        CommandHistory::UndoCommand();
        EXPECT_EQ(value(*library, image), before) << c.what;
        CommandHistory::RedoCommand();
        CommandHistory::UndoCommand();
        EXPECT_EQ(updated, QStringList{"A/R1"}) << c.what << ": undo and redo leave the show's copy alone";
    }
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(GoboEntry, AColourOnAnAddIsStoredAsTheWellShowsIt)
{
    QPointer<windGoboEntry> w = new windGoboEntry;
    w->AddGobo();
    // No answer is queued, so this prompt is cancelled. It still counts as the first of the three
    // prompts recorded below.
    w->bevlColour->click(); // cancelled: nothing changes
    EXPECT_FALSE(w->mPhotoChanged);
    prompts.answerColor(QColor(200, 0, 0, 128));
    w->bevlColour->click();
    w->bevlColour->click(); // opens on the colour now shown
    const auto asked = prompts.colorsAsked();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].title, "Select a Colour");
    EXPECT_TRUE(asked[0].showAlpha);
    EXPECT_EQ(asked[0].initial, QColor(Qt::white));
    // The third prompt opens on the red chosen in the second. QColor::rgb() leaves the alpha out,
    // so only red, green and blue are compared here.
    EXPECT_EQ(asked[2].initial.rgb(), QColor(200, 0, 0).rgb());
    EXPECT_EQ(w->mGoboImage.size(), QSize(200, 200));
    // Choosing a colour ticks both boxes by itself, which the test never does.
    EXPECT_TRUE(w->chbxFullField->isChecked() && w->chbxSquareImage->isChecked());
    w->pushDone->click();
    // The colour is made as a 200 x 200 picture, but an add stores it fitted to the well, here 182
    // x 182. The edit test gets the full 200 x 200.
    EXPECT_EQ(storedSize(onlyUUID()), QSize(182, 182));
    EXPECT_EQ(value(*library, "SELECT IsAColour FROM GoboLib"), "1");
}

// The refusal, by a trigger or by another program's read of the library file,
// is shown in the command error dialog and the window stays open with the
// entry. The pane shows what the library holds: its list keeps the stored
// gobo, and its catalogue popup does not take the catalogue that was never
// stored. Once the library is free, Done stores the same entry once, as the
// one step that Undo and Redo take back and forth.
TEST_F(GoboEntry, ARefusedStoreIsShownTheWindowKeepsTheEntryAndThePaneKeepsWhatTheLibraryHolds)
{
    struct Case {
        const char* what;
        bool edit;     // else an add
        bool heldRead; // else a trigger refuses the write
    };
    const Case cases[] = {
        {"add, trigger", false, false},
        {"add, held read", false, true},
        {"edit, trigger", true, false},
        {"edit, held read", true, true},
    };
    cntGoboLibrary* pane = view.viewGoboLibrary();
    // Reads the popup at the time of the call, so the same helper serves before and after the
    // refusal.
    auto catalogues = [pane] {
        QStringList out;
        for (int i = 0; i < pane->popmLibrary->count(); ++i)
            out << pane->popmLibrary->itemText(i);
        return out;
    };
    // Column 2 of the pane's list holds the title, and only the rows now listed are returned.
    auto titles = [pane] {
        QStringList out;
        for (int64_t r = 0; r < pane->listLibrary->ListCount(); ++r)
            out << pane->listLibrary->Cell(r, 2);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(library->SQLExecute("DELETE FROM GoboLib"));
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        updated.clear();
        auto gobo = storedGobo(); // "Stored" of catalogue "A"
        // The previous pass left the pane on "Maker". Loading it again puts it on "A", the only
        // catalogue now stored.
        pane->InitView();
        ASSERT_EQ(catalogues(), QStringList{"A"});
        const QStringList before = libraryGobos();
        QPointer<windGoboEntry> w = new windGoboEntry;
        if (c.edit)
            w->EditGobo(std::make_shared<CGobo>(gobo->GetUUID(), library, "GoboLib"));
        else
            w->AddGobo();
        // Title and manufacturer both change, so a pane that followed the entry and not the
        // library would show it in the list and in the popup.
        w->editTitle->setText("Kept");
        w->cmboManufacturer->setEditText("Maker");
        {
            // The read lives as long as this block, which frees the library before the second try.
            std::unique_ptr<HeldRead> read;
            if (c.heldRead) {
                read = std::make_unique<HeldRead>(*library);
            } else {
                // The trigger fires on the statement the case will run: an update for an edit, an
                // insert for an add. Its text differs from SQLite's "database is locked", so the
                // message shows which refusal was met.
                ASSERT_TRUE(library->SQLExecute(QString("CREATE TRIGGER refuse BEFORE %1 ON GoboLib BEGIN SELECT "
                                                        "RAISE(ABORT, 'library is locked'); END")
                                                    .arg(c.edit ? "UPDATE" : "INSERT")));
            }
            w->pushDone->click();
            if (!c.heldRead) {
                ASSERT_TRUE(library->SQLExecute("DROP TRIGGER refuse"));
            }
        }
        // A window that had closed on the refusal would be destroyed here, so the next check
        // proves that it stayed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(w.isNull());
        EXPECT_EQ(w->editTitle->text(), "Kept");
        EXPECT_EQ(w->cmboManufacturer->currentText(), "Maker");
        ASSERT_EQ(shownErrors.size(), 1);
        EXPECT_TRUE(shownErrors[0].contains(c.heldRead ? "database is locked" : "library is locked"))
            << shownErrors[0].toStdString();
        EXPECT_EQ(libraryGobos(), before);
        EXPECT_FALSE(CommandHistory::CanUndo());
        // The show's copy may not be changed for an edit that the library did not take.
        EXPECT_TRUE(updated.isEmpty()) << updated.join("|").toStdString();
        EXPECT_EQ(catalogues(), QStringList{"A"});
        EXPECT_EQ(pane->popmLibrary->currentText(), "A");
        EXPECT_EQ(titles(), QStringList{"Stored"});

        // The library is free again: Done stores the entry once, and the pane follows it.
        shownErrors.clear();
        w->pushDone->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
        EXPECT_EQ(value(*library, "SELECT count(*) FROM GoboLib WHERE Title = 'Kept' AND Manufacturer = 'Maker'"), "1");
        // An edit rewrites the stored gobo and leaves one row. An add leaves "Stored" in place
        // beside the new one, which makes two.
        EXPECT_EQ(value(*library, "SELECT count(*) FROM GoboLib"), c.edit ? "1" : "2");
        // Only an edit asks the show to update its copy. The request uses the new manufacturer
        // with the old reference: "Maker/R1".
        EXPECT_EQ(updated, c.edit ? QStringList{"Maker/R1"} : QStringList{});
        EXPECT_TRUE(catalogues().contains("Maker"));
        EXPECT_EQ(pane->popmLibrary->currentText(), "Maker");
        // The pane has moved to "Maker", whose only gobo is the new entry, so "Stored" is not
        // listed even where an add left it in the library.
        EXPECT_EQ(titles(), QStringList{"Kept"});
        const QStringList stored = libraryGobos();
        CommandHistory::UndoCommand();
        // One undo returns the rows to their state before the window opened, and no further step
        // may remain under it.
        EXPECT_EQ(libraryGobos(), before);
        EXPECT_FALSE(CommandHistory::CanUndo()) << "the refused try left a step behind";
        CommandHistory::RedoCommand();
        EXPECT_EQ(libraryGobos(), stored);
    }
}

// A picture file is taken in whatever its size on disk; only the decoded picture
// is bounded.
TEST_F(GoboEntry, APictureFileLargerThanSixtyFourMegabytesIsTakenIn)
{
    // A JPEG marks its own end, so bytes added behind the picture leave it readable.
    const QString path = pictureFile(40, 30, "JPG");
    {
        // The block closes the file, and with it writes out the padding, before the window reads
        // it. The added 65 MiB alone pass the 64 MiB in the test's name.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Bytes after the picture's end, which the decoder never reads.
        ASSERT_EQ(f.write(QByteArray(65 * 1024 * 1024, '\0')), 65 * 1024 * 1024);
    }
    QPointer<windGoboEntry> w = new windGoboEntry;
    w->AddGobo();
    dropFile(*w, path);
    EXPECT_TRUE(w->mPhotoChanged);
    // The picture is smaller than the space it may fill and keeps its 40 x 30; it is not enlarged.
    EXPECT_EQ(w->mGoboImage.size(), QSize(40, 30));
    EXPECT_TRUE(w->imgeGobo->HasImage());
    w->close();
}

TEST_F(GoboEntry, DragOutWritesInsideThePrivateFolder)
{
    QPointer<windGoboEntry> w = new windGoboEntry;
    w->AddGobo();
    EXPECT_TRUE(w->imgeGobo_MouseDown(false).isEmpty()); // no picture: no file
    dropFile(*w, pictureFile(40, 40));
    // The expected name is manufacturer, hyphen, title. "../x" becomes "-..x": without its slash
    // it cannot climb out of the folder. With both fields empty the hyphen alone remains, so there
    // is still a file name.
    struct Name {
        QString manufacturer, title, file;
    };
    // Only "/" and NUL, which no file name here can hold, are left out.
    for (const Name& n : {Name{"", "../x", "-..x"}, Name{"", "", "-"}, Name{"A/B", "T\x01itle", "AB-T\x01itle"},
                          Name{"a\\b..", QString("T") + QChar(0) + "x", "a\\b..-Tx"}}) {
        w->cmboManufacturer->setEditText(n.manufacturer);
        w->editTitle->setText(n.title);
        const QString path = w->imgeGobo_MouseDown(false);
        // Compares the folder itself, since a slash left in the name would put the file into
        // another one.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
        EXPECT_EQ(QFileInfo(path).fileName(), n.file);
        // The file name has no suffix, so the format is given to the reader explicitly.
        EXPECT_EQ(QImage(path, "JPG").size(), QSize(40, 40));
    }
    w->close();
}

// A press on the picture starts the platform's drag of the gobo's picture and of
// the file written for it, which another program takes; a well with no picture
// starts none.
TEST_F(GoboEntry, APressOnThePictureDragsItOutAsAPictureAndItsFile)
{
    QPointer<windGoboEntry> w = new windGoboEntry;
    w->AddGobo();
    // Found by object name so that real mouse events reach the well, where the previous test calls
    // the handler itself.
    auto* well = w->findChild<ImageWell*>(QStringLiteral("imgeGobo"));
    ASSERT_TRUE(well);
    QTest::mousePress(well, Qt::LeftButton, {}, well->rect().center());
    QTest::mouseRelease(well, Qt::LeftButton, {}, well->rect().center());
    // With an empty well the press must leave no drag to collect.
    EXPECT_EQ(PlatformDrag::TakeStartedDrag(w), nullptr);
    dropFile(*w, pictureFile(40, 30));
    w->cmboManufacturer->setEditText(QStringLiteral("Maker"));
    w->editTitle->setText(QStringLiteral("Dots"));
    QTest::mousePress(well, Qt::LeftButton, {}, well->rect().center());
    // Collected between press and release, as the press alone has to start the drag.
    const std::unique_ptr<QMimeData> dragged = PlatformDrag::TakeStartedDrag(w);
    QTest::mouseRelease(well, Qt::LeftButton, {}, well->rect().center());
    ASSERT_TRUE(dragged);
    // The drag offers the picture twice, as image data and as a file URL, and both have to carry
    // the full 40 x 30.
    EXPECT_EQ(qvariant_cast<QImage>(dragged->imageData()).size(), QSize(40, 30));
    ASSERT_EQ(dragged->urls().size(), 1);
    const QFileInfo file(dragged->urls().first().toLocalFile());
    EXPECT_EQ(file.fileName(), QStringLiteral("Maker-Dots"));
    EXPECT_EQ(file.absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
    EXPECT_EQ(QImage(file.absoluteFilePath(), "JPG").size(), QSize(40, 30));
    w->close();
}

} // namespace
