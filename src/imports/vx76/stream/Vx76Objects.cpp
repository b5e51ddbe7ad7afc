/*
 * Describes each kind of object read from a Vx76 document as a list of named fields, and fills
 * some of those objects from XML attributes. Each class builds its list in Fields(), where text,
 * flag, number and other set how an entry is treated, and LogObject walks that list to write the
 * debug log. The lists are kept by hand, so a new member stays out of the log until it is added to
 * its class's list. Their order is the order of the log lines.
 */
#include "imports/vx76/stream/Vx76Objects.h"

#include "imports/vx76/XMLReaderHandler.h"

#include "common/modAppGlobals.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

// ClassName() and Fields() come from the concrete class, so this one routine serves all the types
// below. It writes a heading and then handles the fields one by one, without descending into
// nested objects.
void Vx76Object::LogObject() const
{
    try {
        modAppGlobals::WriteDebugLog(QStringLiteral("----Log ") + QLatin1String(ClassName()) + QStringLiteral("----"), true);
        for (const Field& f : Fields()) {
            const QString name = QLatin1String(f.name);
            switch (f.kind) {
            case Field::Kind::String: modAppGlobals::WriteDebugLog(name + "=" + f.text, true); break;
            // Both numeric kinds keep their value in f.number, so they share one way of being
            // turned into text.
            case Field::Kind::Int32:
            case Field::Kind::Double: modAppGlobals::WriteDebugLog(name + "=" + fw::Str(f.number), true); break;
            case Field::Kind::Boolean:
                modAppGlobals::WriteDebugLog(name + (f.flag ? QStringLiteral("=true") : QStringLiteral("=false")), true);
                break;
            // A picture field leaves no line at all, not even its name.
            case Field::Kind::Picture: break;
            case Field::Kind::Other:
                // The nested arrays end up here, because the lists enter them with other(). A
                // stack's CueArray therefore logs as "Unkown Property type - Vx76CueObject()": the
                // element type appears, but neither the field's name nor the number of elements.
                modAppGlobals::WriteDebugLog(QStringLiteral("Unkown Property type - ") + QLatin1String(f.typeName), true);
                break;
            }
        }
    } catch (OrvException& e) {
        // The exception is caught by reference, so the new message travels on with the rethrown
        // object and replaces the text it came with. Exceptions of other types pass through
        // unchanged.
        e.setMessage(QStringLiteral("Vx76Object.LogObject"));
        throw;
    }
}

std::vector<Vx76Object::Field> Vx76InfoObject::Fields() const
{
    return {text("vx76Version", vx76Version),
            text("vx76Build", vx76Build),
            text("vx76Format", vx76Format),
            text("vx76ControlType", vx76ControlType),
            text("infoExported", infoExported),
            text("infoShowName", infoShowName),
            text("settingPaletteRecall", settingPaletteRecall),
            text("settingSubmasterMode", settingSubmasterMode)};
}

// Addresses, universes and locations are held as text, so the log shows them as they were stored,
// with no number formatting in between. The three pan and tilt switches are the flags here and log
// as true or false.
std::vector<Vx76Object::Field> Vx76DeviceObject::Fields() const
{
    return {text("Channel", Channel),
            text("Manufacturer", Manufacturer),
            text("ControlAddress", ControlAddress),
            text("ControlUniverse", ControlUniverse),
            text("ControlHost", ControlHost),
            text("DeviceType", DeviceType),
            text("Name", Name),
            text("Option", Option),
            text("ShortName", ShortName),
            text("FullName", FullName),
            text("DimmerAddress", DimmerAddress),
            text("DimmerUniverse", DimmerUniverse),
            text("DimmerHost", DimmerHost),
            text("Location2D_X", Location2D_X),
            text("Location2D_Y", Location2D_Y),
            flag("SwapPanTilt", SwapPanTilt),
            flag("ReversePan", ReversePan),
            flag("ReverseTilt", ReverseTilt),
            text("Preheat", Preheat),
            text("Curve", Curve),
            text("Note", Note),
            text("Position", Position),
            text("Tag", Tag),
            text("Location3D_X", Location3D_X),
            text("Location3D_Y", Location3D_Y),
            text("Location3D_Z", Location3D_Z),
            text("Location3D_Rotate", Location3D_Rotate),
            text("Location3D_Spin", Location3D_Spin),
            text("Location3D_Tilt", Location3D_Tilt)};
}

// The tracked states are flags of their own beside the values, so a value and whether it is
// tracked appear on separate log lines.
std::vector<Vx76Object::Field> Vx76ParamObject::Fields() const
{
    return {text("pNum", pNum),
            text("pVal", pVal),
            text("pLabel", pLabel),
            text("refNum", refNum),
            text("refLabel", refLabel),
            text("timeFade", timeFade),
            text("timeDownFade", timeDownFade),
            text("timeFadeDelay", timeFadeDelay),
            text("timeDownFadeDelay", timeDownFadeDelay),
            flag("IsIntensity", IsIntensity),
            text("dynamicOrientation", dynamicOrientation),
            text("dynamicRate", dynamicRate),
            text("dynamicSize", dynamicSize),
            text("dynamicType", dynamicType),
            text("refType", refType),
            flag("dynamicTracked", dynamicTracked),
            flag("pTracked", pTracked),
            flag("timeTracked", timeTracked),
            flag("intensityTracked", intensityTracked)};
}

// The parameters are represented by their type name alone; to see them in the log, LogObject has
// to be called on each Vx76ParamObject itself.
std::vector<Vx76Object::Field> Vx76FixtureObject::Fields() const
{
    return {text("Channel", Channel), text("TypeName", TypeName), text("TypeNum", TypeNum),
            other("ParameterArray", "Vx76ParamObject()")};
}

std::vector<Vx76Object::Field> Vx76StackObject::Fields() const
{
    return {text("Label1", Label1), text("Label2", Label2), text("Label3", Label3), text("Number", Number),
            other("CueArray", "Vx76CueObject()")};
}

// The stack's number and labels are fields of the cue as well, so a logged cue can be matched to
// its stack without the stack's own entry. They come after FixtureArray, and so below its type
// line in the log.
std::vector<Vx76Object::Field> Vx76CueObject::Fields() const
{
    return {text("CueNumber", CueNumber),
            text("Label", Label),
            text("Note", Note),
            text("FadeTime", FadeTime),
            text("DownFadeTime", DownFadeTime),
            text("FadeDelay", FadeDelay),
            text("DownFadeDelay", DownFadeDelay),
            text("LinkStack", LinkStack),
            text("LinkCueNumber", LinkCueNumber),
            text("MaxTime", MaxTime),
            text("LoopCount", LoopCount),
            text("Effect", Effect),
            text("Macro", Macro),
            text("Snapshot", Snapshot),
            flag("Force", Force),
            flag("Block", Block),
            flag("MIB", MIB),
            text("WaitTime", WaitTime),
            text("TrailTime", TrailTime),
            text("OutTime", OutTime),
            other("FixtureArray", "Vx76FixtureObject()"),
            text("StackLabel1", StackLabel1),
            text("StackNum", StackNum),
            text("StackLabel2", StackLabel2),
            text("StackLabel3", StackLabel3)};
}

// One list serves every value of PresetPaletteType, which is logged as text beside the labels.
std::vector<Vx76Object::Field> Vx76PresetPaletteObject::Fields() const
{
    return {text("Number", Number),
            text("Label1", Label1),
            text("Label2", Label2),
            text("Label3", Label3),
            text("PresetPaletteType", PresetPaletteType),
            other("FixtureArray", "Vx76FixtureObject()")};
}

std::vector<Vx76Object::Field> Vx76ProfileParamObject::Fields() const
{
    return {text("pNum", pNum), text("pSize", pSize), text("pLabel", pLabel), text("pHomeVal", pHomeVal),
            text("pDMXOffset", pDMXOffset)};
}

// DMXAddressCount is text like its neighbours, so code that calculates with it has to convert it
// first.
std::vector<Vx76Object::Field> Vx76ProfileObject::Fields() const
{
    return {text("Manufacturer", Manufacturer),
            text("DeviceType", DeviceType),
            text("Name", Name),
            text("Option", Option),
            text("ShortName", ShortName),
            text("FullName", FullName),
            text("FocusType", FocusType),
            text("DMXAddressCount", DMXAddressCount),
            other("ParameterArray", "Vx76ProfileParamObject()")};
}

std::vector<Vx76Object::Field> Vx76GroupPartObject::Fields() const { return {text("Index", Index), text("Channels", Channels)}; }

std::vector<Vx76Object::Field> Vx76GroupRuleObject::Fields() const
{
    return {text("channelsVerb", channelsVerb),
            text("channelsType", channelsType),
            text("Modifier", Modifier),
            text("status_filterVerb", status_filterVerb),
            text("status_filterType", status_filterType),
            text("status_filterData", status_filterData)};
}

// Parts and rules are two separate arrays, so a group logs two type lines, and does so even when
// both arrays are empty.
std::vector<Vx76Object::Field> Vx76GroupObject::Fields() const
{
    return {text("Number", Number),
            text("Label1", Label1),
            text("Label2", Label2),
            text("Label3", Label3),
            text("channelsType", channelsType),
            text("StoredChannels", StoredChannels),
            text("Mode", Mode),
            text("automaticEach", automaticEach),
            text("automaticOrder", automaticOrder),
            text("automaticAllocation", automaticAllocation),
            text("automaticDirection", automaticDirection),
            text("automaticTotal", automaticTotal),
            text("rulesOperator", rulesOperator),
            other("PartsArray", "Vx76GroupPartObject()"),
            other("RulesArray", "Vx76GroupRuleObject()"),
            text("arrangementMode", arrangementMode)};
}

// CueCount is the one entry in these lists made with number(), so it is logged through fw::Str
// rather than as stored text. There is no cue array here, just the count.
std::vector<Vx76Object::Field> Vx76AnalysisStackObject::Fields() const
{
    return {text("Label1", Label1), text("Label2", Label2), text("Label3", Label3), text("Number", Number),
            number("CueCount", CueCount)};
}

// Fills the two info texts and leaves the settings texts to ReadSettings. The two methods write
// different members, so they can run in either order on the same object.
void Vx76InfoObject::ReadShowfileInfo(const XMLAttributeList& a)
{
    infoExported = a.Value(QStringLiteral("exported"));
    infoShowName = a.Value(QStringLiteral("name"));
}

void Vx76InfoObject::ReadSettings(const XMLAttributeList& a)
{
    settingSubmasterMode = a.Value(QStringLiteral("submasterMode"));
    settingPaletteRecall = a.Value(QStringLiteral("paletteRecall"));
}

// Covers just the attributes that identify the device; addresses, locations, notes and the pan and
// tilt flags keep the values they had. Channel is taken over as written, and
// Vx76AnalysisResult::ChannelKey normalises it later, so "012" is stored here but filed under
// "12".
void Vx76DeviceObject::ReadAttributes(const XMLAttributeList& a)
{
    Channel = a.Value(QStringLiteral("channel"));
    DeviceType = a.Value(QStringLiteral("device_type"));
    Manufacturer = a.Value(QStringLiteral("manufacturer"));
    Name = a.Value(QStringLiteral("name"));
    Option = a.Value(QStringLiteral("option"));
    ShortName = a.Value(QStringLiteral("short_name"));
    // This attribute name starts with an underscore, unlike the others, and has to be spelled that
    // way to be found.
    FullName = a.Value(QStringLiteral("_full_name"));
}
