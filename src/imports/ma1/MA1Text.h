#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// What the grandMA1 import reads out of file names and export lines. Every
// search and replacement ignores letter case and acts on the first occurrence.
namespace MA1 {

enum class FileKind { None, Sequence, Presets, Devices };
// "Seq" first, then "Presets", then "Devices", anywhere in the name.
FileKind KindOfName(const QString& displayName);

// "Seq 3 'Main'.csv" -> "Seq 3 <Main>": the file's sequence in CueList/CueData.
QString SequenceIDFromName(const QString& displayName);
// The leading number of the name's second blank-separated field: "Seq 3 x" -> 3.
int64_t SequenceIndexFromName(const QString& displayName);
// "Devices 12 'Wash Lights'.csv" -> "12.Wash Lights".
QString DeviceGroupFromName(const QString& displayName);
// "Presets 3 Color.csv" -> "3.Color".
QString PresetTypeFromName(const QString& displayName);

// A line's ";"-separated fields; an empty line is one empty field.
QStringList SplitFields(const QString& line);
// The leading number of a text, truncated toward zero (0 when there is none).
int64_t LeadingInteger(const QString& text);

// What the first field of a parameter line names: a channel ("Ch 12"), a
// fixture ("Fix 3") or both ("Ch 12 / Fix 3"). Numbers are -1 when none was read.
struct RowIdentity {
    bool NamesChannel = false;
    bool NamesFixture = false;
    int64_t Channel = -1;
    int64_t Fixture = -1;
    // What the progress dialog's second line shows for it; empty: leave the line.
    QString progressText;
};
RowIdentity ReadDesignation(const QString& field);

// The channel or fixture whose parameter lines are being gathered. Kind 0: no
// block yet, 1 channel, 2 fixture, 3 channel named with a fixture.
struct BlockIdentity {
    int Kind = 0;
    int64_t Channel = -1;
    int64_t Fixture = -1;
};
enum class BlockStep {
    Join,        // the line's parameter joins the block in progress
    StartBlock,  // the first block starts from this line, nothing is written
    FinishBlock, // the block in progress is written, the next starts here
};
// Only the channel numbers are compared for a line naming a channel, the
// fixture numbers for a line naming a fixture alone.
BlockStep DecideBlock(const RowIdentity& row, const BlockIdentity& block);
// The block that starts at a line (after a write, or the first one).
BlockIdentity BlockFromRow(const RowIdentity& row);
// "Channel : 12", "Fixture : 3", "Channel/Fixture : 12" as the block summaries
// begin, and the ERROR line's "Channel: 12" form; empty for kind 0.
QString BlockSummaryName(const BlockIdentity& block);
QString BlockErrorName(const BlockIdentity& block);
// The two lines logged when a block had more than the stored parameters.
QStringList TooManyParametersLines(const BlockIdentity& block, int limit);

// An INSERT of named columns, one bound value each, in the order added.
class InsertBuilder {
public:
    InsertBuilder& Add(const QString& column)
    {
        mColumns << column;
        return *this;
    }
    // Channel for a channel block, Fixture for a fixture block, both for a
    // channel named with a fixture; nothing before the first block.
    InsertBuilder& AddBlockNumbers(int kind);
    QString Sql(const QString& table) const;

private:
    QStringList mColumns;
};

// A value field of a sequence's parameter line, as "preset (value)": "abc (50)"
// gives preset "abc" and value "50", "(50)" value "50" alone, and a field
// without a bracketed token fills both with its text.
void SplitValueCell(const QString& field, QString& preset, QString& value);
// The text without its first double quote.
QString withoutFirstQuote(const QString& text);

} // namespace MA1
