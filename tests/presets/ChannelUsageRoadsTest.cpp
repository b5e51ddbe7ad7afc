/*
 * Drives the channel usage page through its own widgets, against a show seeded with one channel
 * and two colour palettes. SetUp fills the show tables and the tracked cue data, refreshes the
 * views and opens the page. Each test then presses the process button, waits for the channel list
 * to fill and reads the result from the list rows or from the painted pixels.
 */
#include "PresetDocWindowFixture.h"

#include "platform/widgets/FwListBox.h"
#include "presets/usage/cntChannelUsage.h"

namespace {

// The channel usage page of the show window, chosen on the ribbon: channel 5
// of the cue data is tracked with colour palette 3 while dark and with colour
// palette 4 while lit.
class ChannelUsageRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        window->SetConsoleDataFormat(3);
        // A failed statement reports the database's message and leaves only this lambda, not
        // SetUp.
        auto exec
            = [&](SQLiteDatabase& db, const QString& sql) { ASSERT_TRUE(db.SQLExecute(sql)) << db.ErrorMessage().toStdString(); };
        exec(*show(), QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel, Fixture) VALUES ('1', '1', 5, NULL)"));
        exec(*show(), QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part, UUID) VALUES "
                                     "('1', '1', 1, '', 'CUE1'), ('1', '2', 2, '', 'CUE2')"));
        // The id fills each %1, so 3 gives PresetID '3', name 'C3' and number 3.
        for (int id : {3, 4})
            exec(*show(), QStringLiteral("INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, PresetName, "
                                         "PresetIDNumber) VALUES (5, NULL, 'Color Palette', '%1', 'C%1', %1)")
                              .arg(id));
        // The tracked database has to exist before rows go into it. Cue 1 holds CP 3 at level 0,
        // the dark use, and cue 2 holds CP 4 at level 80, the lit one.
        window->CreateTrackedCueDataDB();
        exec(*window->mTrackedCueData(),
             QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, SequenceID, CueNumber, CueNumberAsNumeric, "
                            "DimmerLevelTracked, NumParameters, ParameterPreset1) VALUES "
                            "(5, 0, '1', '1', 1, 0, 1, 'CP 3'), (5, 0, '1', '2', 2, 80, 1, 'CP 4')"));
        window->RefreshConsoleDataViews(false);
        clickTab(QStringLiteral("ConsoleData"));
        ASSERT_TRUE(clickRibbon(QStringLiteral("ChannelUsage")));
        ASSERT_EQ(window->CurrentPage(), 10);
    }
    cntChannelUsage& usage() { return *window->viewChannelUsage(); }
    template <class T>
    T* child(const char* name)
    {
        // ASSERT cannot be used in a function that returns a value, so a missing widget is
        // reported by name and null is still returned.
        T* w = usage().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QStringList rows(FwListBox& list)
    {
        QStringList out;
        for (int64_t r = 0; r < list.ListCount(); ++r)
            out << list.Cell(r, 0);
        return out;
    }
};

TEST_F(ChannelUsageRoads, AProcessedChannelShowsThePresetsItUsesDarkOnesInGrey)
{
    clickBox(child<QCheckBox>("chbxPresetCheck"));
    QTest::mouseClick(child<QPushButton>("bevlProcess"), Qt::LeftButton);
    ListSheet* channels = child<ListSheet>("listChannels");
    // The rows may arrive after the click, so this polls for up to ten seconds; only channel 5 has
    // data, hence one row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return channels->Rows() == 1; }, 10000));
    clickCell(*channels, 0, 0);
    FwListBox* all = child<FwListBox>("listColour");
    ASSERT_EQ(rows(*all).size(), 2) << rows(*all).join(',').toStdString();

    // The row used only while the channel is dark is written in grey (the
    // folder's own triangle, at the left, is left out).
    all->show();
    const QImage picture = all->viewport()->grab().toImage();
    auto darkest = [&](int64_t row) {
        // Starts at white and keeps the lowest grey value in the row's band: with a row height of
        // 20, row 1 covers y 20 to 39. Bands count from the top of the viewport, so the list must
        // not be scrolled.
        int d = 255;
        const int h = int(all->RowHeight());
        for (int y = int(row) * h; y < int(row + 1) * h && y < picture.height(); ++y)
            for (int x = 24; x < picture.width(); ++x)
                d = std::min(d, qGray(picture.pixel(x, y)));
        return d;
    };
    // The pattern has to match the whole row text, so .* allows other text around the digit. No
    // match gives -1, which must be ruled out before a row is measured.
    const int64_t dark = rows(*all).indexOf(QRegularExpression(".*3.*"));
    const int64_t lit = rows(*all).indexOf(QRegularExpression(".*4.*"));
    ASSERT_GE(dark, 0);
    ASSERT_GE(lit, 0);
    EXPECT_GE(darkest(dark), 100) << "grey";
    EXPECT_LT(darkest(lit), 80) << "the list's text colour";

    // The unused presets of the channel: none of its palettes is left out.
    clickBox(child<QRadioButton>("radoListUnused"));
    // Both palettes are used by channel 5, so the unused view is empty, and switching back must
    // bring both rows again.
    EXPECT_TRUE(rows(*all).isEmpty()) << rows(*all).join(',').toStdString();
    clickBox(child<QRadioButton>("radoListUsed"));
    EXPECT_EQ(rows(*all).size(), 2);
}

TEST_F(ChannelUsageRoads, ClearEmptiesTheChannelRangeSoTheNextProcessTakesEveryChannel)
{
    QTest::keyClicks(child<QLineEdit>("editFromChannel"), "7");
    QTest::keyClicks(child<QLineEdit>("editToChannel"), "9");
    QTest::mouseClick(child<QPushButton>("bevlProcess"), Qt::LeftButton);
    ListSheet* channels = child<ListSheet>("listChannels");
    // A fixed wait, because polling for zero rows would succeed at once, before a wrong row had
    // time to appear.
    QTest::qWait(300);
    EXPECT_EQ(channels->Rows(), 0) << "channel 5 lies outside 7 to 9";
    QTest::mouseClick(child<QPushButton>("bevlClear"), Qt::LeftButton);
    EXPECT_TRUE(child<QLineEdit>("editFromChannel")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("editToChannel")->text().isEmpty());
    QTest::mouseClick(child<QPushButton>("bevlProcess"), Qt::LeftButton);
    // Going from no rows to one shows that the emptied range no longer shuts out channel 5.
    EXPECT_TRUE(QTest::qWaitFor([&] { return channels->Rows() == 1; }, 10000));
}

} // namespace
