/*
 * Pins the fixed set of cue list column keys and the lookups built on it: a key and the show's
 * console format give the heading, and a key gives its console list. The view takes the format
 * from a callback that the tests install, so they can vary it, count the reads or leave it out.
 * The expected rows are written out as text, independent of the real table, so a changed key or
 * heading has to be changed in both places. The last tests check the set's own order, default
 * positions and widths.
 */
#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/cntCueList.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The key table as the console files name it, one row a key:
// key | console list ("*" where the format chooses it) | headings for formats 1..7 ("-" keeps the key).
const char* const kExpectedRows[] = {
    "AE|MA2|-|-|-|AE|-|-|-",
    "All Fade|EOS|-|-|All Fade|-|-|-|-",
    "Assert|EOS/MA3/Vx76|-|-|Assert|-|-|Force|-",
    "Auto|ALL|-|-|-|-|-|-|-",
    "Beam Delay|EOS/MA3|-|-|Beam Delay|-|-|-|-",
    "Beam Time|EOS/MA3|-|-|Beam Time|-|-|-|-",
    "Block|EOS/Vx76|-|-|Block|-|-|-|-",
    "Color Delay|EOS/MA3|-|-|Color Delay|-|-|-|Color Delay",
    "Color Time|EOS/MA3|-|-|Color Time|-|-|-|Color Time",
    "Cue Number|ALL|Cue|Cue|Cue|Number|-|-|-",
    "Curve|EOS|-|-|Curve|-|-|-|-",
    "Delay Time|MA1/MA2/MA3//Vx76|Delay|-|-|Delay|-|Delay|-",
    "Dim Path|MA1|Dim Path|-|-|-|-|-|-",
    "Down Time|EOS/Vx76|-|-|Down Time|-|-|-|-",
    "Duration|EOS/MA3//Vx76|-|-|Duration|-|-|Duration|-",
    "Effects|MA1/EOS/Vx76|Effects|-|Effects|-|-|Effect|-",
    "External Links|EOS|-|-|External Links|-|-|-|-",
    "Fade Time|MA1/MA2/MA3/Vx76|Fade|-|-|Fade|-|Cue Time|-",
    "Focus Delay|EOS/MA3|-|-|Focus Delay|-|-|-|Position Delay",
    "Focus Time|EOS/MA3|-|-|Focus Time|-|-|-|Position Time",
    "Follow|EOS/Vx76|-|-|Follow|-|-|AF|-",
    "Has Info|ALL|-|-|-|-|-|-|-",
    "Has Photo|ALL|-|-|-|-|-|-|-",
    "Ind. Delay|MA1/MA2|I.Delay|-|-|I.Delay|-|-|-",
    "Ind. Fade|MA1/MA2/Vx76|I.Fade|-|-|I.Fade|-|Max|-",
    "Info|MA1/MA2/Vx76/HOG4/EOS|Info|-|Cue Notes|Info|Comment|Note|-",
    "Info Act|ALL|-|-|-|-|-|-|-",
    "Info Notes|ALL|-|-|-|-|-|-|-",
    "Info Scene|ALL|-|-|-|-|-|-|-",
    "Info Scene Num|ALL|-|-|-|-|-|-|-",
    "Info Set|ALL|-|-|-|-|-|-|-",
    "Link|MA1/MA2/MA3/EOS/Vx76|Link|-|Link|Cmd|-|-|Cmd",
    "Link Delay|MA1/MA2/MA3|Li.Delay|-|-|Cmd Delay|-|-|Cmd Delay",
    "Loop|MA1/MA2/EOS|Loop|-|Loop|Loop|-|-|-",
    "Loop Count|MA2/Vx76|-|-|-|Lcount|-|Loop|-",
    "Loop Delay|MA1|Lo.Delay|-|-|-|-|-|-",
    "Loop Time|MA2|-|-|-|Ltime|-|-|-",
    "Macro|Vx76|-|-|-|-|-|-|-",
    "MIB|*|MIB|-|Mark|MIB|-|-|-",
    "Mode|MA2/MA3|-|-|-|Mode|-|-|Release",
    "Move Path|MA1|Move Path|-|-|-|-|-|-",
    "Name|ALL|Name|Name|Label|Name|-|-|-",
    "Out Delay|*|Outdelay|-|Down Delay|Out Delay|-|-|-",
    "Out Time|MA1/MA2/MA3/Vx76|Outfade|-|-|Out Fade|-|Out|-",
    "Part|EOS/MA2/MA3|-|-|Part|-|-|-|-",
    "Path|MA2/MA3|-|-|-|Path|-|-|Transition",
    "Preheat|EOS|-|-|Preheat|-|-|-|-",
    "Rate|EOS|-|-|Rate|-|-|-|-",
    "Snap|MA1/MA2MA3|Snap|-|-|Snap Percent|-|-|Snap Delay",
    "Snapshot|Vx76|-|-|-|-|-|-|-",
    "Timecode|ALL|-|-|-|-|-|-|-",
    "Trigger|MA1/MA2/MA3/HOG4|Trig|-|-|Trig|-|-|-",
    "Trigger Time|MA2/MA3/HOG4|-|-|-|TrigTime|-|-|-",
    "Up Delay|EOS|-|-|Up Delay|-|-|-|-",
    "Up Time|EOS|-|-|Up Time|-|-|-|-",
    "Wait|HOG2|-|Wait|-|-|-|-|-",
};

struct ExpectedRow {
    QString key;
    QString consoles;
    QStringList headings;
};

// Cells 0 and 1 are the key and the consoles and the other seven are the headings, so format f
// sits at headings[f - 1]. For Cue Number and format 4 that is headings[3], Number.
ExpectedRow ParseRow(const char* row)
{
    const QStringList cells = QString::fromLatin1(row).split(QLatin1Char('|'));
    return {cells[0], cells[1], cells.mid(2)};
}

// A view whose show reports `format`, counting how often it is asked.
struct ViewWithFormat {
    explicit ViewWithFormat(int64_t format)
    {
        // The callback holds this, so the object has to stay where it was built; a copied callback
        // would still count in the original.
        view.SetConsoleDataFormatSource([this, format] {
            ++reads;
            return format;
        });
    }
    cntCueList view;
    int reads = 0;
};

TEST(CueListColumnKeys, EveryKeyGivesItsHeadingAndConsoleListForEveryFormat)
{
    // The loops below walk the expected rows only, so without equal counts an extra key in the
    // real set would go unnoticed.
    ASSERT_EQ(std::size(kExpectedRows), CueListColumnKeys::All().size());
    for (int64_t format = 0; format <= 8; ++format) {
        ViewWithFormat shown(format);
        for (const char* text : kExpectedRows) {
            const ExpectedRow row = ParseRow(text);
            SCOPED_TRACE(row.key.toStdString() + " format " + std::to_string(format));
            QString heading = row.key;
            // Fade Time gives Cue Time for format 6 but has a dash for format 3 and so stays Fade
            // Time. Formats 0 and 8 lie outside the table and keep the key too.
            if (format >= 1 && format <= 7 && row.headings[int(format) - 1] != QLatin1String("-"))
                heading = row.headings[int(format) - 1];
            EXPECT_EQ(shown.view.GetConsoleSpecificColumnName(row.key), heading);
            // MIB and Out Delay carry the star; the next test checks their lists.
            if (row.consoles != QLatin1String("*")) {
                EXPECT_EQ(shown.view.GetConsoleSpecificColumnType(row.key), row.consoles);
            }
        }
    }
}

TEST(CueListColumnKeys, MibAndOutDelayListTheShowsConsole)
{
    // Formats 1, 3, 4 and 7 narrow the list to one console, and 2 gives two dashes. The other
    // values tried give the full list, which for Out Delay lacks Vx76.
    struct Case {
        int64_t format;
        const char* mib;
        const char* outDelay;
    };
    const Case cases[] = {
        {0, "MA1/MA2/MA3/EOS/Vx76", "MA1/MA2/MA3/EOS"},
        {1, "MA1", "MA1"},
        {2, "--", "--"},
        {3, "EOS", "EOS"},
        {4, "MA2", "MA2"},
        {5, "MA1/MA2/MA3/EOS/Vx76", "MA1/MA2/MA3/EOS"},
        {6, "MA1/MA2/MA3/EOS/Vx76", "MA1/MA2/MA3/EOS"},
        {7, "MA3", "MA3"},
        {8, "MA1/MA2/MA3/EOS/Vx76", "MA1/MA2/MA3/EOS"},
        {-1, "MA1/MA2/MA3/EOS/Vx76", "MA1/MA2/MA3/EOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ViewWithFormat shown(c.format);
        EXPECT_EQ(shown.view.GetConsoleSpecificColumnType(QStringLiteral("MIB")), QLatin1String(c.mib));
        EXPECT_EQ(shown.view.GetConsoleSpecificColumnType(QStringLiteral("out delay")), QLatin1String(c.outDelay));
    }
}

// A heading comes back in the table's spelling whatever case was passed. Where the format has no
// heading, the caller's own text is returned, so ae becomes AE for format 4 and stays ae for
// format 3.
TEST(CueListColumnKeys, KeysMatchIgnoringCaseAndKeepTheTextPassedIn)
{
    ViewWithFormat ma2(4);
    ViewWithFormat eos(3);
    EXPECT_EQ(ma2.view.GetConsoleSpecificColumnName(QStringLiteral("fade time")), QStringLiteral("Fade"));
    EXPECT_EQ(eos.view.GetConsoleSpecificColumnName(QStringLiteral("fade time")), QStringLiteral("fade time"));
    EXPECT_EQ(ma2.view.GetConsoleSpecificColumnName(QStringLiteral("ae")), QStringLiteral("AE"));
    EXPECT_EQ(eos.view.GetConsoleSpecificColumnName(QStringLiteral("ae")), QStringLiteral("ae"));
    EXPECT_EQ(ma2.view.GetConsoleSpecificColumnName(QStringLiteral("CUE NUMBER")), QStringLiteral("Number"));
    EXPECT_EQ(eos.view.GetConsoleSpecificColumnType(QStringLiteral("snap")), QStringLiteral("MA1/MA2MA3"));
    ViewWithFormat vx76(6);
    EXPECT_EQ(vx76.view.GetConsoleSpecificColumnName(QStringLiteral("Loop")), QStringLiteral("Loop"));
    // Two keys can share a heading: format 6 shows Loop for both, so a heading cannot be turned
    // back into its key.
    EXPECT_EQ(vx76.view.GetConsoleSpecificColumnName(QStringLiteral("Loop Count")), QStringLiteral("Loop"));
}

TEST(CueListColumnKeys, TextsOutsideTheSetComeBackWithoutReadingTheShow)
{
    ViewWithFormat shown(4);
    cntCueList noShow;
    // Matching ignores case but nothing else: the trailing blank of the last text is enough to
    // miss. The view without a source must not raise here, which together with the zero reads
    // shows that the key is looked up before the format is asked for.
    for (const QString& text : {QStringLiteral("Loop Destination"), QStringLiteral("Colour Time"), QString(),
                                QStringLiteral("LoopDestination"), QStringLiteral("Fade Time ")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(shown.view.GetConsoleSpecificColumnName(text), text);
        EXPECT_EQ(shown.view.GetConsoleSpecificColumnType(text), QString());
        EXPECT_EQ(noShow.GetConsoleSpecificColumnName(text), text);
        EXPECT_EQ(noShow.GetConsoleSpecificColumnType(text), QString());
    }
    EXPECT_EQ(shown.reads, 0);
}

TEST(CueListColumnKeys, AKeyOfTheSetWithoutAShowRaisesOnlyWhereItNeedsTheFormat)
{
    // Name needs the format for its heading but has a fixed console list, ALL, while the lists of
    // MIB and Out Delay depend on the format.
    cntCueList noShow;
    EXPECT_THROW(noShow.GetConsoleSpecificColumnName(QStringLiteral("Name")), NilObjectException);
    EXPECT_THROW(noShow.GetConsoleSpecificColumnType(QStringLiteral("MIB")), NilObjectException);
    EXPECT_THROW(noShow.GetConsoleSpecificColumnType(QStringLiteral("Out Delay")), NilObjectException);
    EXPECT_EQ(noShow.GetConsoleSpecificColumnType(QStringLiteral("Name")), QStringLiteral("ALL"));
}

TEST(CueListColumnKeys, TheFormatIsReadAfreshAtEveryCall)
{
    cntCueList view;
    int64_t format = 4;
    // Captured by reference, so the assignment below changes what the view is told. A heading
    // remembered from the first call would still read Cmd.
    view.SetConsoleDataFormatSource([&format] { return format; });
    EXPECT_EQ(view.GetConsoleSpecificColumnName(QStringLiteral("Link")), QStringLiteral("Cmd"));
    format = 3;
    EXPECT_EQ(view.GetConsoleSpecificColumnName(QStringLiteral("Link")), QStringLiteral("Link"));
    EXPECT_EQ(view.GetConsoleSpecificColumnType(QStringLiteral("MIB")), QStringLiteral("EOS"));
}

TEST(CueListColumnKeys, KeysAreListedInOrderIgnoringCaseAndAreDistinct)
{
    const auto keys = CueListColumnKeys::All();
    std::set<QString> properties;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        properties.insert(QString::fromLatin1(keys[i].property));
        if (i > 0) {
            // Strictly less than its neighbour, so the texts are free of duplicates as well.
            // Ignoring case matters: Macro comes before MIB here, while a case-sensitive order
            // would turn them round.
            EXPECT_LT(QString::fromLatin1(keys[i - 1].text).compare(QLatin1String(keys[i].text), Qt::CaseInsensitive), 0)
                << keys[i].text;
        }
    }
    EXPECT_EQ(properties.size(), keys.size());
    EXPECT_EQ(properties.count(QString::fromLatin1(CueListColumnKeys::kLoopDestinationProperty)), 0u);
}

TEST(CueListColumnKeys, TheDefaultLayoutGivesFortySevenColumnsWithoutAGap)
{
    std::set<int> positions;
    int hidden = 0;
    for (const CueListColumnKeys::Key& key : CueListColumnKeys::All()) {
        // A negative position marks a column that the default layout hides.
        if (key.defaultPosition < 0)
            ++hidden;
        else
            EXPECT_TRUE(positions.insert(key.defaultPosition).second) << key.text;
    }
    EXPECT_EQ(hidden, 9);
    // With 47 distinct positions, a lowest of 0 and a highest of 46 leave no room for a gap. The
    // size is asserted, not just expected, because begin() of an empty set must not be
    // dereferenced.
    ASSERT_EQ(positions.size(), 47u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 46);
    EXPECT_EQ(CueListColumnKeys::Find(QStringLiteral("Has Info"))->defaultPosition, 0);
    EXPECT_EQ(CueListColumnKeys::Find(QStringLiteral("Info Set"))->defaultPosition, 46);
}

TEST(CueListColumnKeys, EveryPropertyPairStartsAtItsInitialWidth)
{
    const auto& widths = cntCueList::DefaultColumnWidths();
    // One more than the 56 keys: LoopDestination has a width here although no key of the set
    // carries that property.
    ASSERT_EQ(widths.size(), 57);
    auto widthOf = [&widths](const char* property) {
        for (const auto& [name, width] : widths)
            if (name == QLatin1String(property))
                return width;
        // Equals none of the expected widths, so a missing property fails its check.
        return -1;
    };
    EXPECT_EQ(widthOf("MIB"), 40);
    EXPECT_EQ(widthOf("LoopDestination"), 80);
    EXPECT_EQ(widthOf("ExternalLinks"), 100);
    EXPECT_EQ(widthOf("ColourDelay"), 90);
    EXPECT_EQ(widthOf("UpDelayTime"), 70);
    // A key's defaultWidth is separate from the view's initial width: 30 against 40 for MIB, 300
    // against 100 for External Links. Changing one does not change the other.
    EXPECT_EQ(CueListColumnKeys::Find(QStringLiteral("MIB"))->defaultWidth, 30);
    EXPECT_EQ(CueListColumnKeys::Find(QStringLiteral("External Links"))->defaultWidth, 300);
}

} // namespace
