#pragma once

#include "reports/coded/CChannelCueMoves.h"
#include "reports/coded/CodeReportFrame.h"

#include <QLocale>
#include <map>
#include <vector>

class RecordSet;
class SQLiteDatabase;

// The "Intensity Cue Moves" report of one sequence (the cue moves option of
// the report's input): for every cue and cue part in cue order a caption,
// then the channels whose tracked intensity goes up, those going down and,
// for whole cues, those holding a level above zero without moving, each as a
// "channel/level" token in the colour of its section. The levels come from the
// show window's tracked cue data; without it every cue still gets its caption
// and empty sections. A section line that breaks the page repeats the cue's
// caption (italic in "Down" and "Track").
class rptIntenCueMoves : public CodeReportFrame {
public:
    explicit rptIntenCueMoves(std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});
    rptIntenCueMoves(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});

    void CreateReport() override;

    RKT_Doriza::PagePtr CreatePage(int64_t top, int64_t left, double& nextTop);
    // 59 high, the inset printable width across.
    RKT_Doriza::GroupItemPtr CreatePageHeader();
    // Nil without a row.
    RKT_Doriza::GroupItemPtr CreateCueHeader(RecordSet* row, bool italic);
    RKT_Doriza::GroupItemPtr CreateFooter(int64_t pageNumber, int64_t pageCount);
    // "channel/level": the channel in the user's locale (its grouping too), the
    // level "FL" at exactly 100, else rounded to a whole number of at least
    // two digits.
    static QString TokenText(int64_t channel, double level);

    // Whether only channels that reach an intensity above zero are reported.
    bool mReportChannelsOnlyWithIntensity = true;

protected:
    void CreateStyles() override;

private:
    struct LevelRow {
        int64_t channel;
        double level;
    };
    enum class Section { Up, Down, Track };
    struct Walk;

    // One cue's (or cue part's) level rows, in channel order, from the tracked cue data.
    static std::vector<LevelRow> levelRows(SQLiteDatabase& tracked, const QString& sequence, const QString& cueNumber,
                                           const QString& part);
    void drawSection(Walk& walk, Section section, RecordSet* cue, const std::vector<LevelRow>& rows);
    void breakPage(Walk& walk);

    RKT_Doriza::StyleSetPtr oStyleDefault;
    RKT_Doriza::StyleSetPtr oStyleInfo;
    RKT_Doriza::StyleSetPtr oStyleInfoBold;
    RKT_Doriza::StyleSetPtr oStyleTitleText;
    RKT_Doriza::StyleSetPtr oStyleTitleRect;
    RKT_Doriza::StyleSetPtr oStyleHeaderRect;
    RKT_Doriza::StyleSetPtr oStyleDefaultItalic;
    std::map<int64_t, CChannelCueMoves> mTrackedLevelDictonary;
    RKT_Doriza::StyleSetPtr oStyleUpChan;
    RKT_Doriza::StyleSetPtr oStyleDownChan;
    RKT_Doriza::StyleSetPtr oStyleTrackChan;
    RKT_Doriza::StyleSetPtr oStyleFooter;
};
