/*
 * Turns the parameter rows of one unit into the rows of the scratch table ChannelData. Build
 * clears the table, loads the sequence's cue list, reads the record set into memory and hands both
 * to Walk, which passes over the rows once in read order. Walk resolves each blank preset from
 * what earlier rows left behind and then sets the flags; when all cues are wanted, it also writes
 * rows for listed cues without data. The carried presets, levels and dark marks change row by row,
 * so the input must be sorted by cue number and part.
 */
#include "cues/dataviews/CChannelDataBuilder.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// Values of Options::consoleDataFormat that the rules below tell apart. Another format takes the
// general branch of consoleRules and has no absolute values in isAbsolute.
constexpr int64_t kGrandMA1 = 1;
constexpr int64_t kWholeHog2 = 2;
constexpr int64_t kEos = 3;
constexpr int64_t kGrandMA2 = 4;
constexpr int64_t kVx76 = 6;
// The working lists cover parameter numbers 0 to 101; a row naming more
// parameters cannot be stored anyway (the table has 100 groups).
constexpr int64_t kListLast = 101;

// The order here is the column order inside a group for both CREATE TABLE and INSERT, and
// insertRow binds by position in the same order. Moving a stem means moving its type in kStemTypes
// and its bind call too, or values land in the wrong columns.
const char* const kStems[] = {"ParameterName",  "ParameterPreset",     "ParameterValue",     "ParameterTracked",
                              "ParameterFlags", "ParameterEffectText", "ParameterEffectData"};
const char* const kStemTypes[] = {"varchar", "varchar", "varchar", "Boolean", "integer", "varchar", "varchar"};
constexpr int kStemCount = 7;
constexpr int kFixedColumns = 4; // CueNumber, Part, NumParameters, DimmerParameterNumber

bool same(const QString& a, const QString& b) { return fw::TextEquals(a, b); }

// One parameter of a CueData row as read.
struct InputSlot {
    // Empty text stands for a blank field and for a column the input set does not have; the rules
    // treat both alike.
    QString name, value, effectData, preset, presetID, effect, effectID;
};

// One CueData row as read; slots[j - 1] is parameter j.
struct InputRow {
    QString cueNumber;
    // Kept as read for the output and for sorting; the number in part is what gets compared with
    // the cue list.
    QString partText;
    double numeric = 0;
    int64_t part = 0;
    // The count the row states. It can exceed slots.size(), which is capped at kListLast, and
    // insertRow relies on the uncapped number to refuse the row.
    int64_t numParameters = 0;
    int64_t dimmer = 0;
    double level = 0;
    std::vector<InputSlot> slots;
};

// One parameter group of a scratch row; a column not written stays NULL.
struct OutputGroup {
    enum : uint8_t { Name = 1, Preset = 2, Value = 4, Tracked = 8, Flags = 16, EffectText = 32, EffectData = 64 };
    // The bits are needed because empty text, false and 0 are values of their own and cannot
    // double as a mark for NULL.
    uint8_t written = 0;
    QString name, preset, value, effectText, effectData;
    bool tracked = false;
    int64_t flags = 0;
};

struct OutputRow {
    QString cueNumber, part;
    int64_t numParameters = 0;
    // While false, the dimmer column is bound as NULL. Only dataRow sets it, and only for a row
    // with at least one parameter.
    bool hasDimmer = false;
    int64_t dimmer = 0;
    OutputGroup groups[CChannelDataBuilder::kGroups];
};

// Column positions (from 1, 0: missing) of the input set, looked up once.
struct InputColumns {
    int cueNumber = 0, numeric = 0, part = 0, numParameters = 0, dimmer = 0, level = 0;
    struct Slot {
        int name = 0, value = 0, effectData = 0, preset = 0, presetID = 0, effect = 0, effectID = 0;
    };
    std::vector<Slot> slots; // parameter j at j - 1
};

// Looks up each column position by name once, so that reading a row costs no name search per
// field. Names are compared in lower case, and if two columns share a name the later one wins.
InputColumns resolveColumns(RecordSet& rs, int64_t maxParameters)
{
    QHash<QString, int> byName;
    for (int i = 1; i <= rs.ColumnCount(); ++i)
        byName.insert(rs.ColumnName(i).toLower(), i);
    auto find = [&](const QString& name) { return byName.value(name.toLower(), 0); };
    InputColumns c;
    c.cueNumber = find(QStringLiteral("CueNumber"));
    c.numeric = find(QStringLiteral("CueNumberAsNumeric"));
    c.part = find(QStringLiteral("Part"));
    c.numParameters = find(QStringLiteral("NumParameters"));
    c.dimmer = find(QStringLiteral("DimmerParameterNumber"));
    c.level = find(QStringLiteral("DimmerLevelTracked"));
    c.slots.resize(size_t(maxParameters));
    for (int64_t j = 1; j <= maxParameters; ++j) {
        const QString n = QString::number(j);
        InputColumns::Slot& s = c.slots[size_t(j - 1)];
        s.name = find(QStringLiteral("ParameterName") + n);
        s.value = find(QStringLiteral("ParameterValue") + n);
        s.effectData = find(QStringLiteral("ParameterEffectData") + n);
        s.preset = find(QStringLiteral("ParameterPreset") + n);
        s.presetID = find(QStringLiteral("ParameterPresetID") + n);
        s.effect = find(QStringLiteral("ParameterEffect") + n);
        s.effectID = find(QStringLiteral("ParameterEffectID") + n);
    }
    return c;
}

QString textAt(RecordSet& rs, int column)
{
    // Position 0 is how resolveColumns reports a missing column, so such a field reads as empty
    // instead of reaching the record set.
    if (column <= 0)
        return QString();
    DatabaseField* f = rs.IdxField(column);
    return f ? f->StringValue() : QString();
}

// The cast drops any fraction, so 2.7 becomes 2.
int64_t wholeNumber(const QString& text) { return int64_t(fw::Val(text)); }

// Passes over the set twice: first to find the highest parameter count, which decides how many
// columns to resolve, then to copy the rows. Walk needs them in memory because it looks back one
// row and ahead over many.
std::vector<InputRow> readRows(RecordSet& rs)
{
    std::vector<InputRow> rows;
    rs.MoveFirst();
    // The parameter count is known only per row; read the groups every row
    // could name, so a later row's group reads as empty where it has none.
    int numParametersColumn = 0;
    for (int i = 1; i <= rs.ColumnCount(); ++i)
        if (same(rs.ColumnName(i), QStringLiteral("NumParameters")))
            numParametersColumn = i;
    int64_t maxParameters = 0;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        maxParameters = std::max(maxParameters, wholeNumber(textAt(rs, numParametersColumn)));
    // Keeps later indexes inside Walk's lists. With a row of 150 parameters, 101 slots are read
    // while that row's numParameters stays 150.
    maxParameters = std::min(maxParameters, kListLast);
    const InputColumns c = resolveColumns(rs, maxParameters);
    rows.reserve(size_t(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.AfterLastRow(); rs.MoveNext()) {
        InputRow r;
        r.cueNumber = textAt(rs, c.cueNumber);
        r.numeric = c.numeric > 0 ? rs.IdxField(c.numeric)->DoubleValue() : 0;
        r.partText = textAt(rs, c.part);
        r.part = wholeNumber(r.partText);
        r.numParameters = wholeNumber(textAt(rs, c.numParameters));
        r.dimmer = wholeNumber(textAt(rs, c.dimmer));
        r.level = c.level > 0 ? rs.IdxField(c.level)->DoubleValue() : 0;
        r.slots.resize(size_t(maxParameters));
        for (int64_t j = 1; j <= maxParameters; ++j) {
            const InputColumns::Slot& s = c.slots[size_t(j - 1)];
            InputSlot& o = r.slots[size_t(j - 1)];
            o.name = textAt(rs, s.name);
            o.value = textAt(rs, s.value);
            o.effectData = textAt(rs, s.effectData);
            o.preset = textAt(rs, s.preset);
            o.presetID = textAt(rs, s.presetID);
            o.effect = textAt(rs, s.effect);
            o.effectID = textAt(rs, s.effectID);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// Names every column but rowID, giving 4 + 100 * 7 = 704 placeholders. insertRow must bind exactly
// these, in this order.
QString insertSQL()
{
    QString columns = QStringLiteral("CueNumber,Part,NumParameters,DimmerParameterNumber");
    QString values = QStringLiteral("?,?,?,?");
    for (int n = 1; n <= CChannelDataBuilder::kGroups; ++n)
        for (const char* stem : kStems) {
            columns += QLatin1Char(',') + QLatin1String(stem) + QString::number(n);
            values += QStringLiteral(",?");
        }
    return QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + values + QLatin1Char(')');
}

// One build's working state.
class Walk {
public:
    // The options and the result are held by reference and the scratch database by pointer, so all
    // three must outlive the walk. The two cue vectors run in parallel: the same index means the
    // same cue list entry.
    Walk(const CChannelDataBuilder::Options& o, std::vector<InputRow> rows, std::vector<double> cueNumbers,
         std::vector<int64_t> cueParts, SQLiteDatabase& scratch, SQLitePreparedStatementPtr insert,
         CChannelDataBuilder::Result& result)
        : mScratch(&scratch), mO(o), mRows(std::move(rows)), mCueNumbers(std::move(cueNumbers)), mCueParts(std::move(cueParts)),
          mInsert(std::move(insert)), mR(result)
    {
        mEos = mO.consoleDataFormat == kEos;
        mSubs = mEos && same(mO.sequence, QStringLiteral("SUBS"));
        mIntensity = same(mO.consoleControlType, QStringLiteral("intensity"));
        mTracking = same(mO.consoleControlType, QStringLiteral("tracking"));
        // The look-ahead walks the unit's later rows by cue number and part.
        mOrder.resize(mRows.size());
        for (size_t i = 0; i < mRows.size(); ++i)
            mOrder[i] = i;
        // Sorts indexes and leaves the rows in place, since Run needs their read order.
        // redundantAhead does a binary search on the cue number and depends on this sorting.
        std::stable_sort(mOrder.begin(), mOrder.end(), [this](size_t a, size_t b) {
            if (mRows[a].numeric != mRows[b].numeric)
                return mRows[a].numeric < mRows[b].numeric;
            return mRows[a].partText < mRows[b].partText;
        });
    }

    void Run()
    {
        size_t cursor = 0;
        for (size_t i = 0; i < mRows.size(); ++i) {
            const InputRow& row = mRows[i];
            bool matched = false;
            if (mO.displayAllCues) {
                // Writes the listed cues that come before this row or share its number under
                // another part, and stops at the entry that is the row itself. With cues 1, 2, 3
                // listed and data at 1 and 3, the row for cue 3 first produces a catch-up row for
                // 2 and then matches 3. Numbers are compared exactly, and the list must be sorted
                // for the cursor to work.
                while (cursor < mCueNumbers.size() && mCueNumbers[cursor] <= row.numeric && !matched) {
                    if (mCueNumbers[cursor] == row.numeric && mCueParts[cursor] == row.part)
                        matched = true;
                    else
                        catchUpRow(cursor++, row);
                }
            }
            // Must follow the catch-up rows: they show the presets as they stood before this row,
            // and dataRow overwrites those.
            dataRow(row, i == 0 ? nullptr : &mRows[i - 1]);
            // Only a matched entry is passed: a data row whose cue is not in
            // the cue list must not swallow the next cue.
            if (matched)
                ++cursor;
        }
        // Cues listed after the last data row still show what is carried at the end of the walk.
        if (mO.displayAllCues && !mRows.empty())
            while (cursor < mCueNumbers.size())
                trailingRow(cursor++, mRows.back());
    }

private:
    // The preset text that parameter j last received, which a blank field takes over. The index is
    // not checked, so callers keep j between 0 and kListLast.
    QString& last(int64_t j) { return mLastPreset[size_t(j)]; }

    void startRow(OutputRow& out, size_t entry, int64_t numParameters)
    {
        // mOut is reused for every row, so it is reset in full; otherwise groups of a longer
        // earlier row would show up in a shorter one.
        out = OutputRow();
        out.cueNumber = fw::Str(mCueNumbers[entry]);
        // Part 0 is written as empty text.
        out.part = mCueParts[entry] > 0 ? QString::number(mCueParts[entry]) : QString();
        out.numParameters = numParameters;
    }

    // Writes a cue that has no data. Parameter names and count come from the next data row, the
    // presets from what is carried so far. Value, flags and both effect columns are not marked as
    // written and end up NULL.
    void catchUpRow(size_t entry, const InputRow& next)
    {
        startRow(mOut, entry, next.numParameters);
        for (int64_t j = 1; j <= std::min<int64_t>(next.numParameters, CChannelDataBuilder::kGroups); ++j) {
            OutputGroup& g = mOut.groups[j - 1];
            g.name = slot(next, j).name;
            g.written |= OutputGroup::Name | OutputGroup::Preset | OutputGroup::Tracked;
            // Under this format with intensity control nothing is carried into a cue without data,
            // so the preset is left blank and untracked.
            if (mO.consoleDataFormat == kVx76 && mIntensity) {
                g.tracked = false;
                g.preset.clear();
            } else {
                g.tracked = true;
                g.preset = last(j);
            }
            if (mSubs) {
                g.tracked = false;
                g.preset.clear();
            }
        }
        insertRow(next.numParameters);
    }

    // Like catchUpRow, but for cues behind the last data row. The names stay NULL, and for
    // submasters or intensity control the groups are left NULL altogether.
    void trailingRow(size_t entry, const InputRow& lastRow)
    {
        startRow(mOut, entry, lastRow.numParameters);
        if (!mSubs && !mIntensity)
            for (int64_t j = 1; j <= std::min<int64_t>(lastRow.numParameters, CChannelDataBuilder::kGroups); ++j) {
                OutputGroup& g = mOut.groups[j - 1];
                g.written |= OutputGroup::Preset | OutputGroup::Tracked;
                g.tracked = true;
                g.preset = last(j);
            }
        insertRow(lastRow.numParameters);
    }

    // A number outside the row's slots yields a shared empty slot, so callers need no range check.
    // The reference is good only as long as the row it came from.
    static const InputSlot& slot(const InputRow& row, int64_t j)
    {
        static const InputSlot kEmpty;
        return j >= 1 && size_t(j) <= row.slots.size() ? row.slots[size_t(j - 1)] : kEmpty;
    }

    // Works through the parameters in order: consoleRules settles the preset and updates the
    // carried text, then flagRules compares the old with the new.
    void dataRow(const InputRow& row, const InputRow* previous)
    {
        mOut = OutputRow();
        mOut.cueNumber = row.cueNumber;
        mOut.part = row.partText;
        mOut.numParameters = row.numParameters;
        // Parameters past the lists' end are not worked: the row cannot be stored.
        const int64_t worked = std::min(row.numParameters, kListLast);
        for (int64_t j = 1; j <= worked; ++j) {
            const InputSlot& in = slot(row, j);
            OutputGroup scratch;
            // Parameter 101 has no group in the table but still updates the carried lists and the
            // counts, so its output goes to a throwaway group.
            OutputGroup& g = j <= CChannelDataBuilder::kGroups ? mOut.groups[j - 1] : scratch;
            g.written |= OutputGroup::Name | OutputGroup::Value | OutputGroup::EffectData | OutputGroup::Preset
                         | OutputGroup::Tracked | OutputGroup::Flags;
            g.name = in.name;
            g.value = in.value;
            g.effectData = in.effectData;
            mOut.hasDimmer = true;
            mOut.dimmer = row.dimmer;
            // Has to be a copy taken before consoleRules, which may overwrite last(j); flagRules
            // needs the text from before this row.
            const QString previousLast = last(j);
            int64_t flags = consoleRules(j, in, g);
            flags = flagRules(j, row, previous, in, previousLast, flags);
            g.flags = flags;
        }
        insertRow(row.numParameters);
    }

    // Decides whether the preset is new or tracked and updates the carried text. Only the effect
    // flag is set here; the others come from flagRules.
    int64_t consoleRules(int64_t j, const InputSlot& in, OutputGroup& g)
    {
        int64_t flags = 0;
        const bool presetEmpty = in.preset.isEmpty();
        if (mO.consoleDataFormat == kGrandMA2) {
            // This format carries two texts per parameter: last(j) may include the effect prefix,
            // while this one holds the bare preset. Both are needed because the preset and effect
            // text columns are filled separately.
            QString& plain = mPlainPreset[size_t(j)];
            // Nothing new in the row, so both texts are repeated. After "(EFX: 5 Sine) Open" a
            // blank row shows "Open" as its preset and the full text as its effect text.
            if (presetEmpty && in.effectID.isEmpty()) {
                g.tracked = true;
                g.preset = plain;
                g.effectText = last(j);
                g.written |= OutputGroup::EffectText;
            } else if (!in.effectID.isEmpty()) {
                // An effect without a preset of its own runs on the bare preset carried so far.
                // Using last(j) here would stack one effect prefix on another.
                const QString base = presetEmpty ? plain : in.preset;
                const QString text
                    = QStringLiteral("(EFX: ") + in.effectID + QLatin1Char(' ') + in.effect + QStringLiteral(") ") + base;
                g.tracked = false;
                g.preset = base;
                g.effectText = text;
                g.written |= OutputGroup::EffectText;
                last(j) = text;
                if (!presetEmpty)
                    plain = in.preset;
                flags |= CChannelDataBuilder::kParameterFlagEffect;
            } else {
                g.tracked = false;
                g.preset = in.preset;
                // A preset without an effect replaces both texts, which ends an effect carried
                // from earlier rows.
                last(j) = in.preset;
                plain = in.preset;
            }
            return flags;
        }
        // One format tracks only when the control type says so; the others always do. Without
        // tracking a blank field is shown blank, yet last(j) keeps its text and flagRules still
        // compares against it.
        const bool tracks = mO.consoleDataFormat != kVx76 || mTracking;
        if (presetEmpty) {
            g.tracked = tracks;
            g.preset = tracks ? last(j) : QString();
        } else {
            g.tracked = false;
            g.preset = in.preset;
            last(j) = in.preset;
        }
        // Submasters do not inherit from one another, so a blank field undoes the carrying done
        // just above.
        if (mSubs && presetEmpty) {
            g.tracked = false;
            g.preset.clear();
        }
        return flags;
    }

    // Tells whether a parameter was set to a direct value instead of a stored preset. Each format
    // shows this differently: by a percent sign in the preset, by a preset without a value, or by
    // a value without preset or effect ID.
    bool isAbsolute(const InputSlot& in) const
    {
        switch (mO.consoleDataFormat) {
        case kGrandMA1:
        case kWholeHog2: return in.preset.contains(QLatin1Char('%'));
        case kEos: return !in.preset.isEmpty() && in.value.isEmpty();
        case kGrandMA2:
        case kVx76: return in.presetID.isEmpty() && in.effectID.isEmpty() && !in.value.isEmpty();
        default: return false;
        }
    }

    // Index of the first cue list entry equal to the number, or -1.
    int64_t cueListIndex(double number) const
    {
        // The list is sorted, so the first of several equal entries is found and the entry before
        // it, if there is one, has a lower cue number.
        const auto it = std::find(mCueNumbers.begin(), mCueNumbers.end(), number);
        return it == mCueNumbers.end() ? -1 : int64_t(it - mCueNumbers.begin());
    }

    // Adds the flags for absolute values, live moves and redundant moves. mPreviousLevel and
    // mCurrentLevel are shared by all parameters and outlast the call, so rule C works on what
    // rule B left in them.
    int64_t flagRules(int64_t j, const InputRow& row, const InputRow* previous, const InputSlot& in, const QString& previousLast,
                      int64_t flags)
    {
        const auto u = size_t(j);
        // A: absolute values.
        if (isAbsolute(in)) {
            if (j == row.dimmer) {
                flags |= CChannelDataBuilder::kParameterFlagAbsoluteIntensity;
                ++mR.absoluteIntensity;
            } else {
                flags |= CChannelDataBuilder::kParameterFlagAbsoluteValue;
                ++mR.absoluteValues;
            }
        }
        // Rules B and C ask how a parameter moves relative to the intensity, which makes no sense
        // for the intensity itself.
        if (j == row.dimmer)
            return flags;
        // B: live moves, against the previous data row of the walk.
        if (previous && row.dimmer > 0) {
            mPreviousLevel = previous->level;
            mPreviousPreset[u] = slot(*previous, j).preset;
            const double previousCue = previous->numeric;
            mCurrentLevel = row.level;
            bool compare = true;
            if (mIntensity) {
                const int64_t at = cueListIndex(row.numeric);
                // With cues 1, 2, 3 listed and data at 1 and 3, cue 3 finds cue 2 before it while
                // the previous data row is cue 1. Cue 2 therefore counts as level 0.
                if (at > 0 && mCueNumbers[size_t(at - 1)] != previousCue) {
                    // The cue before has no data row: the channel comes from dark.
                    if (mCurrentLevel > 0) {
                        mPreviousLevel = 0;
                        mPreviousPreset[u].clear();
                    } else {
                        compare = false;
                    }
                }
            }
            if (compare) {
                // A blank or just cleared preset falls back to the text carried before this row,
                // so a tracked value is not mistaken for a change.
                if (mPreviousPreset[u].isEmpty())
                    mPreviousPreset[u] = previousLast;
                const bool lit = mPreviousLevel == 0 && mCurrentLevel > 0;
                const bool dimmed = mCurrentLevel == 0 && mPreviousLevel > 0;
                // A live move needs a changed preset and a level that crosses zero. Going from 0
                // to 50 while "Red" becomes "Blue" is flagged; going from 40 to 80 with the same
                // change is not.
                if (!same(mPreviousPreset[u], last(j)) && (lit || dimmed)) {
                    flags |= CChannelDataBuilder::kParameterFlagLiveMove;
                    ++mR.liveMoves;
                }
            }
        } else {
            // Without a rule B reading, the row's own level is the current one.
            mCurrentLevel = row.level;
        }
        // C: redundant moves.
        if (mPreviousLevel == 0 && mCurrentLevel == 0 && !in.preset.isEmpty()) {
            // Only a changed preset starts a new dark move; a repeated one relies on the mark left
            // by an earlier row.
            if (!same(in.preset, mPreviousPreset[u])) {
                mDarkPending[u] = true;
                mDarkPreset[u] = in.preset;
            }
            // The total is raised inside redundantAhead, not here.
            if (mDarkPending[u] && redundantAhead(j, row, in.preset))
                flags |= CChannelDataBuilder::kParameterFlagRedundantMove;
        } else if (mCurrentLevel > 0) {
            // Once the channel is lit the dark preset is in use, so the move is no longer open.
            mDarkPending[u] = false;
            mDarkPreset[u].clear();
        }
        return flags;
    }

    // Walks the unit's rows from the next cue on; true when the dark value is
    // replaced before, or in, the cue where the channel is lit again.
    bool redundantAhead(int64_t j, const InputRow& row, const QString& preset)
    {
        const auto u = size_t(j);
        const int64_t at = cueListIndex(row.numeric);
        // A cue not in the list, or in its last entry, has nothing to look ahead to; the dark mark
        // stays set.
        if (at < 0 || size_t(at + 1) >= mCueNumbers.size())
            return false;
        const double next = mCueNumbers[size_t(at + 1)];
        QString carried = preset;
        const auto from = std::partition_point(mOrder.begin(), mOrder.end(), [&](size_t k) { return mRows[k].numeric < next; });
        for (auto it = from; it != mOrder.end(); ++it) {
            const InputRow& later = mRows[*it];
            const QString& p = slot(later, j).preset;
            // A later row without a preset keeps the value carried so far.
            if (!p.isEmpty())
                carried = p;
            const bool differs = !same(carried, mDarkPreset[u]);
            if (later.level != 0 || differs) {
                mDarkPending[u] = false;
                mDarkPreset[u].clear();
                if (differs)
                    ++mR.redundantMoves;
                return differs;
            }
        }
        // Neither a lit cue nor a replacement followed, so the move is not called redundant and
        // its mark stays set.
        return false;
    }

    void insertRow(int64_t numParameters)
    {
        // Checked before binding because the statement has places for 100 groups only. The failure
        // is noted and the walk continues with the next row.
        if (numParameters > CChannelDataBuilder::kGroups) {
            // The table has no such columns; said as SQLite says it.
            fail(CChannelDataBuilder::TooManyGroupsError());
            return;
        }
        const OutputRow& r = mOut;
        const bool ok = mInsert->Execute([&r](SQLiteBinder& b) {
            // Counts placeholders from 0. Every branch below must advance it by one, with a value
            // or with NULL, or all later columns would shift.
            int p = 0;
            b.Text(p++, r.cueNumber);
            b.Text(p++, r.part);
            b.Integer(p++, r.numParameters);
            if (r.hasDimmer)
                b.Integer(p++, r.dimmer);
            else
                b.Null(p++);
            for (const OutputGroup& g : r.groups) {
                auto text = [&](uint8_t bit, const QString& v) {
                    if (g.written & bit)
                        b.Text(p, v);
                    else
                        b.Null(p);
                    ++p;
                };
                text(OutputGroup::Name, g.name);
                text(OutputGroup::Preset, g.preset);
                text(OutputGroup::Value, g.value);
                if (g.written & OutputGroup::Tracked)
                    b.Boolean(p, g.tracked);
                else
                    b.Null(p);
                ++p;
                if (g.written & OutputGroup::Flags)
                    b.Integer(p, g.flags);
                else
                    b.Null(p);
                ++p;
                text(OutputGroup::EffectText, g.effectText);
                text(OutputGroup::EffectData, g.effectData);
            }
        });
        if (!ok)
            fail(mScratch->ErrorMessage());
    }

    // Only the latest message is kept; earlier failures show solely through the flag.
    void fail(const QString& message)
    {
        mR.insertFailed = true;
        mR.lastInsertError = message;
    }

    SQLiteDatabase* mScratch;
    const CChannelDataBuilder::Options& mO;
    std::vector<InputRow> mRows;
    std::vector<size_t> mOrder;
    std::vector<double> mCueNumbers;
    std::vector<int64_t> mCueParts;
    SQLitePreparedStatementPtr mInsert;
    CChannelDataBuilder::Result& mR;
    bool mEos = false, mSubs = false, mIntensity = false, mTracking = false;
    OutputRow mOut;
    // These lists are indexed by parameter number directly, hence one element more than kListLast.
    QString mLastPreset[kListLast + 1];
    QString mPlainPreset[kListLast + 1];
    double mPreviousLevel = 0;
    double mCurrentLevel = 0;
    QString mPreviousPreset[kListLast + 1];
    // True while a preset set in the dark has been neither used nor replaced; mDarkPreset holds
    // that preset.
    bool mDarkPending[kListLast + 1] = {};
    QString mDarkPreset[kListLast + 1];
};

} // namespace

CChannelDataBuilder::CChannelDataBuilder(std::shared_ptr<SQLiteDatabase> showDB, std::shared_ptr<SQLiteDatabase> scratchDB,
                                         Options options)
    : mShowDB(std::move(showDB)), mScratchDB(std::move(scratchDB)), mOptions(std::move(options))
{}

QString CChannelDataBuilder::InsertSQL() { return insertSQL(); }

QString CChannelDataBuilder::TooManyGroupsError()
{
    // Names the first column the table lacks, ParameterName101, however many parameters the row
    // has.
    return QStringLiteral("table ChannelData has no column named ParameterName%1").arg(kGroups + 1);
}

QString CChannelDataBuilder::CreateTableSQL()
{
    QString sql = QStringLiteral("CREATE TABLE ChannelData ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                 "CueNumber varchar,Part varchar,NumParameters integer,DimmerParameterNumber integer");
    // Runs over groups and stems in the same order as insertSQL.
    for (int n = 1; n <= kGroups; ++n)
        for (int s = 0; s < kStemCount; ++s)
            sql += QLatin1Char(',') + QLatin1String(kStems[s]) + QString::number(n) + QLatin1Char(' ')
                   + QLatin1String(kStemTypes[s]);
    return sql + QLatin1Char(')');
}

CChannelDataBuilder::Result CChannelDataBuilder::Build(RecordSet* rs)
{
    if (!mScratchDB)
        throw NilObjectException(QStringLiteral("CChannelDataBuilder.Build: no scratch database"));
    Result result;
    // Done before looking at the record set, so an empty selection also empties the view. It is
    // not part of the transaction below. If it fails, the build goes on and older rows may remain
    // beside the new ones.
    if (!mScratchDB->SQLExecute(QStringLiteral("DELETE FROM ChannelData"))) {
        result.clearFailed = true;
        result.clearError = mScratchDB->ErrorMessage();
    }
    if (!rs || rs->RecordCount() < 1)
        return result;
    if (!mShowDB)
        throw NilObjectException(QStringLiteral("CChannelDataBuilder.Build: no show database"));

    std::vector<double> cueNumbers;
    std::vector<int64_t> cueParts;
    // The sort order is what Run's cursor and the neighbour lookups rely on. If the query yields
    // nothing, both vectors stay empty: no cues are filled in and no redundant moves are found.
    if (auto stmt = mShowDB->Prepare(QStringLiteral("SELECT CueNumberAsNumeric,Part FROM CueList WHERE SequenceID = ? "
                                                    "ORDER BY CueNumberAsNumeric,Part"))) {
        const QString sequence = mOptions.sequence;
        if (auto list = stmt->Select([&sequence](SQLiteBinder& b) { b.Text(0, sequence); })) {
            for (list->MoveFirst(); !list->AfterLastRow(); list->MoveNext()) {
                cueNumbers.push_back(list->IdxField(1)->DoubleValue());
                cueParts.push_back(int64_t(fw::Val(list->IdxField(2)->StringValue())));
            }
        }
    }

    std::vector<InputRow> rows = readRows(*rs);
    auto insert = mScratchDB->PrepareKeyed(QByteArrayLiteral("CChannelDataBuilder.insert"), insertSQL);
    if (!insert)
        throw DatabaseException(mScratchDB->ErrorMessage());
    SQLiteTransaction tx(mScratchDB);
    Walk walk(mOptions, std::move(rows), std::move(cueNumbers), std::move(cueParts), *mScratchDB, insert, result);
    walk.Run();
    // A failed commit replaces the message of any earlier failed insert. The counts in the result
    // stay as the walk left them.
    if (!tx.Commit()) {
        result.insertFailed = true;
        result.lastInsertError = mScratchDB->ErrorMessage();
    }
    return result;
}
