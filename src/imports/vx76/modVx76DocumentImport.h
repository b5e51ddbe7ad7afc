#pragma once

#include "imports/vx76/CVx76Cue_Parameter.h"
#include "imports/vx76/CVx76Preset_Parameter.h"
#include "imports/vx76/Vx76DocumentImportOptions.h"

#include <QHash>
#include <QString>
#include <cstdint>

class XmlNode;
struct Vx76ImportContext;

// The whole-document import of a Vx76 XML export into the open show: the file
// is checked in one pass over it (a failed parse is retried once with control
// bytes removed); it must be well-formed with a "vx76" root before the show is
// touched. Each section is then read from the file into a tree of its own when
// its turn comes, and the stacks straight from the text (the cue data fixture by
// fixture, a cue's other children as small trees), so a file of hundreds of
// megabytes is never held whole, as bytes, text or tree. The run then writes
// with no transaction of its own. Each removal (Replace mode's of the cue
// rows, the presets and palettes and the patch; each list's of its kind's old
// rows) is tried where its step comes and then waits for the first of the
// file's rows of its kind that the show takes, to go in one level with it: a
// kind the show takes none of keeps its old rows, and the removals of the
// kinds the file brings no row of go in once its rows are written, when the
// show holds rows of it. The show's console format and control type go in
// with the first commit that stores rows. Each list commits its entries in a
// transaction of its own (the patch one per "devices", the stacks one per
// stack). A removal the show refuses is taken back and keeps the rest of the
// file out: Replace mode's the whole file, a list's its own kind and what
// follows it. A row or a commit of a list the show refuses is logged and the
// run goes on; the rows of a refused commit stay on the connection and go in
// with the run's next commit, and what is still kept when the run ends is
// committed then or, refused again, logged as not stored. An exception (a
// failure that raises, a stop at a checkpoint, a file that changed under the
// run) rolls back the list it meets and ends the run; what was committed or
// kept before stays. A file that brings cue data holds its stacks in one
// unit until the show took a cue row of the file with its cue data: a cue
// row the show refuses takes its cue data out with it, and when none went in
// the old cue lists and cue data stay. The rows the show refused and the
// kinds it keeps with their old rows are logged and told in the window's box
// (Vx76ImportContext::KeptOutMessage).
// The walk takes the sections in a fixed order: show-file information, patch,
// the referenced data (presets, colour palettes, beam palettes, groups in
// document order), stacks. Lines go to the context's progress log ("ERROR: "
// lines for what was refused). Runs on the import's worker thread; touches no
// window.
namespace modVx76DocumentImport {

// NotStored: the file was read, but the show refused every commit of its
// lists and took back all that they kept. KeptOut: the show refused Replace
// mode's removal of its console data, and nothing of the file was written.
enum class Outcome { NilDatabase, NoFile, Refused, Stored, NotStored, KeptOut };

Outcome ImportVx76XMLFile(Vx76ImportContext& ctx, const QString& path);

// The choices of the last confirmed options dialog (main thread only).
Vx76DocumentImportOptions& Options();

// The device type of each channel (key: the channel number as text) that the
// patch of any run so far named, the later run's device winning. It lives for
// the program run: a run that takes no patch files its cue data under these,
// and a channel no patch named reads "". Only the import's worker touches it.
QHash<QString, QString>& ChannelDeviceTypes();

// The list importers: the rows of their kind go first, then each entry of the
// section goes to its element importer. The section may be null (only the
// removal runs).
void ImportPatchList(Vx76ImportContext& ctx, const XmlNode* section);
void ImportPresetList(Vx76ImportContext& ctx, const XmlNode* section);
void ImportColorList(Vx76ImportContext& ctx, const XmlNode* section);
void ImportBeamList(Vx76ImportContext& ctx, const XmlNode* section);
void ImportGroupList(Vx76ImportContext& ctx, const XmlNode* section);
void ImportStackList(Vx76ImportContext& ctx, const XmlNode* section);
// The stack list's removal and its progress over the section's child count.
void BeginStackList(Vx76ImportContext& ctx, int64_t childCount);
// The presets, palettes and groups of one "referenced_data", as the options choose.
void ImportReferencedData(Vx76ImportContext& ctx, const XmlNode& data);

// The element importers: one entry element each, written inside the list's
// transaction. A refused save leaves that row out, with a line in the debug
// log (the cue data's in the import log; a cue row's is the stack's save
// error after its commit), and the list goes on.
void ImportPatchDevice(Vx76ImportContext& ctx, const XmlNode* device);
void ImportPreset(Vx76ImportContext& ctx, const XmlNode* preset);
void ImportColor(Vx76ImportContext& ctx, const XmlNode* color);
void ImportBeam(Vx76ImportContext& ctx, const XmlNode* beam);
void ImportGroup(Vx76ImportContext& ctx, const XmlNode* group);
void ImportStack(Vx76ImportContext& ctx, const XmlNode* stack);
void ImportCueData(Vx76ImportContext& ctx, const XmlNode* cueData, int64_t sequenceIndex, const QString& sequenceID,
                   const QString& cueNumber);

// One "param" of a preset (with its dynamics and the "Inten" rule) or of a palette.
CVx76Preset_Parameter ReadPresetParameter(const XmlNode& param, bool isPreset);
// One "int" or "param" of a cue's fixture.
CVx76Cue_Parameter ReadCueParameter(const XmlNode& element);

// The non-empty labels joined by one space.
QString JoinStackLabels(const QString& label1, const QString& label2, const QString& label3);
// A number as its plain text: "1.50" -> "1.5", "07" -> "7", "" -> "0".
QString NumberText(const QString& text);

// The highest group part division a file may name; others are logged and skipped.
constexpr int64_t kMaxGroupDivision = 1000;
// The parameter slots a row holds.
constexpr int64_t kMaxParameters = 100;

} // namespace modVx76DocumentImport
