#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <cstdint>

class XmlDoc;
class XmlNode;

namespace modMA2 {

class MA2ParseSession;

// What a parse of one export text came to. Unreadable: the text was not XML even
// with its control characters removed; nothing is logged and nothing is added
// to the session.
enum class ParseStatus { Parsed, EmptyText, Unreadable };

// The parse operations of the grandMA2 XML exports. Each reads one file's whole
// text into the session's lists on the import thread that calls it; progress and
// log lines go to the session's target. An exception other than unreadable XML
// ends the parse and reaches the caller; what was appended before it stays.

// Cue number text of a "Number" element: number "." sub number padded to three
// digits, as a normalised number ("1","5" gives "1.005", "3","" gives "3").
QString MA2_CueNumberText(const QString& number, const QString& subNumber);
// The text read as a number, written back without trailing zeros ("2.500" gives
// "2.5", "" gives "0").
QString MA2_NormalisedNumberText(const QString& text);
// "(" index + 1 ")" " " name of a "Sequ" element; empty text for any other node.
QString MA2_GetSequenceLabel(const XmlNode* node);
// The reference of a preset or handle element: the texts of its "No" children at
// positions 1 and 2, joined by "." (a child counts only when named "No" and filled).
QString MA2_NumberedReference(const XmlNode* node);
// The text of the child at that position when it is a filled "No", else empty text.
QString MA2_NumberAt(const XmlNode* node, int position);

// Sequence exports: cue-list records into mCueListItems and cue data records into
// mCueDataItems. The text is walked by a stream reader, a tree built for one cue at a time.
ParseStatus MA2_ProcessSequence(MA2ParseSession& session, const QString& text);
// The same from a file's bytes, decoded by their declaration (UTF-8 without one).
ParseStatus MA2_ProcessSequence(MA2ParseSession& session, const QByteArray& bytes);
void MA2_ProcessCue(MA2ParseSession& session, const XmlNode* node, const QString& sequenceLabel, const QString& sequenceIndex);
void MA2_ProcessCueDataElements(MA2ParseSession& session, const XmlNode* node);
void MA2_BuildCueDataItems(MA2ParseSession& session, const QString& sequenceLabel, const QString& sequenceIndex,
                           const QString& cueNumber);

// Fixture type exports: the parsed types into mMA2FixtureTypes (emptied first),
// then their records into mFixtureTypes.
ParseStatus MA2_ProcessFixtureTypeFile(MA2ParseSession& session, const QString& text);
void MA2_ProcessFixtureTypes(MA2ParseSession& session);

// Group exports: one group per "Group" element into mGroups.
ParseStatus MA2_ProcessGroups(MA2ParseSession& session, const QString& text);

// Layers exports: mMA2PatchItems (emptied first) holds one item per fixture of
// every layer, read in root order whether a layer stands in a "Layers" element
// or straight under the root.
ParseStatus MA2_ProcessLayers(MA2ParseSession& session, const QString& text);
void MA2_ProcessLayer(MA2ParseSession& session, const XmlNode* node);
void MA2_ProcessLayerFixture(MA2ParseSession& session, const XmlNode* node, const QString& layerName);

// Preset exports: mPresetDataItems gets one record per preset item; every preset of
// the file is stored under `presetType` (see MA2_GetPresetTypeFromFileName).
ParseStatus MA2_ProcessPresets(MA2ParseSession& session, const QString& text, const QString& presetType);
QString MA2_GetPresetTypeFromFileName(const QString& fileName);
// The three value forms; each empties mMA2PresetItems and fills it from one child of a Preset.
void MA2_ProcessPresetValuesByChannels(MA2ParseSession& session, const XmlNode* node);
void MA2_ProcessPresetValuesByChannelTypes(MA2ParseSession& session, const XmlNode* node);
void MA2_ProcessPresetValuesByAttributes(MA2ParseSession& session, const XmlNode* node);
// One record per item of mMA2PresetItems; parameters beyond slot 100 are not stored.
void MA2_AddPresetDataRecord(MA2ParseSession& session, const QString& presetType, const QString& index, const QString& name,
                             int64_t mode, const QString& specialUse);

// Effect exports: mEffects, mEffectLines and mEffectData, appended in file order.
ParseStatus MA2_ProcessEffects(MA2ParseSession& session, const QString& text);

// Form exports: one CMA2_Form per "Form" element into mForms.
ParseStatus MA2_ProcessForms(MA2ParseSession& session, const QString& text);

// Timecode exports: one CTimecodeList per "Timecode" element into mTimecodeLists.
ParseStatus MA2_ProcessTimecode(MA2ParseSession& session, const QString& text);

// Loads a whole export text into `doc` (once more without control characters
// when the first load fails).
ParseStatus LoadExportText(const QString& text, XmlDoc& doc);
// Loads the export text and hands `visit` each element under its root, with
// the progress counting them; an "Info" element records the show file's name
// instead. Answers the load's status.
ParseStatus ForEachExportElement(MA2ParseSession& session, const QString& text, const std::function<void(const XmlNode*)>& visit);

} // namespace modMA2
