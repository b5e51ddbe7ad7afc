/*
 * Holds the constant table of cue-list columns and answers lookups on it. A caller gets a Key from
 * Find or All and hands it to Heading or Consoles together with the show's data format, which is
 * passed in at each call and not remembered here. InitialWidths walks the same table and adds the
 * loop destination, which has no row of its own. The table is static, so Key pointers stay valid
 * for the whole run and may be kept.
 */
#include "cues/cuelist/CueListColumnKeys.h"

#include <array>

namespace CueListColumnKeys {

namespace {

constexpr const char* K = nullptr; // the console keeps the key as its heading
constexpr CellKind T = CellKind::Text;

// Formats: 1 grandMA1, 2 Whole Hog 2, 3 Eos, 4 grandMA2, 5 Hog 4, 6 Vx76, 7 grandMA3.
// Some console lists are irregular ("//", "MA2MA3"); the column chooser only
// looks for each short name inside them, so they stay as the files know them.
// "MIB" starts at 40 wide, though the set-up resets it to 30.
constexpr std::array<Key, 56> kKeys{{
    {"AE", "AE", -1, 40, 40, T, nullptr, "MA2", {K, K, K, "AE", K, K, K}},
    {"All Fade", "AllFade", 37, 90, 40, T, nullptr, "EOS", {K, K, "All Fade", K, K, K, K}},
    {"Assert", "Assert", 36, 70, 40, T, nullptr, "EOS/MA3/Vx76", {K, K, "Assert", K, K, "Force", K}},
    {"Auto", "Auto", 2, 40, 40, CellKind::CheckBox, "Auto", "ALL", {K, K, K, K, K, K, K}},
    {"Beam Delay", "BeamDelay", 27, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Beam Delay", K, K, K, K}},
    {"Beam Time", "BeamTime", 26, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Beam Time", K, K, K, K}},
    {"Block", "Block", 35, 70, 90, T, nullptr, "EOS/Vx76", {K, K, "Block", K, K, K, K}},
    {"Color Delay", "ColourDelay", 25, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Color Delay", K, K, K, "Color Delay"}},
    {"Color Time", "ColourTime", 24, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Color Time", K, K, K, "Color Time"}},
    {"Cue Number", "CueNumber", 3, 60, 60, T, nullptr, "ALL", {"Cue", "Cue", "Cue", "Number", K, K, K}},
    {"Curve", "Curve", 40, 70, 60, T, nullptr, "EOS", {K, K, "Curve", K, K, K, K}},
    {"Delay Time", "DelayTime", 17, 60, 60, T, nullptr, "MA1/MA2/MA3//Vx76", {"Delay", K, K, "Delay", K, "Delay", K}},
    {"Dim Path", "DimPath", 20, 80, 80, T, nullptr, "MA1", {"Dim Path", K, K, K, K, K, K}},
    {"Down Time", "DownTime", 32, 70, 70, T, nullptr, "EOS/Vx76", {K, K, "Down Time", K, K, K, K}},
    {"Duration", "Duration", 34, 70, 70, T, nullptr, "EOS/MA3//Vx76", {K, K, "Duration", K, K, "Duration", K}},
    {"Effects", "Effects", 16, 300, 300, T, nullptr, "MA1/EOS/Vx76", {"Effects", K, "Effects", K, K, "Effect", K}},
    {"External Links", "ExternalLinks", 41, 100, 300, T, nullptr, "EOS", {K, K, "External Links", K, K, K, K}},
    {"Fade Time", "FadeTime", 7, 70, 70, T, nullptr, "MA1/MA2/MA3/Vx76", {"Fade", K, K, "Fade", K, "Cue Time", K}},
    {"Focus Delay", "FocusDelay", 23, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Focus Delay", K, K, K, "Position Delay"}},
    {"Focus Time", "FocusTime", 22, 90, 90, T, nullptr, "EOS/MA3", {K, K, "Focus Time", K, K, K, "Position Time"}},
    {"Follow", "Follow", 39, 70, 90, T, nullptr, "EOS/Vx76", {K, K, "Follow", K, K, "AF", K}},
    {"Has Info", "HasInfo", 0, 24, 24, T, " ", "ALL", {K, K, K, K, K, K, K}},
    {"Has Photo", "HasPhoto", 1, 24, 24, T, " ", "ALL", {K, K, K, K, K, K, K}},
    {"Ind. Delay", "IndDelay", 11, 100, 100, T, nullptr, "MA1/MA2", {"I.Delay", K, K, "I.Delay", K, K, K}},
    {"Ind. Fade", "IndFade", 10, 100, 100, T, nullptr, "MA1/MA2/Vx76", {"I.Fade", K, K, "I.Fade", K, "Max", K}},
    {"Info",
     "InfoText",
     19,
     200,
     200,
     T,
     nullptr,
     "MA1/MA2/Vx76/HOG4/EOS",
     {"Info", K, "Cue Notes", "Info", "Comment", "Note", K}},
    {"Info Act", "Info_Act", 42, 80, 80, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Info Notes", "Info_Notes", 44, 200, 200, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Info Scene", "Info_Scene", 45, 200, 200, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Info Scene Num", "Info_SceneNum", 43, 80, 80, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Info Set", "Info_Set", 46, 200, 200, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Link", "Link", 14, 60, 60, T, nullptr, "MA1/MA2/MA3/EOS/Vx76", {"Link", K, "Link", "Cmd", K, K, "Cmd"}},
    {"Link Delay", "LinkDelay", 15, 80, 80, T, nullptr, "MA1/MA2/MA3", {"Li.Delay", K, K, "Cmd Delay", K, K, "Cmd Delay"}},
    {"Loop", "Loop", 12, 60, 60, T, nullptr, "MA1/MA2/EOS", {"Loop", K, "Loop", "Loop", K, K, K}},
    {"Loop Count", "LoopCount", -1, 80, 60, T, nullptr, "MA2/Vx76", {K, K, K, "Lcount", K, "Loop", K}},
    {"Loop Delay", "LoopDelay", 13, 80, 80, T, nullptr, "MA1", {"Lo.Delay", K, K, K, K, K, K}},
    {"Loop Time", "LoopTime", -1, 80, 80, T, nullptr, "MA2", {K, K, K, "Ltime", K, K, K}},
    {"Macro", "Macro", -1, 50, 30, T, nullptr, "Vx76", {K, K, K, K, K, K, K}},
    {"MIB", "MIB", 6, 40, 30, T, nullptr, nullptr, {"MIB", K, "Mark", "MIB", K, K, K}},
    {"Mode", "Mode", -1, 70, 80, T, nullptr, "MA2/MA3", {K, K, K, "Mode", K, K, "Release"}},
    {"Move Path", "MovePath", 21, 80, 80, T, nullptr, "MA1", {"Move Path", K, K, K, K, K, K}},
    {"Name", "Name", 4, 150, 150, T, nullptr, "ALL", {"Name", "Name", "Label", "Name", K, K, K}},
    {"Out Delay", "OutDelayTime", 18, 80, 80, T, nullptr, nullptr, {"Outdelay", K, "Down Delay", "Out Delay", K, K, K}},
    {"Out Time", "OutFadeTime", 8, 70, 70, T, nullptr, "MA1/MA2/MA3/Vx76", {"Outfade", K, K, "Out Fade", K, "Out", K}},
    {"Part", "Part", 29, 50, 60, T, nullptr, "EOS/MA2/MA3", {K, K, "Part", K, K, K, K}},
    {"Path", "Path", -1, 40, 60, T, nullptr, "MA2/MA3", {K, K, K, "Path", K, K, "Transition"}},
    {"Preheat", "Preheat", 38, 60, 60, T, nullptr, "EOS", {K, K, "Preheat", K, K, K, K}},
    {"Rate", "Rate", 28, 60, 60, T, nullptr, "EOS", {K, K, "Rate", K, K, K, K}},
    {"Snap", "Snap", 9, 40, 60, T, nullptr, "MA1/MA2MA3", {"Snap", K, K, "Snap Percent", K, K, "Snap Delay"}},
    {"Snapshot", "Snapshot", -1, 60, 60, T, nullptr, "Vx76", {K, K, K, K, K, K, K}},
    {"Timecode", "Timecode", -1, 60, 60, T, nullptr, "ALL", {K, K, K, K, K, K, K}},
    {"Trigger", "Trigger", 5, 60, 60, T, nullptr, "MA1/MA2/MA3/HOG4", {"Trig", K, K, "Trig", K, K, K}},
    {"Trigger Time", "TriggerTime", -1, 60, 60, T, nullptr, "MA2/MA3/HOG4", {K, K, K, "TrigTime", K, K, K}},
    {"Up Delay", "UpDelayTime", 33, 70, 70, T, nullptr, "EOS", {K, K, "Up Delay", K, K, K, K}},
    {"Up Time", "UpTime", 31, 70, 70, T, nullptr, "EOS", {K, K, "Up Time", K, K, K, K}},
    {"Wait", "Wait", 30, 60, 60, T, nullptr, "HOG2", {K, "Wait", K, K, K, K, K}},
}};
// A missing row would leave the last array element with null pointers, which stops the build here;
// a row too many is already a compile error. The check does not cover positions: the table uses 0
// to 46 once each and -1 for the hidden columns, so a new visible column needs a number that is
// not taken.
static_assert(kKeys.back().text != nullptr, "every key of the set has a row");

// The format-chosen lists of "MIB" and "Out Delay": they differ only where
// the format names no console of its own.
QString FormatConsoles(int64_t format, const char* fallback)
{
    switch (format) {
    case 1: return QStringLiteral("MA1");
    // The dashes are an ordinary result, so format 2 does not reach the fallback.
    case 2: return QStringLiteral("--");
    case 3: return QStringLiteral("EOS");
    case 4: return QStringLiteral("MA2");
    case 7: return QStringLiteral("MA3");
    // Formats 5 and 6 end here together with codes outside 1 to 7, so for them the answer depends
    // on which key asked.
    default: return QString::fromLatin1(fallback);
    }
}

} // namespace

// The span refers to the static table itself; nothing is copied, and the order is that of the rows
// above.
std::span<const Key> All() { return kKeys; }

// Compares with the key text and not with the property name: "color time" finds a row,
// "ColourTime" does not. The result must be checked for null before use, as saved text may name no
// key.
const Key* Find(const QString& text)
{
    for (const Key& key : kKeys)
        if (text.compare(QLatin1String(key.text), Qt::CaseInsensitive) == 0)
            return &key;
    return nullptr;
}

QString Heading(const Key& key, const QString& passed, int64_t consoleDataFormat)
{
    // Formats count from 1 and the heading slots from 0, so this check also guards the array index
    // below. A format of 0 or 8 returns the passed text.
    if (consoleDataFormat < 1 || consoleDataFormat > kConsoleFormats)
        return passed;
    // For "Focus Delay", format 7 reads slot 6 and gives "Position Delay"; format 1 reads slot 0,
    // which is null, so the caller's own text comes back unchanged.
    const char* heading = key.headings[consoleDataFormat - 1];
    return heading ? QString::fromLatin1(heading) : passed;
}

// A null console list is the mark for this; in the table only "MIB" and "Out Delay" have one.
bool ConsolesDependOnFormat(const Key& key) { return key.consoles == nullptr; }

QString Consoles(const Key& key, int64_t consoleDataFormat)
{
    // A fixed list wins, whatever the format is.
    if (key.consoles)
        return QString::fromLatin1(key.consoles);
    // Any key with a null list other than "MIB" takes the shorter fallback, so another such key
    // would need its own choice here. Format 4 gives "MA2" for both keys; format 6 gives
    // "MA1/MA2/MA3/EOS/Vx76" for "MIB" and the same list without Vx76 for "Out Delay".
    const bool mib = qstrcmp(key.property, "MIB") == 0;
    return FormatConsoles(consoleDataFormat, mib ? "MA1/MA2/MA3/EOS/Vx76" : "MA1/MA2/MA3/EOS");
}

QList<QPair<QString, int>> InitialWidths()
{
    QList<QPair<QString, int>> widths;
    // One place more than the table has rows, for the loop destination: 57 pairs in all.
    widths.reserve(int(kKeys.size()) + 1);
    for (const Key& key : kKeys) {
        // Uses the width for a new view, not the one the column set-up resets to: "MIB" enters
        // with 40, not 30.
        widths.append({QString::fromLatin1(key.property), key.initialWidth});
        // The loop destination's place hangs on this property text; if the "LoopDelay" row were
        // renamed or removed, its pair would drop out of the list.
        if (qstrcmp(key.property, "LoopDelay") == 0)
            widths.append({QString::fromLatin1(kLoopDestinationProperty), kLoopDestinationInitialWidth});
    }
    return widths;
}

} // namespace CueListColumnKeys
