/*
 * Stores presets and their channel entries, runs the preset documentation report and measures what
 * it draws: page counts, positions, captions, header, logo and photos. Presets and channel entries
 * are rows of the same table, told apart by IsChannelEntry, and an entry names its preset in
 * PresetUUID. Tests read the finished pages or call the report's own methods for a header, an
 * entry or a channel list. The last two tests load the report with many photos, one comparing each
 * picture with the same picture made on its own, the other stopping a run on a thread.
 */
#include "CodeReportTestSupport.h"

#include "../preview/PreviewSupport.h"
#include "db/CProductionInfo.h"
#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "reports/coded/rptPresetDoc.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class PresetDocTest : public CodeReportTest {
protected:
    // Presets and channel entries draw their rowID from this one counter, and the entries' UUIDs
    // are built from it too. The order of the Add calls therefore decides the UUIDs: after one
    // preset, the first entry is C2.
    int next = 1;
    void AddPreset(const QString& uuid, int order, const ColumnValues& values = {})
    {
        ColumnValues all{{"rowID", next++}, {"UUID", uuid}, {"IsChannelEntry", false}, {"PresetOrder", order}};
        all.append(values);
        Insert(show, "PresetData_PresetInfo", all);
    }
    // A fixture number of 0 means that the channel has no fixture, which makes the caption read
    // "CH" instead of "FIX".
    void AddChannel(const QString& presetUUID, int channel, int fixture, const ColumnValues& values = {})
    {
        ColumnValues all{{"rowID", next},
                         {"UUID", QString("C%1").arg(next)},
                         {"IsChannelEntry", true},
                         {"PresetUUID", presetUUID},
                         {"ChannelNumber", channel},
                         {"FixtureNumber", fixture},
                         {"FixtureType", "Spot"}};
        ++next;
        // The extra values come last, and the test with an empty FixtureType relies on them
        // winning over the "Spot" set above.
        all.append(values);
        Insert(show, "PresetData_PresetInfo", all);
    }
    // The channel entries of a page: groups holding the caption and photo.
    static std::vector<PlacedItem> Entries(const RKT_Doriza::PagePtr& page)
    {
        // The preset header is a group as well but has a field name, so an empty name singles out
        // the entries. The group itself is kept in the result, which lets a test look inside it.
        std::vector<PlacedItem> entries;
        for (const RKT_Doriza::ItemPtr& item : page->Items())
            if (auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item); group && group->FieldName().isEmpty()) {
                const RKT_Doriza::Rect b = group->Bounds();
                entries.push_back({"group", b.Left(), b.Top(), b.Width(), b.Height(), {}, {}, item});
            }
        return entries;
    }
};

} // namespace

TEST_F(PresetDocTest, EachPresetTakesPagesOfFourEntriesWithoutAnEmptyTrailingPage)
{
    // Zero entries still give the preset its page, and 8 fill two pages exactly, where a break
    // made after every fourth entry would leave a third one empty.
    const struct {
        int channels;
        int64_t pages;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        // All cases share one show, so the rows of the case before have to go first.
        show->SQLExecute("DELETE FROM PresetData_PresetInfo");
        AddPreset("P", 1);
        for (int i = 0; i < c.channels; ++i)
            AddChannel("P", 10 + i, 0);
        const auto report = Run<rptPresetDoc>();
        const auto document = report->GetDocument();
        ASSERT_TRUE(document);
        ASSERT_EQ(document->PageCount(), c.pages);
        int64_t entries = 0;
        for (int64_t p = 0; p < document->PageCount(); ++p) {
            EXPECT_TRUE(FindText(document->Page(p), "CHANNELS")) << "every page repeats the title";
            entries += int64_t(Entries(document->Page(p)).size());
        }
        // Summed over all pages, this catches an entry that is lost or drawn twice at a page
        // break.
        EXPECT_EQ(entries, c.channels);
    }
}

TEST_F(PresetDocTest, EntriesFillTheGridBelowTheHeaderInChannelOrder)
{
    AddPreset("P", 1, {{"PresetType", "Pos"}, {"PresetID", "7"}});
    // Inserted out of order, so that the captions further down prove a sort by channel and not the
    // order of the rows.
    for (int channel : {14, 11, 13, 12})
        AddChannel("P", channel, 0);
    const auto page = Run<rptPresetDoc>()->GetDocument()->Page(0);
    EXPECT_EQ(page->Width(), 612);
    EXPECT_EQ(page->Height(), 792);

    const auto header = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(page->Item(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->FieldName(), "PresetHeader");
    EXPECT_EQ(header->Bounds().Top(), 18);
    EXPECT_EQ(header->Bounds().Height(), 344);
    const auto title = FindText(page, "CHANNELS");
    ASSERT_TRUE(title);
    // The title begins where the header ends: 18 + 344 = 362.
    EXPECT_EQ(title->top, 362);
    EXPECT_EQ(title->left, 206);

    const auto entries = Entries(page);
    ASSERT_EQ(entries.size(), 4u);
    // Two columns of 231 with 50 between them make a grid 512 wide, which is centred on the page:
    // (612 - 512) / 2 = 50. The rows are 195 apart, one less than an entry's height, so they share
    // an edge.
    const double expected[][2] = {{50, 391}, {331, 391}, {50, 586}, {331, 586}};
    const QStringList captions{"CH 11 - Spot", "CH 12 - Spot", "CH 13 - Spot", "CH 14 - Spot"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].left, expected[i][0]);
        EXPECT_EQ(entries[i].top, expected[i][1]);
        EXPECT_EQ(entries[i].width, 231);
        EXPECT_EQ(entries[i].height, 196);
        std::vector<PlacedItem> inside;
        // Flattened from the origin, the group yields its caption as the second item.
        CollectPlaced(entries[i].item, 0, 0, inside);
        EXPECT_EQ(inside[1].text, captions[int(i)]);
    }
}

TEST_F(PresetDocTest, OnLandscapePagesTheSecondEntryRowGoesToAContinuationPage)
{
    Landscape();
    AddPreset("P", 1);
    for (int channel = 1; channel <= 4; ++channel)
        AddChannel("P", channel, 0);
    // A landscape page is 612 high. The first row ends at 391 + 196 = 587 and fits, while a second
    // one would end at 782, so only two entries go on each page.
    const auto document = Run<rptPresetDoc>()->GetDocument();
    ASSERT_EQ(document->PageCount(), 2);
    for (int64_t p = 0; p < 2; ++p) {
        const auto page = document->Page(p);
        EXPECT_EQ(page->Width(), 792);
        const auto entries = Entries(page);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].left, (792.0 - 512) / 2);
        // The positions are absolute on the page, so this holds for the header, the title and the
        // nested items as well as for the entries.
        for (const PlacedItem& item : Placed(page))
            EXPECT_LE(item.top + item.height, 612) << item.kind.toStdString() << " " << item.text.toStdString();
    }
}

TEST_F(PresetDocTest, CaptionsNameTheFixtureWhenThereIsOneAndChannelListsFoldRuns)
{
    AddPreset("A", 1);
    AddChannel("A", 12, 0);
    AddChannel("A", 13, 305);
    AddChannel("A", 14, 0, {{"FixtureType", ""}});
    AddPreset("B", 2);
    // Sorted, the channels are 1, 2, 3, 5. The run of three folds into "1>3" and 5 stays alone,
    // which gives "CH 1>3,5".
    for (int channel : {5, 3, 1, 2})
        AddChannel("B", channel, 0);
    AddPreset("C", 3);
    // One fixture among the channels turns the prefix of the whole list into FIX. Each member then
    // shows its fixture number if it has one and its channel number if not: 5 and 6 fold, and
    // channel 1 appears as 40 at the end.
    AddChannel("C", 5, 0);
    AddChannel("C", 6, 0);
    AddChannel("C", 1, 40);
    // These two differ only in the UUID. A preset that has one but no entries gets the bare prefix
    // "CH ", while an empty UUID gets the words "No Channels".
    AddPreset("D", 4);
    AddPreset("", 5);

    const auto report = Run<rptPresetDoc>();
    const auto document = report->GetDocument();
    ASSERT_EQ(document->PageCount(), 5);
    const QStringList first = Texts(document->Page(0));
    EXPECT_TRUE(first.contains("CH 12 - Spot"));
    EXPECT_TRUE(first.contains("FIX 305 - Spot"));
    EXPECT_TRUE(first.contains("CH 14 - ")) << "the separator stays without a fixture type";

    EXPECT_EQ(report->BuildPresetChannelString("B"), "CH 1>3,5");
    EXPECT_EQ(report->BuildPresetChannelString("C"), "FIX 5>6,40");
    EXPECT_EQ(report->BuildPresetChannelString("D"), "CH ");
    EXPECT_EQ(report->BuildPresetChannelString(""), "No Channels");
    // Each of the five presets fits on one page, so the page index is the preset's place in the
    // order: 1 is B and 4 is the one with the empty UUID.
    EXPECT_TRUE(FindText(document->Page(1), "CH 1>3,5")) << "the header shows the channel list";
    EXPECT_TRUE(FindText(document->Page(4), "No Channels"));
}

TEST_F(PresetDocTest, PresetsComeInPresetOrderAndChannelRowsAloneGiveNoPages)
{
    // The entry names a preset that does not exist. It stays in the table for the second run too
    // and adds no page there.
    AddChannel("X", 1, 0);
    EXPECT_EQ(Run<rptPresetDoc>()->GetDocument()->PageCount(), 0);

    AddPreset("Late", 9, {{"PresetName", "Late"}});
    AddPreset("Early", 2, {{"PresetName", "Early"}});
    const auto document = Run<rptPresetDoc>()->GetDocument();
    ASSERT_EQ(document->PageCount(), 2);
    EXPECT_TRUE(FindText(document->Page(0), "Early"));
    EXPECT_TRUE(FindText(document->Page(1), "Late"));
}

TEST_F(PresetDocTest, APresetTableThatCannotBeReadFailsTheRunWithTheDatabasesWord)
{
    // The row has to be inserted before the column is renamed, as AddPreset writes to PresetOrder
    // itself.
    AddPreset("P", 1, {{"PresetName", "Kept"}});
    // The table is there, but the presets' select cannot run on it.
    ASSERT_TRUE(show->SQLExecute("ALTER TABLE PresetData_PresetInfo RENAME COLUMN PresetOrder TO Moved"));
    // The exception is caught by hand because its text matters: it has to name the column that the
    // select could not find. An exception of another type still fails the test.
    try {
        Run<rptPresetDoc>();
        ADD_FAILURE() << "the run ended as if the show held no presets";
    } catch (const DatabaseException& e) {
        EXPECT_TRUE(e.message().contains("PresetOrder")) << e.message().toStdString();
    }
}

TEST_F(PresetDocTest, HeaderFollowsThePageWidthWhileTitlesStayCentredOn306)
{
    Landscape();
    AddPreset("P", 1,
              {{"PresetType", ""},
               {"PresetID", "3"},
               {"PresetName", "Wash"},
               {"Scenery", "Forest"},
               {"Cue", "12"},
               {"Notes", "Check the tree"}});
    const auto report = Run<rptPresetDoc>();
    RecordSetPtr row = show->SQLSelect("SELECT * FROM PresetData_PresetInfo");
    // The second argument moves the whole header down the page. Both headers come from the same
    // row, so the offset is the only difference between them.
    const auto at0 = report->CreatePresetHeader(row.get(), 0);
    const auto at500 = report->CreatePresetHeader(row.get(), 500);
    ASSERT_TRUE(at0 && at500);
    EXPECT_EQ(at0->Items().size(), 14u);
    EXPECT_EQ(at500->Bounds().Top() - at0->Bounds().Top(), 500);
    EXPECT_EQ(at0->Bounds().Height(), 344);

    std::vector<PlacedItem> items;
    CollectPlaced(at0, 0, 0, items);
    // Finds the first text item that matches exactly. A text that is not there is recorded as a
    // failure under its own name, so the log tells which lookup went wrong.
    auto text = [&](const QString& t) {
        for (const PlacedItem& p : items)
            if (p.kind == "text" && p.text == t)
                return p;
        ADD_FAILURE() << t.toStdString();
        return PlacedItem{};
    };
    // 206 is also where the title CHANNELS starts on a portrait page. Centring on the landscape
    // page would move it, as the middle there is 396.
    EXPECT_EQ(text(" : 3").left, 206) << "empty type: the title still reads ' : ' and the number";
    EXPECT_EQ(text("Wash").left, 106);
    // These two follow the page: the number stays 158 from the right edge, and the set field takes
    // what 426 leaves of the width. The channel list below keeps its 576 on the wider page.
    EXPECT_EQ(text("3").left, 792 - 158);
    EXPECT_EQ(text("SET :").width, 792 - 426);
    EXPECT_EQ(text("CH ").width, 576);
    const auto scenery = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(text("Forest").item);
    EXPECT_TRUE(scenery->WrapLines());
    EXPECT_FALSE(std::dynamic_pointer_cast<RKT_Doriza::TextItem>(text("12").item)->WrapLines());
    const auto rule = std::find_if(items.begin(), items.end(), [](const PlacedItem& p) { return p.kind == "line"; });
    ASSERT_NE(rule, items.end());
    // The rule runs up to the right margin: 792 - 18 = 774.
    EXPECT_EQ(rule->left + rule->width, 774);
    EXPECT_EQ(rule->top, 344);

    EXPECT_FALSE(report->CreatePresetHeader(nullptr, 0));
    EXPECT_FALSE(report->CreateChannelItem(nullptr));
}

TEST_F(PresetDocTest, PhotosAreDrawnWithTheirAnnotationAndKeptAsJpeg)
{
    // One photo is larger than the picture drawn and the other smaller, so the common size of 633
    // by 475 checked below covers scaling down as well as up.
    AddPreset("P", 1, {{"Image1", Jpeg(1200, 900, Qt::blue)}, {"Image1VectorData", ""}});
    AddChannel("P", 1, 0, {{"Image1", Jpeg(400, 300, Qt::green)}});
    AddChannel("P", 2, 0);
    const auto page = Run<rptPresetDoc>()->GetDocument()->Page(0);
    std::vector<FwPicture> pictures;
    for (const PlacedItem& p : Placed(page))
        if (p.kind == "image")
            pictures.push_back(std::dynamic_pointer_cast<RKT_Doriza::ImageItem>(p.item)->Image());
    // The logo (none here), the preset photo, then one per entry.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_TRUE(pictures[0].isNull());
    for (size_t i : {size_t(1), size_t(2)}) {
        ASSERT_FALSE(pictures[i].isNull());
        // A JPEG stream begins with these two bytes.
        EXPECT_TRUE(pictures[i].bytes().startsWith("\xFF\xD8")) << "encoded as JPEG, not kept live";
        EXPECT_EQ(pictures[i].image().size(), QSize(633, 475));
    }
    // This is the middle of the picture. The blue is compared with a threshold because JPEG is
    // lossy and does not return the exact colour.
    EXPECT_EQ(pictures[1].image().pixelColor(316, 237).blue() > 200, true);
    EXPECT_TRUE(pictures[3].isNull()) << "an entry without a photo keeps an empty picture";
}

TEST_F(PresetDocTest, TheLogoOfTheProductionHeadsEveryPreset)
{
    Insert(show, "ProductionInfo", {{"ProductionTitle", "Show"}, {"ProductionLogoImage", Jpeg(300, 96, Qt::red)}});
    AddPreset("P", 1);
    const auto page = Run<rptPresetDoc>()->GetDocument()->Page(0);
    const auto header = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(page->Item(0));
    // The logo is the header's first item, and it is there with an empty picture when the
    // production has none. The test has to look at the picture as well as the item.
    const auto logo = std::dynamic_pointer_cast<RKT_Doriza::ImageItem>(header->Item(0));
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->Image().isNull());
    EXPECT_EQ(logo->Bounds().Width(), 150);
    EXPECT_EQ(logo->Bounds().Height(), 48);
}

TEST_F(PresetDocTest, PhotosMadeTogetherLandOnTheirOwnItemsExactlyAsIfMadeOneByOne)
{
    // Three presets of six entries (two pages each, the header repeated), every
    // photo of its own colour; one preset and one entry without a photo.
    int colour = 0;
    // Hues step by 37 degrees: 0, 37, 74 and so on. As 37 and 360 share no factor, the 19 photos
    // made here all differ, and a photo on the wrong item cannot pass as the right one.
    const auto photo = [&colour] { return Jpeg(640, 480, QColor::fromHsv((colour++ * 37) % 360, 220, 200)); };
    for (int p = 1; p <= 3; ++p) {
        const QString uuid = QString("P%1").arg(p);
        AddPreset(uuid, p, p == 2 ? ColumnValues{} : ColumnValues{{"Image1", photo()}, {"Image1VectorData", ""}});
        for (int c = 1; c <= 6; ++c)
            AddChannel(uuid, c, 0, p == 3 && c == 2 ? ColumnValues{} : ColumnValues{{"Image1", photo()}});
    }
    const auto document = Run<rptPresetDoc>()->GetDocument();
    ASSERT_EQ(document->PageCount(), 6);

    // What each picture must be: that row's photo, made on its own.
    const auto reference = Run<rptPresetDoc>();
    const auto row = [&](const QString& uuid) {
        return database->SQLSelect("SELECT * FROM PresetData_PresetInfo WHERE UUID = '" + uuid + "'");
    };
    // Returns the bytes of the group's picture at that index. An image item without a photo gives
    // empty bytes, while a group with too few images gives "missing", so the two cases stay
    // distinct.
    const auto pictureOf = [](const RKT_Doriza::GroupItemPtr& group, size_t index) {
        std::vector<FwPicture> pictures;
        for (const RKT_Doriza::ItemPtr& item : group->Items())
            if (auto image = std::dynamic_pointer_cast<RKT_Doriza::ImageItem>(item))
                pictures.push_back(image->Image());
        return index < pictures.size() ? pictures[index].bytes() : QByteArray("missing");
    };
    // The channel rows' uids, in row order: C2 .. C7 for P1, C9 .. C14 for P2, C16 .. C21 for P3.
    for (int p = 1; p <= 3; ++p) {
        const auto preset = row(QString("P%1").arg(p));
        // The header's pictures: the logo, then the preset's photo.
        const QByteArray header = pictureOf(reference->CreatePresetHeader(preset.get(), 0), 1);
        EXPECT_EQ(header.isEmpty(), p == 2);
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(QString("preset %1, page %2").arg(p).arg(page + 1).toStdString());
            const auto drawn = document->Page(2 * (p - 1) + page);
            // Both pages of a preset carry the header, so the second page needs the photo as much
            // as the first.
            EXPECT_EQ(pictureOf(std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(drawn->Item(0)), 1), header);
            const auto entries = Entries(drawn);
            ASSERT_EQ(entries.size(), page == 0 ? 4u : 2u);
            for (size_t e = 0; e < entries.size(); ++e) {
                // Each preset uses seven row numbers, one for itself and six for its entries, and
                // a page holds four entries. The second entry on page two of preset 2 is 7 + 2 + 4
                // + 1 = 14, so C14.
                const int uid = 7 * (p - 1) + 2 + page * 4 + int(e);
                const QByteArray expected = pictureOf(reference->CreateChannelItem(row(QString("C%1").arg(uid)).get()), 0);
                // C17 is the second entry of preset 3, the one stored without a photo. This checks
                // the row arithmetic before the pictures are compared.
                EXPECT_EQ(expected.isEmpty(), p == 3 && uid == 16 + 1) << uid;
                EXPECT_EQ(pictureOf(std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(entries[e].item), 0), expected) << uid;
            }
        }
    }
}

TEST_F(PresetDocTest, AStopWhilePhotosAreBeingMadeEndsTheRunWithoutAnErrorAndTheNextRuns)
{
    // Five large photos are made once and stored again for each of the 40 presets. The report gets
    // 200 pictures to prepare, which makes the run long enough to be stopped midway.
    std::vector<QByteArray> photos;
    for (int c = 0; c < 5; ++c)
        photos.push_back(Jpeg(1600, 1200, QColor::fromHsv(c * 60, 200, 200)));
    for (int p = 1; p <= 40; ++p) {
        const QString uuid = QString("P%1").arg(p);
        AddPreset(uuid, p, {{"Image1", photos[0]}, {"Image1VectorData", ""}});
        for (int c = 1; c <= 4; ++c)
            AddChannel(uuid, c, 0, {{"Image1", photos[size_t(c)]}});
    }
    RKT_Thread thread;
    RunOutcome outcome;
    std::shared_ptr<rptPresetDoc> report;
    // The report is captured by reference, so the same thread object runs whichever report was
    // created last. The outcome notes whether the run was cancelled or ended in another error.
    thread.Run = [&](RKT_Thread&) { outcome.Watch([&] { report->CreateReport(); }); };
    // This replaces the report the thread works on, so the run before must have ended. Each later
    // call therefore follows a Wait.
    const auto start = [&] {
        report = std::make_shared<rptPresetDoc>(database);
        report->SetPrinterSetup(setup);
        outcome.Reset();
        thread.Start();
    };

    QElapsedTimer whole;
    whole.start();
    start();
    ASSERT_TRUE(thread.Wait(120000));
    // The first run is timed in full, and the stop is placed relative to it, because a fixed delay
    // would fall outside the run on a faster or slower machine.
    const qint64 full = whole.elapsed();
    EXPECT_FALSE(outcome.cancelled.load());
    EXPECT_FALSE(outcome.otherError.load());
    ASSERT_EQ(report->GetDocument()->PageCount(), 40);

    start();
    // If the full run took 800 ms, the stop comes after 100. The lower bound keeps the delay at 1
    // ms or more when the division gives 0.
    QThread::msleep(std::max<qint64>(1, full / 8));
    thread.Kill();
    ASSERT_TRUE(thread.Wait(120000));
    // A stopped run has to count as cancelled and not as an error. Its document can still be read
    // but has fewer than 40 pages.
    EXPECT_TRUE(outcome.cancelled.load());
    EXPECT_FALSE(outcome.otherError.load());
    EXPECT_LT(report->GetDocument()->PageCount(), 40) << "stopped midway, after " << full / 8 << " of " << full << " ms";

    // The thread that was stopped is used once more: a stop request left standing from the run
    // before would cut this one short as well.
    start();
    ASSERT_TRUE(thread.Wait(120000));
    EXPECT_FALSE(outcome.otherError.load());
    EXPECT_EQ(report->GetDocument()->PageCount(), 40);
}
