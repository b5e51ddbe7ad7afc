#pragma once

#include "../ConsoleHoldingHost.h"
#include "../ShowFixture.h"

// A show file that holds Eos data, as a replacing Eos import finds it: the
// console format and control type in the show and in its window (`host`).
class EosShowFileTest : public ImportShowFileTest {
protected:
    ConsoleHoldingHost host;

    void SetUp() override
    {
        ImportShowFileTest::SetUp();
        MakeEosShow();
    }
    // Also for a new show made by NewShow().
    void MakeEosShow()
    {
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'");
        host.format = 3;
        host.controlType = QStringLiteral("tracking");
    }
    // Cue data rows that stand without their cue row: none of the same list,
    // cue number and Part, nor the cue's row of no Part (a file without a
    // part column gives its cue rows none and its levels Part 1).
    int64_t Orphans()
    {
        return count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList c WHERE "
                     "c.SequenceID = d.SequenceID AND c.CueNumber = d.CueNumber AND (c.Part IS d.Part OR "
                     "IFNULL(c.Part, '') = ''))");
    }
    // The show's own cues 1 to `cues` of cue list 1, each with one cue data
    // row, named "old".
    void OldCues(int cues)
    {
        for (int cue = 1; cue <= cues; ++cue) {
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Name, UUID) VALUES ('1', '%1', 'old', 'C%1')")
                    .arg(cue));
            sql(QStringLiteral("INSERT INTO CueData (SequenceID, CueNumber, Channel, FixtureType) VALUES ('1', '%1', 1, 'old')")
                    .arg(cue));
        }
    }
};
