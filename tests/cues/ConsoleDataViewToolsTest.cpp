/*
 * Checks the sentence that reports how many parameters are highlighted, over all eight on/off
 * mixes of three flags and then once with another subject word.
 */
#include "cues/dataviews/ConsoleDataViewTools.h"

#include <gtest/gtest.h>

namespace {

// Three flags and the exact text expected for them. The counts passed in are 3, 4 and 5, all
// different, so that swapped arguments show up in the text.
struct StatusCase {
    bool absolute, live, redundant;
    const char* text;
};

// Every mix of the three highlights, with the double spaces the texts have
// always had before the last kind.
const StatusCase kStatusCases[] = {
    {false, false, false, ""},
    {true, false, false, "3 Absolute parameters for this cue."},
    {false, true, false, "4 Live moving parameters for this cue."},
    {false, false, true, "5 Redundant moving parameters for this cue."},
    {true, true, false, "3 Absolute, 4  Live moving parameters for this cue."},
    {true, false, true, "3 Absolute, 5  Redundant moving parameters for this cue."},
    {false, true, true, "4 Live moving, 5  Redundant moving parameters for this cue."},
    {true, true, true, "3 Absolute, 4 Live moving, 5  Redundant moving parameters for this cue."},
};

TEST(ConsoleDataViewTools, HighlightStatusNamesEachCountShownForItsSubject)
{
    // One statement compares all rows, so the flags are streamed to tell which mix failed.
    for (const StatusCase& c : kStatusCases)
        EXPECT_EQ(ConsoleDataViewTools::HighlightStatusText(c.absolute, c.live, c.redundant, QStringLiteral("3"),
                                                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("cue")),
                  QString::fromLatin1(c.text))
            << c.absolute << c.live << c.redundant;
    // Only the closing word follows the subject; the count still comes from the live argument.
    EXPECT_EQ(ConsoleDataViewTools::HighlightStatusText(false, true, false, QStringLiteral("3"), QStringLiteral("4"),
                                                        QStringLiteral("5"), QStringLiteral("channel")),
              QStringLiteral("4 Live moving parameters for this channel."));
}

} // namespace
