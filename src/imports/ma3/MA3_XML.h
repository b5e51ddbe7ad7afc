#pragma once

#include "imports/ma3/CMA3XMLAnalysisInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// What a grandMA3 export file holds, by its name and by an analysis pass over
// its content. Keeps no state; every call works on its own objects, on the
// caller's thread.
namespace MA3_XML {

// The size of the pieces an export file is read and parsed in.
inline constexpr qint64 kChunkBytes = 100000;

// The analysis pass over the whole file (an empty path is no file). Nothing
// when the file is absent, unreadable or not well-formed anywhere (logged to
// the debug log); else the caller's record, whose IsMA3Data tells whether a
// "GMA3" element was found.
std::shared_ptr<CMA3XMLAnalysisInfo> DetermineMA3XMLFileData(const QString& path);

// The export file name tests: orv_<type>_<number>_<name>.xml. Pieces split at
// "_"; "orv" and the type word are checked (ignoring case) only where present;
// the outputs are written whether or not the test passes.
bool IsSequenceFile(const QString& fileName, QString& number, QString& name);
bool IsStageFile(const QString& fileName, QString& number, QString& name);
// The fixture type test drops ".pxml" and then ".xml" from the name.
bool IsFixtureTypeFile(const QString& fileName, QString& number, QString& name);
// orv_preset_<pool number>_<pool name>_<preset number>.xml; with four pieces the
// preset number is left as given (less a first ".xml").
bool IsPresetFile(const QString& fileName, QString& poolNumber, QString& poolName, QString& presetNumber);

// a.b.c.d as a×1000 + b×100 + c×10 + d (fewer pieces leave the lower terms
// out); empty text, a piece that is no number counts 0, five or more pieces give 0.
int64_t DataVersionToInteger(const QString& version);
// Whether a "Number" attribute of a sequence or preset replaces the number of
// the file name: for data versions whose integer is above 1722 (1.7.2.2).
bool NumberAttributeCounts(int64_t dataVersionAsInteger);

// The order the chosen files are imported in: fixture type exports (names
// holding "orv_fixturetype" but not "orv_stage"), then stage exports (names
// holding "orv_stage"), then the rest, each group in list order, letter case
// ignored. Empty entries are dropped.
QStringList ImportOrder(const QStringList& files);

// Rewrites the attribute names that the console writes with a leading digit
// ("3DSelectable", "3DVisible", any letter case), which no XML reader accepts,
// to names with a leading "_", every occurrence, also one cut by a piece edge:
// up to 11 bytes are held back for the next piece until the last one.
class ChunkRewriter {
public:
    QByteArray Feed(const QByteArray& piece, bool isFinal);

private:
    QByteArray mCarry;
};

} // namespace MA3_XML
