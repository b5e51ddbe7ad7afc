/*
 * Chooses the one object a file is imported as and hands it to its save function when its element
 * ends. The first "Sequence", "Presets", "Preset" or "Stage" start creates a record from the
 * attributes and the file name, then chains a handler for the contents. Other elements go down
 * that chain, and as inner elements end before outer ones, a sequence has its finished cues by the
 * time it is saved. A preset pool is read through but not saved. mXMLImportType remembers the kind
 * taken and is not cleared here, so one handler takes at most one object.
 */
#include "imports/ma3/MA3XML_DataTypeHandler.h"

#include "imports/ma3/MA3ParseContext.h"
#include "imports/ma3/MA3XML_CueHandler.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/MA3XML_FixturesHandler.h"
#include "imports/ma3/MA3XML_PresetDataHandler.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"

using modMA3Import::TextToBoolean;

namespace {

bool is(const QString& name, const char* literal) { return modMA3Import::NameIs(name, literal); }

} // namespace

MA3XML_DataTypeHandler::MA3XML_DataTypeHandler(std::shared_ptr<CMA3Info> info, MA3ParseContext* parse)
    : InfoObject(std::move(info)), mParse(parse)
{}

// Tells whether the data version of the file lets the "Number" attribute overrule the number in
// the file name. Without file information the answer is no, and the attribute is left unread.
bool MA3XML_DataTypeHandler::numberAttributeCounts() const
{
    return InfoObject && MA3_XML::NumberAttributeCounts(InfoObject->DataVersionAsInteger);
}

void MA3XML_DataTypeHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.StartElement=", name);
    if (is(name, "Sequence") || is(name, "Presets") || is(name, "Preset") || is(name, "Stage")) {
        // Once an object is taken, further starts of these four kinds end here and do not reach
        // the chained handler either. In a pool export, "Presets" is taken and each "Preset"
        // inside it is skipped at this point.
        if (!mXMLImportType.isEmpty())
            return;
        if (is(name, "Sequence"))
            takeSequence(attributes);
        else if (is(name, "Presets"))
            takePresets(attributes);
        else if (is(name, "Preset"))
            takePreset(attributes);
        else
            takeStage(attributes);
        return;
    }
    // Only the element itself is swallowed. Its children still arrive here one by one and are
    // treated like any others, so the first object can also be found inside it.
    if (is(name, "DependencyExport"))
        return;
    passStart(name, attributes);
}

// Fills the sequence from three sources in a fixed order: the attributes, then the file name for
// the number and a missing name, then the "Number" attribute where the data version lets it count.
void MA3XML_DataTypeHandler::takeSequence(const XMLAttributeList& a)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.StartElement - Sequence");
    SequenceObject = std::make_shared<CMA3Sequence>();
    CMA3Sequence& s = *SequenceObject;
    s.AutoFix = TextToBoolean(a.Value("AutoFix"));
    s.AutoPrePos = TextToBoolean(a.Value("AutoPrePos"));
    s.AutoStart = TextToBoolean(a.Value("AutoStart"));
    s.AutoStomp = TextToBoolean(a.Value("AutoStomp"));
    s.AutoStop = TextToBoolean(a.Value("AutoStop"));
    s.CmdEnable = TextToBoolean(a.Value("CmdEnable"));
    s.ExecutorDisplayMode = a.Value("ExecutorDisplayMode");
    s.GUID = a.Value("Guid");
    s.IncludeLinkLastGo = TextToBoolean(a.Value("IncludeLinkLastGo"));
    s.KillProtect = TextToBoolean(a.Value("KillProtect"));
    s.MasterGoMode = a.Value("MasterGoMode");
    s.Name = a.Value("Name");
    s.OffWhenOverridden = TextToBoolean(a.Value("OffwhenOverriden"));
    s.PreferCueAppearance = TextToBoolean(a.Value("PreferCueAppearance"));
    s.RateScale = a.Value("RateScale");
    s.SequMIB = a.Value("SequMIB");
    s.SoftLTP = TextToBoolean(a.Value("SoftLTP"));
    s.SpeedFromRate = TextToBoolean(a.Value("SpeedfromRate"));
    s.SpeedScale = a.Value("SpeedScale");
    s.SwopProtect = TextToBoolean(a.Value("SwopProtect"));
    s.Tracking = TextToBoolean(a.Value("Tracking"));
    s.UseExecutorTime = TextToBoolean(a.Value("UseExecutorTime"));
    s.WrapAround = TextToBoolean(a.Value("WrapAround"));
    s.XFadeReload = TextToBoolean(a.Value("XFadeReload"));
    QString number, name;
    if (InfoObject && MA3_XML::IsSequenceFile(InfoObject->FileName, number, name)) {
        s.Number = number;
        // The name in the attributes wins over the one in the file name, while the number is taken
        // from the file name first and may be replaced below.
        if (s.Name.isEmpty())
            s.Name = name;
    }
    // Runs after the file name was read so that the attribute wins: with 5 in the file name and
    // "12" in the attribute the number ends as 12. An empty attribute leaves the 5 in place.
    if (numberAttributeCounts() && !a.Value("Number").isEmpty())
        s.Number = a.Value("Number");
    mXMLImportType = QStringLiteral("Sequence");
    // The cue handler shares this record, so the cues it appends are in the object that is saved
    // at the end.
    NextHandler = std::make_shared<MA3XML_CueHandler>(SequenceObject);
}

void MA3XML_DataTypeHandler::takePresets(const XMLAttributeList& a)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.StartElement - Presets");
    PresetPoolObject = std::make_shared<CMA3PresetPool>();
    PresetPoolObject->CuePart = a.Value("CuePart");
    PresetPoolObject->PoolName = a.Value("Name");
    PresetPoolObject->PresetMode = a.Value("PresetMode");
    QString number, name;
    if (InfoObject && MA3_XML::IsSequenceFile(InfoObject->FileName, number, name))
        PresetPoolObject->PoolNumber = number;
    mXMLImportType = QStringLiteral("Presets");
    // A pool export has no preset record to fill: its contents are read and dropped.
    NextHandler = std::make_shared<MA3XML_PresetDataHandler>(PresetObject, mParse);
}

// Works like takeSequence, but the file name supplies the pool number, the pool name and the
// preset number together. The preset's own name comes from the attribute alone.
void MA3XML_DataTypeHandler::takePreset(const XMLAttributeList& a)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.StartElement - Preset");
    PresetObject = std::make_shared<CMA3Preset>();
    CMA3Preset& p = *PresetObject;
    p.GUID = a.Value("Guid");
    p.MAgic = TextToBoolean(a.Value("MAgic"));
    p.Mode = a.Value("Mode");
    p.Name = a.Value("Name");
    p.PresetModeInternal = a.Value("PresetModeInternal");
    QString pool, poolName, number;
    if (InfoObject && MA3_XML::IsPresetFile(InfoObject->FileName, pool, poolName, number)) {
        p.PresetPoolNumber = pool;
        p.PresetPoolName = poolName;
        p.Number = number;
    }
    // Only the preset's number can be replaced here; the pool number and pool name still come from
    // the file name.
    if (numberAttributeCounts() && !a.Value("Number").isEmpty())
        p.Number = a.Value("Number");
    mXMLImportType = QStringLiteral("Preset");
    // The parse context goes along so that the preset data handler works with the same element
    // path and import context as this one.
    NextHandler = std::make_shared<MA3XML_PresetDataHandler>(PresetObject, mParse);
}

void MA3XML_DataTypeHandler::takeStage(const XMLAttributeList& a)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.StartElement - Stage");
    StageObject = std::make_shared<CMA3Stage>();
    StageObject->Name = a.Value("Name");
    QString number, name;
    // The conditions run from left to right, so the file name is looked at only when the attribute
    // gave no name. The number it yields is not kept, as a stage record has no field for it.
    if (StageObject->Name.isEmpty() && InfoObject && MA3_XML::IsStageFile(InfoObject->FileName, number, name))
        StageObject->Name = name;
    mXMLImportType = QStringLiteral("Stage");
    NextHandler = std::make_shared<MA3XML_FixturesHandler>(StageObject);
}

// Saves and releases the taken object. The ends named here are not passed to the chained handler,
// which is dropped together with the object; elements that come later then have no handler to
// collect them.
void MA3XML_DataTypeHandler::EndElement(const QString& name)
{
    MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.EndElement=", name);
    // Without an import context nothing is saved, yet the records and handlers are released in the
    // same way.
    MA3ImportContext* import = mParse ? mParse->import : nullptr;
    // Any "Sequence" or "Stage" end closes the taken object, a nested one too:
    // what was read so far is saved, and later contents are not collected.
    if (is(name, "Sequence")) {
        MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.EndElement - Sequence");
        if (import)
            modMA3Import::SaveCueListData(*import, SequenceObject.get());
        SequenceObject.reset();
        NextHandler.reset();
        return;
    }
    if (is(name, "Presets")) {
        // A "Presets" end counts only if the pool was the object taken. Inside another object it
        // must leave the chain alone, or the rest of that object would not be collected.
        if (mXMLImportType == QLatin1String("Presets")) {
            MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.EndElement - Presets");
            PresetPoolObject.reset();
            NextHandler.reset();
        }
        return;
    }
    if (is(name, "Preset")) {
        // Ends of presets that were skipped at their start, such as those in a pool, must not drop
        // the handler in use.
        if (mXMLImportType != QLatin1String("Preset"))
            return;
        MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.EndElement - Preset");
        // Tells the taken preset from one nested in it: only an end directly below "GMA3" saves
        // and releases. This relies on the shared path still holding the ending element, so that
        // its parent can be asked for. Without a parse context the preset is neither saved nor
        // released here.
        if (mParse && fw::TextEquals(mParse->path.ParentElement(), "GMA3")) {
            if (import)
                modMA3Import::SavePresetData(*import, PresetObject.get());
            MA3XML_DefaultHandler::Log("Preset Saved");
            PresetObject.reset();
            NextHandler.reset();
        }
        return;
    }
    if (is(name, "Stage")) {
        MA3XML_DefaultHandler::Log("MA3XML_DataTypeHandler.EndElement - Stage");
        if (import)
            modMA3Import::SaveStageData(*import, StageObject.get());
        StageObject.reset();
        NextHandler.reset();
        return;
    }
    // Reached by the ends of the contents, such as "Cue" and "Part", which the chained handlers
    // need to finish and append their records.
    passEnd(name);
}
