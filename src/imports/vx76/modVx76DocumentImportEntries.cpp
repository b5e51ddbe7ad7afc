// The element importers of the whole-document Vx76 import: one entry element
// of a section becomes its rows, inside the transaction its list holds.

#include "common/modAppGlobals.h"
#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "imports/CueRowsUnit.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/Vx76ReplacedKinds.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/console/CConsolePatch.h"
#include "records/cues/CCueData.h"
#include "records/console/CGroup.h"
#include "records/presets/CPresetData.h"
#include "records/cues/CueDataConsoleContext.h"

#include <cmath>
#include <utility>
#include <vector>

namespace modVx76DocumentImport {

namespace {

// Wraps the name as a QLatin1String, so callers pass plain Latin-1 literals.
QString attr(const XmlNode& node, const char* name) { return node.GetAttribute(QLatin1String(name)); }

// The element test runs first, so a text node is ruled out before its name is looked at.
bool named(const XmlNode& node, const char* name) { return node.IsElement() && node.NameIs(QLatin1String(name)); }

// Calls fn for every element child of that name, in document order.
template <class Fn>
void eachNamed(const XmlNode& node, const char* name, Fn&& fn)
{
    // Looks at direct children alone. Deeper elements need nested calls, as ImportPatchDevice
    // makes for control, meta and note.
    for (int i = 0; i < node.ChildCount(); ++i) {
        const XmlNode* child = node.Child(i);
        if (named(*child, name))
            fn(*child);
    }
}

// Turns a number's text into an integer in two ways: short runs of digits are summed up directly,
// everything else goes through fw::Val and is cut to its whole part. The result stays in the int64
// range whatever the text holds.
int64_t wholeNumber(const QString& text)
{
    // Channel and parameter numbers are nearly always plain digits: those need
    // no text-to-double conversion (15 digits stay exact as a double too).
    if (!text.isEmpty() && text.size() <= 15) {
        // With at most 15 digits the sum stays below 10^15, so the multiplication cannot overflow.
        // "07" goes 0, then 0 * 10 + 7 = 7, so leading zeros drop out.
        int64_t n = 0;
        bool plain = true;
        for (const QChar c : text) {
            // One character that is not a digit gives up this path; the partial sum in n is
            // dropped and the whole text is read again below.
            if (c.unicode() < '0' || c.unicode() > '9') {
                plain = false;
                break;
            }
            n = n * 10 + (c.unicode() - '0');
        }
        if (plain)
            return n;
    }
    // Reached by empty text, by text longer than 15 characters and by text with a sign, a point or
    // a space.
    const double v = fw::Val(text);
    // NaN and infinity have no integer value, and casting them would be undefined behaviour, so
    // they read as 0.
    if (!std::isfinite(v))
        return 0;
    // Casting a double outside the int64 range is undefined too. The bound lies a little under
    // 2^63 (about 9.22e18), so values close to the limit are also set to the limit itself.
    if (v >= 9.2e18 || v <= -9.2e18)
        return v > 0 ? INT64_MAX : INT64_MIN;
    // Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    return int64_t(std::trunc(v));
}

// Built from the parsed number and not from the file's text, so channels written "7" and "07"
// share one key. ImportPatchDevice stores under this key and saveCueDataRow looks up with it; both
// have to go on using the same form.
QString channelKey(int64_t channel) { return QString::number(channel); }

// The two separating spaces are written even when labels are empty: "Front" with two empty labels
// gives "Front" and two trailing spaces. Stack names go through JoinStackLabels instead, which
// leaves empty labels out.
QString joinedLabel(const XmlNode& node)
{
    return attr(node, "label1") + QLatin1Char(' ') + attr(node, "label2") + QLatin1Char(' ') + attr(node, "label3");
}

// A row the show refused is missing and the import goes on with the next
// entry; the record's error goes to the system debug log, and the list's
// check after its commit tells it in the import log, where the run's end box
// points the user to.
void logRefusedSave(Vx76ImportContext& ctx, const QString& what, const QString& message)
{
    // Each refusal is logged here, but ctx.refusedRow keeps the first non-empty message; later
    // ones do not replace it.
    modAppGlobals::WriteDebugLog(what + message);
    if (ctx.refusedRow.isEmpty())
        ctx.refusedRow = message;
}

// Saves the record as a row of the file of that kind: whether it went in. A
// row the show refused with the removal it waited with is tried again once
// the show takes one (ReplacedKinds::Row), so the save may run twice: a
// record's trimmed column list serves one save, and is set again for each.
template <class Record>
bool saveRow(Vx76ImportContext& ctx, const QString& kind, Record& record)
{
    // Success is judged by record.Error() after Save. The lambda works on the caller's record by
    // reference, so the caller can read ErrorMessage() from that same record when false comes
    // back.
    return ctx.WriteRow(kind, [&record] {
        // Decided at compile time: record types without OptimiseProperties use the same template,
        // and the call is left out for them.
        if constexpr (requires { record.OptimiseProperties(); })
            record.OptimiseProperties();
        record.Save();
        return !record.Error();
    });
}

// The kind of a preset or palette row: Replace mode removes every one at once.
QString presetKind(const Vx76ImportContext& ctx, const QString& presetType)
{
    // Tested before the type, because in Replace mode the presets and both palettes wait on one
    // shared removal and must be written under the same kind.
    if (ctx.replaceData)
        return Vx76Kind::PresetsAndPalettes();
    // Outside Replace mode each list has its own removal, so the type picks the kind. A type other
    // than "Color" or "Beam" counts as a preset.
    if (presetType == QLatin1String("Color"))
        return Vx76Kind::ColourPalettes();
    return presetType == QLatin1String("Beam") ? Vx76Kind::BeamPalettes() : Vx76Kind::Presets();
}

// Shared by colour and beam palettes. Each child node becomes a row of its own, and number and
// label are repeated on each: a palette with three device-type entries gives three rows, one
// without children gives none.
void importPalette(Vx76ImportContext& ctx, const XmlNode* palette, const QString& presetType)
{
    if (!palette)
        return;
    const QString num = attr(*palette, "num");
    const QString label = joinedLabel(*palette);
    const QString kind = presetKind(ctx, presetType);
    ctx.LogText(presetType + QStringLiteral(": ") + num + QStringLiteral(" Label: ") + label);
    for (int i = 0; i < palette->ChildCount(); ++i) {
        // A stop is raised here as an exception, before the entry's row is begun, so it falls
        // between two rows.
        ctx.Checkpoint();
        // Every child node is a device-type entry, a stray text included.
        const XmlNode& entry = *palette->Child(i);
        // Declared inside the loop so that one entry's parameters do not carry over into the next
        // row.
        std::vector<CVx76Preset_Parameter> parameters;
        // With false the reader takes neither dynamics nor the "Inten" rule, so parameter 1 of a
        // palette keeps the label from the file.
        eachNamed(entry, "param", [&](const XmlNode& param) { parameters.push_back(ReadPresetParameter(param, false)); });
        CPresetData row(ctx.doc.db, QStringLiteral("PresetData"));
        row.PresetType = presetType;
        row.PresetID = num;
        // The text keeps the number as the file writes it, while this column holds its whole part:
        // "12.5" is stored as "12.5" and 12.
        row.PresetIDNumber = wholeNumber(num);
        row.PresetName = label;
        row.ConsoleFixtureID = attr(entry, "device_type");
        row.FixtureType = attr(entry, "_type");
        // Palette rows carry 1 here, the channel rows of ImportPreset carry 0.
        row.Mode = 1;
        // Slots count from 1 and follow document order, not ParameterNumber: the first "param"
        // goes to slot 1, the hundredth to slot 100, and later ones are left out.
        for (size_t k = 0; k < parameters.size() && int64_t(k) < kMaxParameters; ++k)
            row.SetParameters(int64_t(k) + 1, parameters[k].ParameterLabel, parameters[k].ParameterValue, QString());
        if (!saveRow(ctx, kind, row))
            logRefusedSave(ctx, QStringLiteral("Preset Save Object Error: "), row.ErrorMessage());
    }
}

// The channel entries of a part of a group, split at single spaces.
void addChannels(CGroup& group, const QString& text, int64_t division)
{
    // QString::split keeps empty parts, so AddChannel is also handed empty pieces: "1  5" with two
    // spaces gives "1", "" and "5", and an empty text gives one empty piece.
    for (const QString& piece : text.split(QLatin1Char(' ')))
        group.AddChannel(piece, division);
}

} // namespace

CVx76Preset_Parameter ReadPresetParameter(const XmlNode& param, bool isPreset)
{
    CVx76Preset_Parameter p;
    // The text is kept beside the parsed number because the "Inten" test compares the text: "1"
    // gets that label, while "01" also parses to 1 but keeps its _label.
    const QString pnum = attr(param, "pnum");
    p.ParameterNumber = wholeNumber(pnum);
    p.ParameterValue = attr(param, "pval");
    // The console's parameter 1 is always the intensity of a preset.
    p.ParameterLabel = isPreset && pnum == QLatin1String("1") ? QStringLiteral("Inten") : attr(param, "_label");
    if (isPreset) {
        // Each "dynamic" element overwrites all four fields, so with several of them the last one
        // counts as a whole and nothing is mixed.
        eachNamed(param, "dynamic", [&p](const XmlNode& dynamic) {
            p.ParameterDynamicType = attr(dynamic, "type");
            p.ParameterDynamicRate = attr(dynamic, "rate");
            p.ParameterDynamicSize = attr(dynamic, "size");
            p.ParameterDynamicOrientation = attr(dynamic, "orientation");
        });
    }
    return p;
}

namespace {

// What a cue parameter's child elements say, gathered before the record is finished.
struct CueParameterParts {
    // Held apart from the record because fade and down fade are joined into one text, and the
    // preset label depends on whether any reference turned up; both are known once the last child
    // has been read.
    QString refID, refLabel, fade, delay, downFade, downDelay;
};

// Which tracked mark a "track" child of this child sets.
enum class TrackMark { None, Time, Dynamic };

// One child element of an "int" or "param" (a later one of a kind wins).
TrackMark applyCueParameterChild(CVx76Cue_Parameter& p, CueParameterParts& parts, bool isIntensity, const XmlNode& child)
{
    const QString& name = child.Name();
    // Letter case is ignored for the child names, so "Time" and "time" take the same branch.
    auto is = [&name](const char* wanted) { return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; };
    auto value = [&child](const char* attribute) { return attr(child, attribute); };
    // The three kinds of reference write the same two fields, so the last one in document order
    // wins, even over one of another kind. A colour palette with num 5 becomes "CP 5".
    if (is("preset")) {
        parts.refID = QStringLiteral("Preset ") + value("num");
        parts.refLabel = value("_label");
    } else if (is("color_palette")) {
        parts.refID = QStringLiteral("CP ") + value("num");
        parts.refLabel = value("_label");
    } else if (is("beam_palette")) {
        parts.refID = QStringLiteral("BP ") + value("num");
        parts.refLabel = value("_label");
    } else if (is("time")) {
        parts.fade = value("fade");
        parts.delay = value("delay");
        // Down times are read for an intensity alone; on any other parameter these attributes are
        // ignored.
        if (isIntensity) {
            parts.downFade = value("down_fade");
            parts.downDelay = value("down_delay");
        }
        // The mark tells ReadCueParameter which flag a "track" inside this element sets: here the
        // one for the times, not the one for the value.
        return TrackMark::Time;
    } else if (is("dynamic")) {
        p.ParameterDynamicType = value("type");
        p.ParameterDynamicRate = value("rate");
        p.ParameterDynamicSize = value("size");
        p.ParameterDynamicOrientation = value("orientation");
        return TrackMark::Dynamic;
    } else if (is("track")) {
        // A "track" directly under the parameter marks its value as tracked. One nested in "time"
        // or "dynamic" is found by ReadCueParameter and sets the flag of that part.
        p.ParameterTracked = true;
    }
    // References and unknown elements give None, so a "track" nested in them changes nothing.
    return TrackMark::None;
}

// None leaves the record as it is. A flag set here is not cleared by a later child of the same
// kind that has no "track".
void setTrackMark(CVx76Cue_Parameter& p, TrackMark mark)
{
    if (mark == TrackMark::Time)
        p.ParameterTimeTracked = true;
    else if (mark == TrackMark::Dynamic)
        p.ParameterDynamicTracked = true;
}

// The record from its element's own attributes and what its children said.
void finishCueParameter(CVx76Cue_Parameter& p, const CueParameterParts& parts, bool isIntensity, const XmlNode& element)
{
    auto value = [&element](const char* attribute) { return attr(element, attribute); };
    p.IsIntensity = isIntensity;
    if (isIntensity) {
        // An "int" element is filed as parameter 1 whatever attributes it has; "pnum" is read for
        // "param" elements alone.
        p.ParameterNumber = 1;
        p.ParameterValue = value("val");
        // A label that already reads "Inten", in any letter case, is kept as the file spells it.
        const QString label = value("_label");
        // Any other label, an empty one included, is replaced by "Inten".
        p.ParameterLabel = fw::TextEquals(label, QStringLiteral("Inten")) ? label : QStringLiteral("Inten");
        // Up and down times share one text, parted by a slash: fade 3 with down fade 5 gives
        // "3/5", and without a down fade it stays "3". The delay on the next line is put together
        // the same way.
        p.ParameterTimeFade = parts.downFade.isEmpty() ? parts.fade : parts.fade + QLatin1Char('/') + parts.downFade;
        p.ParameterTimeDelay = parts.downDelay.isEmpty() ? parts.delay : parts.delay + QLatin1Char('/') + parts.downDelay;
    } else {
        p.ParameterNumber = wholeNumber(value("pnum"));
        p.ParameterValue = value("pval");
        p.ParameterLabel = value("_label");
        p.ParameterTimeFade = parts.fade;
        p.ParameterTimeDelay = parts.delay;
    }
    // Needs ParameterValue, so it comes after the branch above. With no reference the value
    // doubles as the label: a value of "50" gets the label "50" and the preset ID is left unset. A
    // reference with an empty number still counts as one, since its prefix makes refID non-empty.
    if (parts.refID.isEmpty() && parts.refLabel.isEmpty()) {
        p.ParameterPresetLabel = p.ParameterValue;
    } else {
        p.ParameterPresetID = parts.refID;
        p.ParameterPresetLabel = parts.refLabel;
    }
}

} // namespace

CVx76Cue_Parameter ReadCueParameter(const XmlNode& element)
{
    CVx76Cue_Parameter p;
    // Whatever is not an "int" is read as a "param", so callers sort out other elements first, as
    // ImportCueData does.
    const bool isIntensity = element.NameIs(QStringLiteral("int"));
    CueParameterParts parts;
    for (int i = 0; i < element.ChildCount(); ++i) {
        const XmlNode& child = *element.Child(i);
        if (!child.IsElement())
            continue;
        // The child is applied first, and the mark it returns decides what a "track" inside it
        // means. A "time" with fade 2 that holds a "track" gives fade "2" and sets
        // ParameterTimeTracked, and saveCueDataRow then leaves the time out of the row.
        const TrackMark mark = applyCueParameterChild(p, parts, isIntensity, child);
        bool tracked = false;
        eachNamed(child, "track", [&tracked](const XmlNode&) { tracked = true; });
        if (tracked)
            setTrackMark(p, mark);
    }
    // Has to follow the loop, because it joins and falls back on what all the children said.
    finishCueParameter(p, parts, isIntensity, element);
    return p;
}

void ImportPatchDevice(Vx76ImportContext& ctx, const XmlNode* device)
{
    if (!device)
        return;
    // Attributes and child values are gathered in locals first and the record is filled once at
    // the end, so a device gives one Patch row however many patch points it has.
    const QString channel = attr(*device, "channel");
    const QString deviceType = attr(*device, "device_type");
    const QString manufacturer = attr(*device, "manufacturer");
    const QString name = attr(*device, "name");
    const QString option = attr(*device, "option");
    const QString shortName = attr(*device, "short_name");
    QString controlUniverse, controlAddress, controlHost, dimmerUniverse, dimmerAddress, dimmerHost;
    QString note, location, tag, preheat, curve, x, y, z, rotate, tilt, spin;
    bool swap = false, reversePan = false, reverseTilt = false;
    // Each patch point adds its address to the list; the last universe and host hold.
    auto readPatchPoint = [](const XmlNode& node, QString& universe, QString& addresses, QString& host) {
        // Called once per "control" or "dimmer" element. Two points with addresses 1 and 101 give
        // "1,101", while universe and host are those of the second.
        universe = attr(node, "universe");
        const QString address = attr(node, "address");
        addresses = addresses.isEmpty() ? address : addresses + QLatin1Char(',') + address;
        host = attr(node, "_host");
    };
    // An element without children leaves the text untouched, so an empty later note does not wipe
    // out an earlier one.
    auto firstText = [](const XmlNode& node, QString& text) {
        if (node.ChildCount() > 0)
            text = node.FirstChild()->Value();
    };
    for (int i = 0; i < device->ChildCount(); ++i) {
        const XmlNode& child = *device->Child(i);
        if (named(child, "control")) {
            readPatchPoint(child, controlUniverse, controlAddress, controlHost);
            eachNamed(child, "meta", [&](const XmlNode& meta) {
                eachNamed(meta, "note", [&](const XmlNode& n) { firstText(n, note); });
                // This "position" is a text that ends up in Location; the coordinates come from
                // the "position" under "location_3D" below.
                eachNamed(meta, "position", [&](const XmlNode& n) { firstText(n, location); });
                eachNamed(meta, "tag", [&](const XmlNode& n) { firstText(n, tag); });
            });
        } else if (named(child, "dimmer")) {
            readPatchPoint(child, dimmerUniverse, dimmerAddress, dimmerHost);
            eachNamed(child, "intensity", [&](const XmlNode& n) {
                preheat = attr(n, "preheat");
                curve = attr(n, "curve");
            });
        } else if (named(child, "focus")) {
            // The presence of the element is the whole signal; its attributes and content are not
            // read.
            eachNamed(child, "swap_pan_tilt", [&](const XmlNode&) { swap = true; });
            eachNamed(child, "reverse_pan", [&](const XmlNode&) { reversePan = true; });
            eachNamed(child, "reverse_tilt", [&](const XmlNode&) { reverseTilt = true; });
        } else if (named(child, "location_3D")) {
            eachNamed(child, "position", [&](const XmlNode& n) {
                x = attr(n, "x");
                y = attr(n, "y");
                z = attr(n, "z");
            });
            eachNamed(child, "orientation", [&](const XmlNode& n) {
                rotate = attr(n, "rotate");
                tilt = attr(n, "tilt");
                spin = attr(n, "spin");
            });
        }
    }
    const int64_t channelNumber = wholeNumber(channel);
    // Filed before the save and whatever its outcome, so cue data of this channel finds its device
    // type even when the patch row is refused. The value is the device's name, not its
    // device_type, and a later device on the same channel replaces it.
    ctx.channelDeviceTypes.insert(channelKey(channelNumber), name);

    CConsolePatch patch(ctx.doc.db, QStringLiteral("Patch"));
    patch.Channel = channelNumber;
    patch.Type = name;
    patch.FixtureTypeID = wholeNumber(deviceType);
    patch.TypeManufacturer = manufacturer;
    patch.TypeShortName = shortName;
    patch.TypeOption = option;
    patch.ControlDMXUniverse = controlUniverse;
    patch.ControlDMXAddress = controlAddress;
    patch.ControlHost = controlHost;
    patch.IntensityDMXUniverse = dimmerUniverse;
    patch.IntensityDMXAddress = dimmerAddress;
    patch.IntensityHost = dimmerHost;
    patch.Preheat = preheat;
    patch.DimmerCurve = curve;
    patch.LocationX = x;
    patch.LocationY = y;
    patch.LocationZ = z;
    // The axes do not follow the order of the attributes: tilt goes to X, rotate to Y and spin to
    // Z.
    patch.RotationX = tilt;
    patch.RotationY = rotate;
    patch.RotationZ = spin;
    patch.Location = location;
    patch.Tag = tag;
    patch.PatchNote = note;
    // The three switches are written when set and otherwise left at the record's own default; no
    // "No" is stored.
    if (swap)
        patch.Swap = QStringLiteral("Yes");
    if (reversePan)
        patch.DMXPanInv = QStringLiteral("Yes");
    if (reverseTilt)
        patch.DMXTiltInv = QStringLiteral("Yes");
    if (!saveRow(ctx, Vx76Kind::Patch(), patch))
        logRefusedSave(ctx, QStringLiteral("Patch Save Object Error: "), patch.ErrorMessage());
}

void ImportPreset(Vx76ImportContext& ctx, const XmlNode* preset)
{
    if (!preset)
        return;
    const QString num = attr(*preset, "num");
    const QString label = joinedLabel(*preset);
    // The kind is the same for all entries of the preset, so it is worked out once ahead of the
    // loop.
    const QString kind = presetKind(ctx, QStringLiteral("Preset"));
    ctx.LogText(QStringLiteral("Preset: ") + num + QStringLiteral(" Label: ") + label);
    for (int i = 0; i < preset->ChildCount(); ++i) {
        ctx.Checkpoint();
        // Every child node is a channel entry, a stray text included.
        const XmlNode& entry = *preset->Child(i);
        // As with the palettes, each child node makes one row with a fresh parameter list; here
        // the row belongs to a channel and not to a device type.
        std::vector<CVx76Preset_Parameter> parameters;
        eachNamed(entry, "param", [&](const XmlNode& param) { parameters.push_back(ReadPresetParameter(param, true)); });
        CPresetData row(ctx.doc.db, QStringLiteral("PresetData"));
        row.PresetType = QStringLiteral("Preset");
        row.PresetID = num;
        row.PresetIDNumber = wholeNumber(num);
        row.PresetName = label;
        row.Channel = wholeNumber(attr(entry, "chan"));
        row.FixtureType = attr(entry, "_type");
        row.Mode = 0;
        for (size_t k = 0; k < parameters.size() && int64_t(k) < kMaxParameters; ++k) {
            // The slot comes from the position in the file, and value and dynamics of a parameter
            // share it. Parameters after the hundredth are dropped.
            const CVx76Preset_Parameter& p = parameters[k];
            const int64_t slot = int64_t(k) + 1;
            row.SetParameters(slot, p.ParameterLabel, p.ParameterValue, QString());
            // The type decides whether a dynamic exists: rate, size or orientation without a type
            // are not stored.
            if (!p.ParameterDynamicType.isEmpty())
                row.SetDynamicParameters(slot, p.ParameterDynamicType, p.ParameterDynamicRate, p.ParameterDynamicSize,
                                         p.ParameterDynamicOrientation);
        }
        if (!saveRow(ctx, kind, row))
            logRefusedSave(ctx, QStringLiteral("Preset Save Object Error: "), row.ErrorMessage());
    }
}

// The text serves three purposes in importPalette: it is the row's PresetType, it starts the log
// line and it is compared in presetKind, so its spelling must match there.
void ImportColor(Vx76ImportContext& ctx, const XmlNode* color) { importPalette(ctx, color, QStringLiteral("Color")); }

void ImportBeam(Vx76ImportContext& ctx, const XmlNode* beam) { importPalette(ctx, beam, QStringLiteral("Beam")); }

void ImportGroup(Vx76ImportContext& ctx, const XmlNode* group)
{
    if (!group)
        return;
    const QString num = attr(*group, "num");
    const QString label = joinedLabel(*group);
    ctx.LogText(QStringLiteral("Group: ") + num + QStringLiteral(" Label: ") + label);
    CGroup record(ctx.doc.db, QStringLiteral("Groups"));
    record.GroupID = num;
    // Keeps the fraction, unlike PresetIDNumber of the presets: group "2.5" is stored as 2.5.
    record.GroupIDAsNumeric = fw::Val(num);
    record.GroupName = label;
    // Collected over the whole loop because "channels" and "arrangement" are separate children and
    // may come in either order.
    QString kind, stored, each, total, order, allocation, direction;
    auto firstText = [](const XmlNode& node) { return node.ChildCount() > 0 ? node.FirstChild()->Value() : QString(); };
    for (int i = 0; i < group->ChildCount(); ++i) {
        const XmlNode& child = *group->Child(i);
        if (named(child, "channels")) {
            eachNamed(child, "stored", [&](const XmlNode& n) {
                stored = firstText(n);
                // "rules" below writes the same field, so the later of the two in the file decides
                // the mode.
                record.Mode = QStringLiteral("Stored");
            });
        } else if (named(child, "arrangement")) {
            for (int j = 0; j < child.ChildCount(); ++j) {
                const XmlNode& a = *child.Child(j);
                if (named(a, "manual")) {
                    kind = QStringLiteral("Manual");
                    // Manual parts add their channels while they are read, each under its own
                    // index as the division.
                    eachNamed(a, "group_part", [&](const XmlNode& part) {
                        ctx.Checkpoint();
                        const QString index = attr(part, "index");
                        // The limit is inclusive: index 1000 is still added, 1001 is logged and
                        // skipped.
                        const int64_t division = wholeNumber(index);
                        // A division far above any console's makes the channel list one line per number.
                        if (division > kMaxGroupDivision) {
                            ctx.LogText(QStringLiteral("Group: ") + num + QStringLiteral(" part index ") + index
                                        + QStringLiteral(" skipped (divisions are 1 to 1000)."));
                            // Leaves the lambda for this part alone; the group's remaining parts
                            // are still read.
                            return;
                        }
                        addChannels(record, firstText(part), division);
                    });
                } else if (named(a, "automatic")) {
                    kind = QStringLiteral("Automatic");
                    each = attr(a, "each");
                    total = attr(a, "total");
                    order = attr(a, "order");
                    allocation = attr(a, "allocation");
                    direction = attr(a, "direction");
                }
            }
        } else if (named(child, "rules")) {
            record.Mode = QStringLiteral("Rules");
        }
    }
    if (kind == QLatin1String("Manual")) {
        record.Arrangement = kind;
    } else if (kind == QLatin1String("Automatic")) {
        // "each" goes before "total", which is used when "each" is empty. With each 2 the text
        // starts "Automatic-Each:2-Order:", with an empty each and total 4 it starts
        // "Automatic-Total:4-Order:".
        record.Arrangement = QStringLiteral("Automatic-")
                             + (each.isEmpty() ? QStringLiteral("Total:") + total : QStringLiteral("Each:") + each)
                             + QStringLiteral("-Order:") + order + QStringLiteral("-Allocation:") + allocation
                             + QStringLiteral("-Direction:") + direction;
        // The stored channel list is split up for an automatic arrangement alone, all of it in
        // division 1. The check keeps an empty text from adding an empty channel entry.
        if (!stored.isEmpty())
            addChannels(record, stored, 1);
    }
    // Runs after the last AddChannel and outside the lambda of saveRow, so a repeated save does
    // not serialise the group a second time.
    record.Serialise();
    if (!saveRow(ctx, Vx76Kind::Groups(), record))
        logRefusedSave(ctx, QStringLiteral("Group Save Object Error: "), record.ErrorMessage());
}

namespace {

// Made once per stack and passed to each of its cues, so cue rows and cue data rows carry the same
// stack name and index.
struct StackHeader {
    QString sequenceID;
    int64_t sequenceIndex = 0;
};

StackHeader beginStack(Vx76ImportContext& ctx, const QString& num, const QString& label1, const QString& label2,
                       const QString& label3)
{
    // The text "0" is named "Main" and its labels are ignored. Otherwise stack 3 with labels
    // "Act", "" and "One" becomes "(3) Act One".
    const QString label = num == QLatin1String("0") ? QStringLiteral("Main") : JoinStackLabels(label1, label2, label3);
    StackHeader h;
    h.sequenceID = QLatin1Char('(') + num + QStringLiteral(") ") + label;
    h.sequenceIndex = wholeNumber(num);
    ctx.LogText(QStringLiteral("Stack: ") + num + QStringLiteral(" Label: ") + h.sequenceID);
    // The progress window is optional, so the pointer is tested before each use.
    if (ctx.progress)
        ctx.progress->SetLine3(h.sequenceID);
    return h;
}

// What a cue's child elements say beyond the columns they set directly.
struct CueRowParts {
    // These values are combined when the cue is saved: a link needs both halves, and wait and
    // trail compete for one column, so neither can be written while the children are still being
    // read.
    QString linkStack, linkCue, effect, trail, wait;
};

// One child element of a cue other than its cue data.
void applyCueChild(CCueList_Cue& row, CueRowParts& parts, const XmlNode& child)
{
    // Elements that match no branch are ignored, and a repeated element overwrites what the
    // earlier one set.
    if (child.NameIs(QStringLiteral("cue_time"))) {
        row.DownTime = attr(child, "down_fade");
        row.FadeTime = attr(child, "fade");
        row.DelayTime = attr(child, "delay");
        row.IndependentFade = attr(child, "max");
    } else if (child.NameIs(QStringLiteral("out"))) {
        row.OutfadeTime = attr(child, "time");
    } else if (child.NameIs(QStringLiteral("effect"))) {
        parts.effect = attr(child, "num");
    } else if (child.NameIs(QStringLiteral("force"))) {
        // The element's presence sets the column, as it does for "mib" and "block".
        row.Assert = QStringLiteral("Yes");
    } else if (child.NameIs(QStringLiteral("link"))) {
        parts.linkStack = attr(child, "stack");
        // Brought to the same plain form that importCue gives cue numbers, so a link to "1.50"
        // names cue "1.5".
        parts.linkCue = NumberText(attr(child, "cue"));
    } else if (child.NameIs(QStringLiteral("loop"))) {
        row.LoopCount = attr(child, "count");
    } else if (child.NameIs(QStringLiteral("macro"))) {
        row.Macro = attr(child, "num");
    } else if (child.NameIs(QStringLiteral("mib"))) {
        row.MIB = QStringLiteral("Yes");
    } else if (child.NameIs(QStringLiteral("note"))) {
        if (child.ChildCount() > 0)
            row.InfoText = child.FirstChild()->Value();
    } else if (child.NameIs(QStringLiteral("snapshot"))) {
        row.Snapshot = attr(child, "num");
    } else if (child.NameIs(QStringLiteral("trail"))) {
        parts.trail = attr(child, "time");
    } else if (child.NameIs(QStringLiteral("wait"))) {
        parts.wait = attr(child, "time");
    } else if (child.NameIs(QStringLiteral("block"))) {
        row.Block = QStringLiteral("Yes");
    }
}

// The cue's row, after its cue data (`dataRows` of them stored): a row the
// show refuses takes that data out with it (the unit's ledger deletes it), so
// no cue data stands without its cue.
void saveCue(Vx76ImportContext& ctx, CCueList_Cue& row, const CueRowParts& parts, const StackHeader& stack,
             const QString& cueNumber, const QString& label, int64_t dataRows)
{
    // The cue's identity is filled in here, after its children were applied; the text number is
    // stored with a numeric twin.
    row.SequenceID = stack.sequenceID;
    row.SequenceIndex = stack.sequenceIndex;
    row.CueNumber = cueNumber;
    row.CueNumberAsNumeric = fw::Val(cueNumber);
    row.Name = label;
    // Stack 2 and cue 5 give the link "2.5". If either half is missing, no link is written.
    if (!parts.linkStack.isEmpty() && !parts.linkCue.isEmpty())
        row.Link = parts.linkStack + QLatin1Char('.') + parts.linkCue;
    if (!parts.effect.isEmpty())
        row.Effects = QLatin1Char('e') + parts.effect;
    // A wait goes before a trail: with wait 3 and trail 1 the column reads "W 3".
    if (!parts.wait.isEmpty())
        row.Follow = QStringLiteral("W ") + parts.wait;
    else if (!parts.trail.isEmpty())
        row.Follow = QStringLiteral("T ") + parts.trail;
    const bool stored = saveRow(ctx, Vx76Kind::CueRows(), row);
    // The stack list's check after its commit reports it.
    if (!stored && ctx.refusedRow.isEmpty())
        ctx.refusedRow = row.ErrorMessage();
    if (!ctx.cueRows)
        return;
    CueLedger& cues = ctx.cueRows->Cues();
    // The entry number is part of the key, so two cues with the same number in one stack stay
    // apart in the ledger.
    const CueKey key(stack.sequenceID, cueNumber, {}, ctx.cueEntry);
    // The ledger is told of both outcomes, since a refused row makes it delete the cue's data. If
    // that step fails, the message comes from the database and not from the row, and is noted when
    // no earlier refusal is.
    if (!cues.CueRow(*ctx.doc.db, key, stored) && ctx.refusedRow.isEmpty())
        ctx.refusedRow = ctx.doc.db->ErrorMessage();
    // Its data went out with it: rows of the file the show holds no more,
    // told among those it refused.
    if (!stored && dataRows > 0 && cues.Refused(key)) {
        // With 12 data rows stored and the cue row refused, 12 rows are counted as refused under
        // the cue row's message, and the same number is passed to the replaced kinds so that both
        // tallies agree.
        ctx.rows.RowsRefused(dataRows, row.ErrorMessage());
        if (ctx.replaced)
            ctx.replaced->Dropped(dataRows);
    }
}

void importCue(Vx76ImportContext& ctx, const XmlNode& cue, const StackHeader& stack)
{
    const QString cueNumber = NumberText(attr(cue, "num"));
    // Raised before the children are read, because the data rows and the cue row must use the same
    // entry number for the ledger to tie them together.
    ++ctx.cueEntry;
    CCueList_Cue row(ctx.doc.db, QStringLiteral("CueList"));
    CueRowParts parts;
    // Held() is compared before and after the children to learn how many data rows went in: 40
    // before and 52 after means 12. Without ctx.replaced the count stays 0.
    const int64_t heldBefore = ctx.replaced ? ctx.replaced->Held() : 0;
    for (int j = 0; j < cue.ChildCount(); ++j) {
        const XmlNode& child = *cue.Child(j);
        if (!child.IsElement())
            continue;
        // Cue data is written as soon as it is met, ahead of the cue's own row; the remaining
        // children are gathered in row and parts.
        if (child.NameIs(QStringLiteral("cue_data")))
            ImportCueData(ctx, &child, stack.sequenceIndex, stack.sequenceID, cueNumber);
        else
            applyCueChild(row, parts, child);
    }
    // Taken before saveCue runs, so that the cue's own row cannot enter the count.
    const int64_t dataRows = ctx.replaced ? ctx.replaced->Held() - heldBefore : 0;
    saveCue(ctx, row, parts, stack, cueNumber, attr(cue, "label"), dataRows);
}

// One fixture's cue data row from its parameters in document order.
void saveCueDataRow(Vx76ImportContext& ctx, const std::shared_ptr<CueDataConsoleContext>& console, const QString& chan,
                    const std::vector<CVx76Cue_Parameter>& parameters, int64_t sequenceIndex, const QString& sequenceID,
                    const QString& cueNumber, double cueNumberValue)
{
    CCueData row(ctx.doc.db, QStringLiteral("CueData"));
    // One context object is shared by all fixture rows of the same cue data.
    row.SetConsoleContext(console);
    row.SequenceID = sequenceID;
    row.SequenceIndex = sequenceIndex;
    row.CueNumber = cueNumber;
    row.CueNumberAsNumeric = cueNumberValue;
    row.Channel = wholeNumber(chan);
    // Needs row.Channel from the line above, so that the key is formed from the parsed number as
    // in the patch.
    row.FixtureType = ctx.DeviceTypeOfChannel(channelKey(row.Channel));
    if (!parameters.empty()) {
        // The row counts every parameter but holds 100 slots: the setters leave
        // out the slots past them, while an intensity there still names its slot
        // and level.
        row.NumParameters = int64_t(parameters.size());
        // Slots go by document order: an intensity that comes third in the fixture sets
        // DimmerParameterNumber to 3.
        for (int64_t k = 0; k < int64_t(parameters.size()); ++k) {
            const CVx76Cue_Parameter& p = parameters[size_t(k)];
            const int64_t slot = k + 1;
            // Stands outside the tracked test below, so a tracked intensity still records its slot
            // and level although its value is not set in the slot.
            if (p.IsIntensity) {
                row.DimmerParameterNumber = slot;
                row.DimmerLevelTracked = fw::Val(p.ParameterValue);
            }
            // Value, dynamic and time are each left out by their own flag. A tracked parameter
            // keeps its place in the count, so the slots after it do not move up.
            if (!p.ParameterTracked)
                row.SetParameters(slot, p.ParameterLabel, p.ParameterValue, p.ParameterPresetLabel, p.ParameterPresetID);
            if (!p.ParameterDynamicTracked)
                row.SetDynamicParameters(slot, p.ParameterDynamicType, p.ParameterDynamicRate, p.ParameterDynamicSize,
                                         p.ParameterDynamicOrientation);
            if (!p.ParameterTimeTracked)
                row.SetParameterTime(slot, p.ParameterTimeFade, p.ParameterTimeDelay);
        }
    }
    const bool stored = saveRow(ctx, Vx76Kind::CueRows(), row);
    // Reported whether stored or not, and with the row's ID, so that the ledger can remove the row
    // if the cue itself is refused. The key has the same parts as the one in saveCue.
    if (ctx.cueRows)
        ctx.cueRows->Cues().DataRow({sequenceID, cueNumber, {}, ctx.cueEntry}, stored, row.GetRowID());
    // Goes to the import log and does not set ctx.refusedRow, unlike a refused cue row.
    if (!stored)
        ctx.LogText(QStringLiteral("Cue Data Save Object Error: ") + row.ErrorMessage());
}

std::shared_ptr<CueDataConsoleContext> cueDataConsole(const Vx76ImportContext& ctx)
{
    // Made afresh for each cue data element, so its rows take the control type that the context
    // holds at that moment.
    auto console = std::make_shared<CueDataConsoleContext>();
    console->ConsoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    console->ConsoleControlType = ctx.controlType;
    return console;
}

} // namespace

void ImportStack(Vx76ImportContext& ctx, const XmlNode* stack)
{
    if (!stack)
        return;
    // Comes before the test for children, so an empty stack still gets its log line and shows its
    // name in the progress window.
    const StackHeader header
        = beginStack(ctx, attr(*stack, "num"), attr(*stack, "label1"), attr(*stack, "label2"), attr(*stack, "label3"));
    const int count = stack->ChildCount();
    if (count == 0)
        return;
    // The maximum counts all child nodes, not just cues, because the loop below also moves the
    // progress on for nodes it skips.
    if (ctx.progress)
        ctx.progress->SetProgressMaximum(count);
    for (int i = 0; i < count; ++i) {
        // One check per child here and one per fixture in ImportCueData, so a stop is also noticed
        // inside a cue with many fixtures.
        ctx.Checkpoint();
        const XmlNode& child = *stack->Child(i);
        if (named(child, "cue"))
            importCue(ctx, child, header);
        if (ctx.progress)
            ctx.progress->SetProgressValue(i);
    }
}

void ImportCueData(Vx76ImportContext& ctx, const XmlNode* cueData, int64_t sequenceIndex, const QString& sequenceID,
                   const QString& cueNumber)
{
    if (!cueData)
        return;
    const auto console = cueDataConsole(ctx);
    // Every fixture row of the cue needs the same number, so it is converted once and handed down.
    const double cueNumberValue = fw::Val(cueNumber);
    std::vector<CVx76Cue_Parameter> parameters;
    for (int i = 0; i < cueData->ChildCount(); ++i) {
        ctx.Checkpoint();
        const XmlNode& fixture = *cueData->Child(i);
        if (!named(fixture, "fixture"))
            continue;
        const QString chan = attr(fixture, "chan");
        // The vector is reused between fixtures; without clearing it, a fixture would also get the
        // parameters of those before it.
        parameters.clear();
        for (int j = 0; j < fixture.ChildCount(); ++j) {
            const XmlNode& child = *fixture.Child(j);
            // Other children are passed over. A fixture left without parameters still gets its
            // row, with no slots set.
            if (named(child, "int") || named(child, "param"))
                parameters.push_back(ReadCueParameter(child));
        }
        saveCueDataRow(ctx, console, chan, parameters, sequenceIndex, sequenceID, cueNumber, cueNumberValue);
    }
}

} // namespace modVx76DocumentImport
