/*
 * Drives the photo export dialog from its two lists, the cue photos of a chosen sequence and the
 * preset photos, down to the files on disk. The fixture saves records with up to four photos in a
 * show of its own and lets scripted prompts answer the folder and message boxes. An export needs a
 * fixed order: save the records, build the dialog, choose a sequence or the preset mode so that
 * the list fills, tick rows, queue a folder, then export. Outcomes are read from the list's cells,
 * the dialog's result, the recorded prompts and the folder's contents.
 */
#include "common/listsheet/ListBoxAltRows.h"
#include "db/TestShowDocument.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/progress/dlogGenericProgress.h"
#include "photos/export/dlogExportPhotos.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray jpeg(int w, int h) { return SolidJpeg(Qt::darkCyan, QSize(w, h)); }

// The stored photo decoded and encoded again as a JPEG at quality 100.
QByteArray reencoded(const QByteArray& stored)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named outright, because a buffer has no file suffix from which the writer
    // could tell it.
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(100);
    // Decoding goes through ListBoxGraphics::StringToPicture. Tests compare the result byte by
    // byte with exported files, so another decoder or quality here would make them fail.
    EXPECT_TRUE(writer.write(ListBoxGraphics::StringToPicture(stored)));
    return bytes;
}

// A file that cannot be opened is reported as a failure and gives an empty array; the calling test
// goes on.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

struct ExportPhotos : ::testing::Test {
    TestShowDocument show;
    ScriptedPrompts prompts;
    // Declared after prompts because it refers to it; members are destroyed in reverse order, so
    // the scope ends while prompts still exists.
    ScopedPrompts scope{prompts};
    QTemporaryDir folder;

    // The sequences become the popup's entries whether or not the show has cues for them. Records
    // must be saved before a sequence is chosen, not before this call.
    std::unique_ptr<dlogExportPhotos> dialog(const QStringList& sequences = {"1", "10"})
    {
        auto d = std::make_unique<dlogExportPhotos>(dlogExportPhotos::Context{show.db, sequences});
        d->BuildSequencePopup();
        return d;
    }
    // The photos are keyed by slot, 1 to 4. The numeric value is passed beside the text because it
    // is stored as its own field and is not worked out here. The returned UUID is what the list
    // holds in column 3.
    QString cue(const QString& seq, const QString& number, double numeric, const QString& part,
                const std::map<int, QByteArray>& photos)
    {
        CCueList_CueInfo c(show.db, CCueList_CueInfo::kTableName);
        c.SequenceID = seq;
        c.CueNumber = number;
        c.CueNumberAsNumeric = numeric;
        c.Part = part;
        for (const auto& [slot, bytes] : photos) {
            // A key other than 1, 2 or 3 ends up in slot 4, so a mistyped slot is not reported.
            FwPicture& p = slot == 1 ? c.Image1 : slot == 2 ? c.Image2 : slot == 3 ? c.Image3 : c.Image4;
            p = FwPicture::fromBytes(bytes);
        }
        c.Save();
        return c.UUID;
    }
    // A true channel flag makes the record an entry for one channel or fixture of the preset. The
    // two numbers show up in labels and file names for such entries only.
    QString preset(const QString& type, const QString& id, double numeric, bool channel, int64_t ch, int64_t fix,
                   const std::map<int, QByteArray>& photos)
    {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.PresetType = type;
        e.PresetID = id;
        e.PresetIDAsNumeric = numeric;
        e.IsChannelEntry = channel;
        e.ChannelNumber = ch;
        e.FixtureNumber = fix;
        for (const auto& [slot, bytes] : photos) {
            FwPicture& p = slot == 1 ? e.Image1 : slot == 2 ? e.Image2 : slot == 3 ? e.Image3 : e.Image4;
            p = FwPicture::fromBytes(bytes);
        }
        e.Save();
        return e.UUID;
    }
    // Column 1 holds the label. The tests also read the tick box in column 0, the thumbnail as the
    // tag of column 2, the record's UUID in column 3 and the slot number in column 4.
    static QStringList labels(const dlogExportPhotos& d)
    {
        QStringList out;
        for (int64_t i = 0; i < d.listImages()->ListCount(); ++i)
            out << d.listImages()->Cell(i, 1);
        return out;
    }
    // Sets the cells without clicking, so no row has to be in view or selected.
    static void tickAll(dlogExportPhotos& d)
    {
        for (int64_t i = 0; i < d.listImages()->ListCount(); ++i)
            d.listImages()->CellCheck(i, 0, true);
    }
    // Counts plain files only, in name order, so expected lists have to be sorted the same way.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    // Picks the sequence from the popup with the arrow keys, as the user may.
    void chooseSequence(dlogExportPhotos& d, const QString& seq)
    {
        QComboBox* popup = d.popmSequence();
        const int wanted = popup->findText(seq);
        // A failure here returns from this helper only; the calling test carries on with the
        // sequence it had.
        ASSERT_GE(wanted, 0) << seq.toStdString();
        // The keys only go downwards, so a sequence at or above the current one is reached by
        // starting again from no choice. From index 1 to index 0 that is a reset to -1 and one key
        // press.
        if (popup->currentIndex() >= wanted)
            popup->setCurrentIndex(-1);
        // Each key moves one entry, so sequences on the way are chosen in passing: reaching "10"
        // at index 1 from no choice goes through "1" first.
        while (popup->currentIndex() < wanted)
            QTest::keyClick(popup, Qt::Key_Down);
    }
};

TEST_F(ExportPhotos, OpensInCueModeWithTheSequencesAndNoneChosen)
{
    auto d = dialog({"2", "1", "A"});
    EXPECT_EQ(d->windowTitle(), "Export Photos");
    EXPECT_EQ(d->size(), QSize(545, 400));
    EXPECT_EQ(d->pushExport()->geometry(), QRect(353, 360, 80, 20));
    EXPECT_EQ(d->pushCancel()->geometry(), QRect(445, 360, 80, 20));
    EXPECT_EQ(d->popmSequence()->count(), 3);
    // The popup keeps the order it was given, "2", "1", "A", and does not sort.
    EXPECT_EQ(d->popmSequence()->itemText(0), "2");
    EXPECT_EQ(d->popmSequence()->itemText(2), "A");
    EXPECT_EQ(d->popmSequence()->currentIndex(), -1);
    EXPECT_TRUE(d->radoCues()->isChecked());
    EXPECT_FALSE(d->ckbxIncludeDrawings()->isChecked());
    EXPECT_EQ(d->listImages()->ListCount(), 0);
    EXPECT_TRUE(CaptionsFit(d.get()));

    // Growing the window keeps the buttons at the corner and widens the list.
    d->show();
    // Both sides grow by 100, so Export moves from 353, 360 to 453, 460.
    d->resize(645, 500);
    EXPECT_EQ(d->pushExport()->pos(), QPoint(453, 460));
    EXPECT_EQ(d->listImages()->size(), QSize(605, 338));
}

TEST_F(ExportPhotos, EscapeClosesAndReturnExports)
{
    auto d = dialog();
    d->show();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A second dialog, since the first has already been closed by Escape.
    auto e = dialog();
    e->show();
    QTest::keyClick(e.get(), Qt::Key_Return);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    // The folder box is the only prompt. No folder was queued for it, and the dialog still ends as
    // accepted, without a message about nothing being exported.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].kind, ScriptedPrompts::Shown::Kind::SelectFolder);
    ASSERT_EQ(prompts.foldersAsked().size(), 1);
    EXPECT_EQ(prompts.foldersAsked()[0].title, "Select Folder");
    EXPECT_EQ(prompts.foldersAsked()[0].actionCaption, "Select");
}

TEST_F(ExportPhotos, CueListNamesEachStoredPhotoOfTheChosenSequence)
{
    const QString c7 = cue("1", "7", 7, "", {{1, jpeg(400, 300)}});
    const QString c12 = cue("1", "12.5", 12.5, "2", {{2, jpeg(300, 400)}, {3, jpeg(900, 9)}, {4, jpeg(45, 30)}});
    // A cue without photos gives no row at all.
    cue("1", "2", 2, "", {});
    // Sequence "10" starts with the same character as "1", so a loose match on the sequence would
    // bring an extra row into the list below.
    cue("10", "1", 1, "", {{1, jpeg(40, 30)}});
    auto d = dialog();

    d->UserActionDispatch("Clicked Include Drawings");
    EXPECT_EQ(d->listImages()->ListCount(), 0) << "no sequence chosen";

    chooseSequence(*d, "1");
    // Cue 7 stands before 12.5, as numbers go; sorted as text, 12.5 would come first. The part is
    // named only where the cue has one.
    EXPECT_EQ(labels(*d),
              QStringList({"Cue 7 Image 1", "Cue 12.5 Part 2 Image 2", "Cue 12.5 Part 2 Image 3", "Cue 12.5 Part 2 Image 4"}));
    auto* list = d->listImages();
    EXPECT_EQ(list->Cell(0, 3), c7);
    EXPECT_EQ(list->Cell(3, 3), c12);
    EXPECT_EQ(list->Cell(1, 4), "2");
    EXPECT_EQ(list->Cell(3, 4), "4");
    // Fitted into 90 × 90, no side below 10 pixels.
    const QList<QSize> bare{{90, 67}, {67, 90}, {90, 10}, {90, 60}};
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list->CellType(i, 0), FwListBox::TypeCheckbox);
        EXPECT_FALSE(list->CellCheck(i, 0));
        EXPECT_EQ(list->CellTag(i, 2).value<QImage>().size(), bare[int(i)]) << i;
    }

    // This tick tells the two outcomes apart: a refill would drop it, so finding it afterwards
    // proves that the list was left alone.
    list->CellCheck(0, 0, true);
    // Choosing the sequence already shown changes nothing: the tick stays.
    Q_EMIT d->popmSequence()->activated(d->popmSequence()->currentIndex());
    ASSERT_EQ(list->ListCount(), 4);
    EXPECT_TRUE(list->CellCheck(0, 0));
    d->ckbxIncludeDrawings()->setChecked(true);
    // setChecked does not send Qt's clicked signal, so the action is dispatched by hand.
    d->UserActionDispatch("Clicked Include Drawings");
    ASSERT_EQ(list->ListCount(), 4);
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(list->CellCheck(i, 0)) << "a refill drops the ticks";
        // With drawings the thumbnails have one size, whatever the shape of the photo: the 900 × 9
        // one, too, is now 90 × 67.
        EXPECT_EQ(list->CellTag(i, 2).value<QImage>().size(), QSize(90, 67));
    }
}

TEST_F(ExportPhotos, TheListHasItsBorderDottedGridAndLightAlternatingRows)
{
    cue("1", "1", 1, "", {{1, jpeg(40, 30)}, {2, jpeg(40, 30)}});
    auto d = dialog();
    auto* list = d->listImages();
    EXPECT_TRUE(list->HasBorder());
    EXPECT_FALSE(list->ColumnsResizable());
    EXPECT_EQ(list->GridLinesHorizontal(), FwListBox::GridThinDotted);
    EXPECT_EQ(list->GridLinesVertical(), FwListBox::GridThinDotted);
    d->show();
    chooseSequence(*d, "1");
    ASSERT_EQ(list->ListCount(), 2);
    // The name cells away from their text show the two row colours, never black.
    const QImage shot = list->viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(330, 40)), QColor(255, 255, 255));
    // The same spot 73 pixels further down falls in the second row, which has the tinted colour.
    EXPECT_EQ(QColor(shot.pixel(330, 73 + 40)), QColor(235, 235, 245));
}

// Every row has its thumbnail once the list is filled, also the rows out of
// view; a photo that gives no picture leaves its row without one, silently.
TEST_F(ExportPhotos, EveryThumbnailIsMadeWhileTheListIsFilled)
{
    const QByteArray p = jpeg(400, 300);
    // Five cues with two photos each make ten rows. The unreadable one is slot 3 of cue 5 and so
    // the last row, index 9.
    for (int i = 1; i <= 5; ++i)
        cue("1", QString::number(i), i, "", {{1, p}, {3, i == 5 ? QByteArray("not a picture") : p}});
    DebugLog::Capture log;
    auto d = dialog();
    chooseSequence(*d, "1");
    auto* list = d->listImages();
    ASSERT_EQ(list->ListCount(), 10);
    // The dialog is not shown in this test, so these thumbnails cannot have come from painting the
    // rows.
    for (int64_t i = 0; i < 9; ++i)
        EXPECT_EQ(list->CellTag(i, 2).value<QImage>().size(), QSize(90, 67)) << i;
    // The slot holds bytes, so it keeps its row, label and tick box; only the thumbnail is left
    // out.
    EXPECT_FALSE(list->CellTag(9, 2).isValid());
    EXPECT_EQ(list->Cell(9, 1), "Cue 5 Image 3");
    EXPECT_EQ(list->CellType(9, 0), FwListBox::TypeCheckbox);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();
}

TEST_F(ExportPhotos, PresetListOrdersByTypeNumericIdAndChannel)
{
    const QByteArray p = jpeg(40, 30);
    // The records are saved out of order, so the expected order cannot come from the order of
    // saving.
    preset("FP", "10", 10, false, 0, 0, {{1, p}});
    const QString fp12 = preset("FP", "12", 12, false, 0, 0, {{1, p}, {3, p}});
    preset("FP", "12", 12, true, 103, 0, {{1, p}});
    preset("FP", "12", 12, true, 101, 0, {{1, p}});
    preset("FP", "12", 12, true, 102, 0, {{2, p}});
    preset("FP", "2", 2, false, 0, 0, {{4, p}});
    preset("FP", "3", 3, false, 0, 0, {});
    auto d = dialog();
    d->radoPresets()->setChecked(true);
    EXPECT_FALSE(d->popmSequence()->isEnabled());
    // ID 2 comes before 10, which needs the numeric ID. Within FP 12 the preset itself comes
    // first, then its channel entries by channel: 101, 102, 103. FP 3 has no photo and is absent.
    EXPECT_EQ(labels(*d),
              QStringList({"FP 2 Image 4", "FP 10 Image 1", "FP 12 Image 1", "FP 12 Image 3", "FP 12 Chan/Fix 101/0 Image 1",
                           "FP 12 Chan/Fix 102/0 Image 2", "FP 12 Chan/Fix 103/0 Image 1"}));
    // UUID and slot number together name the photo behind a row: row 3 is the second photo of FP
    // 12, but its slot is 3.
    EXPECT_EQ(d->listImages()->Cell(3, 3), fp12);
    EXPECT_EQ(d->listImages()->Cell(3, 4), "3");

    d->radoCues()->setChecked(true);
    EXPECT_TRUE(d->popmSequence()->isEnabled());
    // Back in cue mode no sequence has been chosen yet, so the preset rows go and nothing replaces
    // them.
    EXPECT_EQ(d->listImages()->ListCount(), 0);
}

TEST_F(ExportPhotos, TickingOneBoxTicksEverySelectedRowAndKeepsTheSelection)
{
    const QByteArray p = jpeg(40, 30);
    cue("1", "1", 1, "", {{1, p}, {2, p}, {3, p}, {4, p}});
    cue("1", "2", 2, "", {{1, p}, {2, p}, {3, p}, {4, p}});
    auto d = dialog();
    // High enough for all eight rows, because clickBox below searches only the visible part of the
    // list.
    d->resize(545, 1000);
    d->show();
    chooseSequence(*d, "1");
    auto* list = d->listImages();
    ASSERT_EQ(list->ListCount(), 8);
    for (int64_t row : {2, 3, 5})
        list->Selected(row, true);

    // Walks down the viewport until RowFromXY names the wanted row, so the test needs no row
    // height. RowFromXY counts from above the header while mouse positions in the viewport start
    // below it; hence the header height is added for the question but not for the click.
    auto clickBox = [&](int64_t row) {
        int y = 0;
        while (y < list->viewport()->height() && list->RowFromXY(10, y + list->HeaderHeight()) != row)
            ++y;
        ASSERT_LT(y, list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, y + 30));
    };
    // Row 7 is not selected itself. Its box gets the tick, and so do the selected rows 2, 3 and 5,
    // while the selection stays as it was.
    clickBox(7);
    for (int64_t i = 0; i < 8; ++i)
        EXPECT_EQ(list->CellCheck(i, 0), i == 2 || i == 3 || i == 5 || i == 7) << i;
    for (int64_t i = 0; i < 8; ++i)
        EXPECT_EQ(list->Selected(i), i == 2 || i == 3 || i == 5) << i;

    // Row 3 is ticked and selected, so this click clears it along with 2 and 5. Row 7 is outside
    // the selection and keeps its tick.
    clickBox(3);
    for (int64_t i = 0; i < 8; ++i)
        EXPECT_EQ(list->CellCheck(i, 0), i == 7) << i;
}

// Stored photos are decoded and written again as JPEGs at quality 100. The
// stored texts go into the names as they are, but for "/"; of two preset
// photos of one name the later one is the file.
TEST_F(ExportPhotos, ExportWritesTickedPhotosAsNewJpegsUnderTheirStoredNames)
{
    const QByteArray stored = jpeg(64, 48);
    cue("1", "12.5", 12.5, "2", {{2, stored}});
    cue("1", "13", 13, "", {{1, stored}});
    auto d = dialog();
    chooseSequence(*d, "1");
    // Only the first of the two rows is ticked, so a file for cue 13 would show that ticks are
    // ignored.
    d->listImages()->CellCheck(0, 0, true);
    prompts.answerFile(folder.path());
    d->show();
    QTest::mouseClick(d->pushExport(), Qt::LeftButton);
    EXPECT_EQ(files(), QStringList({"Seq_1_Cue_12.5_Part_2_Image_2.jpg"}));
    const QByteArray written = contentOf(QDir(folder.path()).filePath("Seq_1_Cue_12.5_Part_2_Image_2.jpg"));
    // Rules out a plain copy of the stored bytes; the next check then pins down the exact
    // encoding.
    EXPECT_NE(written, stored);
    EXPECT_EQ(written, reencoded(stored));
    EXPECT_EQ(d->result(), QDialog::Accepted);

    struct Case {
        QString type, id;
        bool channel;
        int64_t ch, fix;
        QString file;
    };
    // A channel entry is named after its fixture if that number is above 0, otherwise after its
    // channel: 101 and 7 give Fix_7, 101 and 0 give Chan_101. Empty texts leave their underscores
    // standing. Only "/" is replaced; ":", "?" and the trailing space stay. "FP" and "fp" must end
    // up as two files, so the test needs a file system that tells upper from lower case.
    const QList<Case> cases{
        {"FP", "12", false, 0, 0, "Type_FP_ID_12_Image_1.jpg"},
        {"FP", "12", true, 101, 0, "Type_FP_ID_12_Chan_101_Image_1.jpg"},
        {"FP", "12", true, 101, 7, "Type_FP_ID_12_Fix_7_Image_1.jpg"},
        {"", "", false, 0, 0, "Type__ID__Image_1.jpg"},
        {"a/b", "1", false, 0, 0, "Type_a_b_ID_1_Image_1.jpg"},
        {"CP", "a:b? ", false, 0, 0, "Type_CP_ID_a:b? _Image_1.jpg"},
        {"fp", "12", false, 0, 0, "Type_fp_ID_12_Image_1.jpg"},
    };
    for (const Case& c : cases)
        preset(c.type, c.id, 0, c.channel, c.ch, c.fix, {{1, stored}});
    // A channel entry with neither number above 0 has its preset's name; it is
    // listed after the preset, so its photo is the file.
    const QByteArray later = jpeg(32, 24);
    // Its photo has a different size from the others, so the file's content shows which of the two
    // was written last.
    preset("FP", "12", 0, true, 0, 0, {{1, later}});
    QTemporaryDir presetFolder;
    auto e = dialog();
    e->show();
    // Clicks near the left edge, where the button's mark is, because the middle of a wide radio
    // button can lie outside the area that reacts.
    QTest::mouseClick(e->radoPresets(), Qt::LeftButton, {}, QPoint(6, e->radoPresets()->height() / 2));
    ASSERT_TRUE(e->radoPresets()->isChecked());
    tickAll(*e);
    prompts.answerFile(presetFolder.path());
    QTest::mouseClick(e->pushExport(), Qt::LeftButton);
    QStringList expected;
    for (const Case& c : cases)
        expected << c.file;
    expected.sort();
    EXPECT_EQ(QDir(presetFolder.path()).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_EQ(contentOf(QDir(presetFolder.path()).filePath("Type_FP_ID_12_Image_1.jpg")), reencoded(later));
    // Photos written are counted, not files: seven cases and the later entry make 8, although two
    // of them share one file name and only seven files exist.
    EXPECT_EQ(e->LastWritten(), int(cases.size()) + 1);
}

TEST_F(ExportPhotos, CancelledFolderWritesNothing)
{
    cue("1", "1", 1, "", {{1, jpeg(40, 30)}});
    auto d = dialog();
    chooseSequence(*d, "1");
    tickAll(*d);
    // Carries out deletions still pending, since no event loop runs here; otherwise a progress
    // window left from filling the list could be found below and taken for one of the export.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No folder has been queued, which stands for the user cancelling the folder box.
    d->UserActionDispatch("Clicked Export");
    EXPECT_EQ(d->LastWritten(), 0);
    EXPECT_TRUE(d->findChildren<QDialog*>().isEmpty()) << "no progress window";
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

// With or without drawings, a slot whose bytes are no picture writes no file
// and is skipped without a word; a file the folder refuses (here a folder in
// the way of its name) is told once the export is over, and the others are
// written (as stored, without drawings).
TEST_F(ExportPhotos, AnUnreadablePhotoIsSkippedSilentlyAndARefusedFileIsTold)
{
    const QByteArray good = jpeg(64, 48);
    // The unreadable photo lies between two good ones, so the export has to carry on past it.
    cue("1", "1", 1, "", {{1, good}, {2, QByteArray("not a picture")}, {3, good}});
    struct Case {
        const char* name;
        bool drawings;
        const char* blocked; // a folder standing where this file would go
        QStringList files;
        QStringList messages;
    };
    // The unreadable slot appears in neither number: of three ticked photos with one refused, the
    // message says 1 exported and 1 not written. Without a refusal there is no message, even
    // though one photo was skipped.
    const QList<Case> cases{
        {"stored bytes", false, nullptr, {"Seq_1_Cue_1_Image_1.jpg", "Seq_1_Cue_1_Image_3.jpg"}, {}},
        {"with drawings", true, nullptr, {"Seq_1_Cue_1_Image_1.jpg", "Seq_1_Cue_1_Image_3.jpg"}, {}},
        {"stored bytes, slot 3 refused",
         false,
         "Seq_1_Cue_1_Image_3.jpg",
         {"Seq_1_Cue_1_Image_1.jpg"},
         {"1 photo exported, 1 could not be written."}},
        {"with drawings, slot 1 refused",
         true,
         "Seq_1_Cue_1_Image_1.jpg",
         {"Seq_1_Cue_1_Image_3.jpg"},
         {"1 photo exported, 1 could not be written."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out;
        // The folder has to be there before the export, as it is what keeps a file of that name
        // from being created.
        if (c.blocked) {
            ASSERT_TRUE(QDir(out.path()).mkdir(QString::fromLatin1(c.blocked)));
        }
        // The cases share the fixture's prompts, so messages of the case before must go first.
        prompts.clear();
        auto d = dialog();
        d->show();
        if (c.drawings)
            QTest::mouseClick(d->ckbxIncludeDrawings(), Qt::LeftButton, {}, QPoint(6, d->ckbxIncludeDrawings()->height() / 2));
        ASSERT_EQ(d->ckbxIncludeDrawings()->isChecked(), c.drawings);
        chooseSequence(*d, "1");
        // The unreadable photo has its row as well and is ticked with the others, so it does reach
        // the export.
        ASSERT_EQ(d->listImages()->ListCount(), 3);
        tickAll(*d);
        prompts.answerFile(out.path());
        d->UserActionDispatch("Clicked Export");
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), c.files);
        const QString first = QDir(out.path()).filePath(c.files.first());
        EXPECT_EQ(QImage(first).size(), QSize(64, 48)) << "the photo keeps its own size";
        // Exact bytes are compared only without drawings; with drawings the size check above has
        // to do.
        if (!c.drawings) {
            EXPECT_EQ(contentOf(first), reencoded(good)) << "the stored JPEG is written anew";
        }
        EXPECT_EQ(prompts.messages(), c.messages);
    }
}

// A disk that fills during the export: each photo it cuts short is counted as
// not written and leaves the earlier export's file of its name as it was.
TEST_F(ExportPhotos, APhotoTheDiskCutsShortLeavesTheEarlierFileOfItsName)
{
    cue("1", "1", 1, "", {{1, jpeg(64, 48)}, {3, jpeg(64, 48)}});
    const QStringList names{"Seq_1_Cue_1_Image_1.jpg", "Seq_1_Cue_1_Image_3.jpg"};
    // Each file is closed at the end of its pass, which puts its content on disk before the export
    // starts.
    for (const QString& name : names) {
        QFile old(folder.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier export");
    }
    auto d = dialog();
    chooseSequence(*d, "1");
    tickAll(*d);
    prompts.answerFile(folder.path());
    {
        // 100 bytes leave no room for a JPEG of 64 × 48 at quality 100, whose header tables alone
        // are longer. The limit lasts until the end of this block, so the checks that follow are
        // not under it.
        FileSizeLimit full(100);
        // Without a working limit both photos would be written and the checks below would fail for
        // the wrong reason.
        ASSERT_TRUE(full.Active());
        d->UserActionDispatch("Clicked Export");
    }
    EXPECT_EQ(prompts.messages(), QStringList{"0 photos exported, 2 could not be written."});
    // Hidden files are listed too, so a partly written temporary file left behind would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    for (const QString& name : names)
        EXPECT_EQ(contentOf(folder.filePath(name)), "an earlier export") << name.toStdString();
}

// The box about refused files comes once the progress window has closed, and
// counts the photos that were written.
TEST_F(ExportPhotos, RefusedPresetPhotosAreToldAfterTheProgressWindowHasGone)
{
    // Notes each message that arrives while a progress window is still visible, then hands it to
    // the scripted prompts, which must go on recording it for messages().
    struct Watching : ScriptedPrompts {
        QStringList progressOpen;
        void MsgBox(const QString& text) override
        {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<dlogGenericProgress*>(w) && w->isVisible())
                    progressOpen << text;
            ScriptedPrompts::MsgBox(text);
        }
    } watching;
    // Placed over the fixture's own scope, so the boxes of this test go to watching and not to
    // prompts.
    ScopedPrompts watched{watching};
    const QByteArray good = jpeg(64, 48);
    preset("FP", "12", 12, false, 0, 0, {{1, good}, {2, good}, {3, good}});
    // Of three ticked photos, one refused leaves "2 photos" and two refused leave "1 photo", so
    // both the plural and the singular wording are covered.
    for (const auto& [blocked, message] :
         {std::pair{QStringList{"Type_FP_ID_12_Image_2.jpg"}, QString("2 photos exported, 1 could not be written.")},
          std::pair{QStringList{"Type_FP_ID_12_Image_1.jpg", "Type_FP_ID_12_Image_3.jpg"},
                    QString("1 photo exported, 2 could not be written.")}}) {
        SCOPED_TRACE(message.toStdString());
        QTemporaryDir out;
        for (const QString& name : blocked)
            ASSERT_TRUE(QDir(out.path()).mkdir(name));
        watching.clear();
        auto e = dialog();
        e->show();
        QTest::mouseClick(e->radoPresets(), Qt::LeftButton, {}, QPoint(6, e->radoPresets()->height() / 2));
        ASSERT_EQ(e->listImages()->ListCount(), 3);
        tickAll(*e);
        watching.answerFile(out.path());
        QTest::mouseClick(e->pushExport(), Qt::LeftButton);
        EXPECT_EQ(watching.messages(), QStringList{message});
        EXPECT_TRUE(watching.progressOpen.isEmpty()) << "the progress window was still open under the box";
    }
}

// A show table that cannot be read: the preset list stays empty without a
// word, as a failed shared select leaves it; a failure of the cue list or of
// the export is told, and the dialog stays open for another choice.
TEST_F(ExportPhotos, AnUnreadableTableLeavesTheDialogOpen)
{
    const QByteArray p = jpeg(40, 30);
    cue("1", "1", 1, "", {{1, p}});
    preset("FP", "12", 12, false, 0, 0, {{1, p}});
    // With the table under another name, statements that use it fail. The assertion returns from
    // this lambda only, not from the test.
    const auto rename = [this](const QString& from, const QString& to) {
        ASSERT_TRUE(show.db->SQLExecute(QString("ALTER TABLE %1 RENAME TO %2").arg(from, to)));
    };
    const struct {
        const char* name;
        QString table;
        // The user's action that needs the table, run after the table has been moved away.
        std::function<void(dlogExportPhotos&)> road;
        // Compared as whole lines, so the full text of the preset select is part of the
        // expectation and changes with the statement.
        QStringList logged;
        QString told; // the explanation of the box, none when nothing is shown
        // Rows left in the list afterwards: a failed fill leaves none, while a failed export keeps
        // the row it was given.
        int64_t rows;
    } cases[] = {
        {"preset photos",
         "PresetData_PresetInfo",
         [](dlogExportPhotos& d) {
             QTest::mouseClick(d.radoPresets(), Qt::LeftButton, {}, QPoint(6, d.radoPresets()->height() / 2));
         },
         {"ERROR SQLSelect : SELECT rowid AS RowKey, IsChannelEntry, PresetType, PresetID, ChannelNumber, FixtureNumber, "
          "length(Image1) > 0 AS Has1, length(Image2) > 0 AS Has2, length(Image3) > 0 AS Has3, length(Image4) > 0 AS Has4 "
          "FROM PresetData_PresetInfo ORDER BY PresetType, PresetIDAsNumeric, COALESCE(IsChannelEntry, 0), ChannelNumber, "
          "FixtureNumber ErrorCode : 1 Message: no such table: PresetData_PresetInfo"},
         QString(),
         0},
        {"cue photos of a sequence",
         "CueList_CueInfo",
         [this](dlogExportPhotos& d) {
             // Leaves the sequence first, since choosing the one already shown would not read the
             // table again.
             d.popmSequence()->setCurrentIndex(-1);
             chooseSequence(d, "1");
         },
         {},
         "DatabaseException\ndlogExportPhotos.PopulateList_Cues",
         0},
        {"export of listed photos",
         "CueList_CueInfo",
         [this](dlogExportPhotos& d) {
             prompts.answerFile(folder.path());
             QTest::mouseClick(d.pushExport(), Qt::LeftButton);
         },
         {},
         "DatabaseException\ndlogExportPhotos.ExportCueImages",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        auto d = dialog();
        d->show();
        // The list is filled and ticked while the table is still in place, so that the failure
        // falls in the action under test.
        chooseSequence(*d, "1");
        ASSERT_EQ(d->listImages()->ListCount(), 1);
        tickAll(*d);
        rename(c.table, c.table + "_away");
        // Starts after the renaming, so only what the action itself logs is captured.
        DebugLog::Capture log;
        c.road(*d);
        // Put back before the checks, so the next case finds the table whatever they report.
        rename(c.table + "_away", c.table);
        EXPECT_EQ(log.lines(), c.logged);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->result(), 0) << "neither accepted nor rejected";
        EXPECT_EQ(d->listImages()->ListCount(), c.rows);
        if (c.told.isEmpty()) {
            // Covers every kind of prompt, not just message boxes.
            EXPECT_TRUE(prompts.shown().isEmpty());
        } else {
            EXPECT_TRUE(prompts.lastDialog().message.startsWith("A non-fatal error has occured."));
            EXPECT_EQ(prompts.lastDialog().explanation, c.told);
        }
        // A closed progress window may still be a child of the dialog while it waits for deletion,
        // so the check is that none is visible, not that none exists.
        for (const dlogGenericProgress* progress : d->findChildren<dlogGenericProgress*>())
            EXPECT_FALSE(progress->isVisible());
    }
}

// The loading window's bar is drawn again after every record.
TEST_F(ExportPhotos, TheLoadingBarIsRedrawnAfterEveryRecord)
{
    // One photo in each preset, so the number of rows grows by exactly one for each record read.
    for (int i = 1; i <= 4; ++i)
        preset("FP", QString::number(i), i, false, 0, 0, {{1, jpeg(8, 8)}});
    auto d = dialog();
    d->show();
    // The rows listed at each drawing of the bar, once the first is listed
    // (the window draws it on its own while it opens).
    struct Drawings : QObject {
        const dlogExportPhotos* dialog = nullptr;
        QList<int64_t> rows;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The bar is recognised by its object name, as its window is made inside the dialog
            // and the test has no pointer to it.
            if (event->type() == QEvent::Paint && watched->objectName() == "progProgressBar"
                && dialog->listImages()->ListCount() > 0)
                rows << dialog->listImages()->ListCount();
            // Returning false passes the event on, so the bar is still painted as usual.
            return false;
        }
    } drawings;
    drawings.dialog = d.get();
    // Installed on the application because the progress window does not exist yet; such a filter
    // sees the events of widgets created later as well.
    qApp->installEventFilter(&drawings);
    d->UserActionDispatch("Clicked Presets RadioButton");
    qApp->removeEventFilter(&drawings);
    // One drawing for each row count. Repaints that were merely queued could be merged into one,
    // and numbers would then be absent here; a second drawing for the same record would repeat its
    // number.
    EXPECT_EQ(drawings.rows, (QList<int64_t>{1, 2, 3, 4}));
}

} // namespace
