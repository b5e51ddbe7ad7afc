/*
 * Turns the tags and text of a Vx76 document into records and hands the finished ones to the
 * import's writer. Handlers form a chain that follows the document's nesting: a start tag a
 * handler recognises fills the open record or puts a child handler into NextHandler, an
 * unrecognised tag is passed on, and the matching end tag completes the record and drops the
 * child. Parent and child share the open record, so the child's values are in place when the
 * parent saves it. Cues, patched devices, palettes, presets and groups are saved at their end
 * tags; profiles are only logged.
 */
#include "imports/vx76/stream/Vx76XML_Handlers.h"

#include "common/modAppGlobals.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"

namespace {

// Element names are compared whole, ignoring letter case; they arrive as the file writes them.
bool is(const QString& name, QLatin1String literal) { return name.compare(literal, Qt::CaseInsensitive) == 0; }

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace

// ---- root and sections

void Vx76XML_DefaultHandler::Log(const QString& text) { modAppGlobals::WriteDebugLog(text, true); }

void Vx76XML_DefaultHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("vx76")))
        return passStart(name, a);
    Log(QStringLiteral("Vx76XML_DefaultHandler:StartElement - vx76"));
    InfoObject = make<Vx76InfoObject>();
    InfoObject->vx76Version = a.Value(QStringLiteral("version"));
    InfoObject->vx76Build = a.Value(QStringLiteral("build"));
    InfoObject->vx76Format = a.Value(QStringLiteral("format"));
    InfoObject->vx76ControlType = a.Value(QStringLiteral("control_type"));
    Log(QStringLiteral("Vx76 Version: ") + InfoObject->vx76Version);
    Log(QStringLiteral("Vx76 Build: ") + InfoObject->vx76Build);
    Log(QStringLiteral("Vx76 Format: ") + InfoObject->vx76Format);
    Log(QStringLiteral("Vx76 Control Type: ") + InfoObject->vx76ControlType);
    // The file's lines in the import log stand under its version lines.
    mWriter.LogVersionInfo(InfoObject.get());
    // The section handler gets the same info record and adds the showfile_info and settings
    // attributes to it, so the save at the closing tag sees them together with the version values
    // read here.
    NextHandler = make<Vx76XML_DataTypeHandler>(mWriter, InfoObject);
}

void Vx76XML_DefaultHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("vx76")))
        return passEnd(name);
    Log(QStringLiteral("Vx76XML_DefaultHandler:EndElement - vx76"));
    // Comes at the end tag because showfile_info and settings are read after the version lines
    // were logged. A document that stops before this tag never gets here.
    mWriter.SaveVersionInfo(InfoObject.get());
    InfoObject.reset();
    NextHandler.reset();
}

void Vx76XML_DataTypeHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // Names already passed on skip the comparisons below. A name enters the set only after it has
    // failed them all, so a section name cannot land there and miss its handler.
    if (mPassedStarts.Contains(name))
        return passStart(name, a);
    if (is(name, QLatin1String("showfile_info"))) {
        InfoObject->ReadShowfileInfo(a);
    } else if (is(name, QLatin1String("settings"))) {
        InfoObject->ReadSettings(a);
    } else if (is(name, QLatin1String("stacks"))) {
        NextHandler = make<Vx76XML_StackHandler>(mWriter);
    } else if (is(name, QLatin1String("referenced_data"))) {
        NextHandler = make<Vx76XML_RefDataHandler>(mWriter);
    } else if (is(name, QLatin1String("profiles"))) {
        // The profile handler is given no writer, because what it reads goes to the debug log and
        // not into the show.
        NextHandler = make<Vx76XML_ProfileHandler>();
    } else if (is(name, QLatin1String("patch"))) {
        NextHandler = make<Vx76XML_DevicesHandler>(mWriter);
    } else {
        // Tags from deep inside a section come through here on their way down; once noted, a name
        // leaves at the check at the top.
        mPassedStarts.Add(name);
        passStart(name, a);
    }
}

void Vx76XML_DataTypeHandler::EndElement(const QString& name)
{
    // End tags keep a set of their own, filled only by names that failed the comparisons of this
    // method.
    if (mPassedEnds.Contains(name))
        return passEnd(name);
    if (is(name, QLatin1String("showfile_info")) || is(name, QLatin1String("settings")) || is(name, QLatin1String("stacks"))
        || is(name, QLatin1String("referenced_data")) || is(name, QLatin1String("profiles"))
        || is(name, QLatin1String("patch"))) {
        NextHandler.reset();
    } else {
        mPassedEnds.Add(name);
        passEnd(name);
    }
}

// ---- stacks and cues

void Vx76XML_StackHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("stack")))
        return passStart(name, a);
    StackObject = make<Vx76StackObject>();
    StackObject->Number = a.Value(QStringLiteral("num"));
    // Stack 0 is named Main and its labels in the file are not read. The pre-analysis applies the
    // same rule, so the stack carries the same name in both passes.
    if (StackObject->Number == QLatin1String("0")) {
        StackObject->Label1 = QStringLiteral("Main");
    } else {
        StackObject->Label1 = a.Value(QStringLiteral("label1"));
        StackObject->Label2 = a.Value(QStringLiteral("label2"));
        StackObject->Label3 = a.Value(QStringLiteral("label3"));
    }
    // The cue handler holds its own reference to the stack, from which each cue takes labels and
    // number at its end tag.
    NextHandler = make<Vx76XML_CueHandler>(mWriter, StackObject);
}

void Vx76XML_StackHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("stack")))
        return passEnd(name);
    // Nothing is written for the stack itself. Its labels and number reach the writer only through
    // its cues, so a stack without cues causes no save.
    StackObject.reset();
    NextHandler.reset();
}

// Going through a number and back gives equal values one spelling, so "1.50" and "1.5" come out as
// the same text. Cue numbers and link targets both pass through here and can therefore be compared
// as text.
QString Vx76XML_CueHandler::NormaliseCueNumber(const QString& text) { return fw::Str(fw::Val(text)); }

void Vx76XML_CueHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("cue")))
        return passStart(name, a);
    CueObject = make<Vx76CueObject>();
    const QString number = a.Value(QStringLiteral("num"));
    CueObject->Label = a.Value(QStringLiteral("label"));
    CueObject->CueNumber = NormaliseCueNumber(number);
    // A new sub handler for each cue means that no open note and no child handler is carried over
    // from the cue before.
    NextHandler = make<Vx76XML_CueSubHandler>(CueObject);
}

void Vx76XML_CueHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("cue")))
        return passEnd(name);
    // A cue inside a cue took the outer one's place and was saved at its own
    // end, so the outer end has no record left. In a stack that is imported
    // the outer cue would be missing from the show without a word: the import
    // fails instead. In a stack that is not imported nothing is lost.
    if (!CueObject) {
        if (StackObject && mWriter.ShouldImportStack(StackObject->Number))
            throw NilObjectException(QStringLiteral("Vx76XML_CueHandler.EndElement - cue ended without its record"));
        NextHandler.reset();
        return;
    }
    // The writer receives one cue at a time and no stack record, so the cue has to carry its
    // stack's labels and number itself.
    CueObject->StackLabel1 = StackObject->Label1;
    CueObject->StackLabel2 = StackObject->Label2;
    CueObject->StackLabel3 = StackObject->Label3;
    CueObject->StackNum = StackObject->Number;
    // Called for the cues of every stack; ShouldImportStack is asked above only when a record is
    // missing. The fixtures are in the cue by now, and this handler gives up its reference right
    // afterwards.
    mWriter.SaveCue(CueObject.get());
    CueObject.reset();
    NextHandler.reset();
}

void Vx76XML_CueSubHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // Tags inside cue_data pass through here before the fixture handlers see them, and without
    // this check each would run through fifteen comparisons. A name added to the list below is
    // caught here at any depth, so it must not be one the fixture handlers need, such as param or
    // time.
    if (mPassedStarts.Contains(name))
        return passStart(name, a);
    Vx76CueObject& cue = *CueObject;
    if (is(name, QLatin1String("cue_time"))) {
        cue.DownFadeTime = a.Value(QStringLiteral("down_fade"));
        cue.FadeTime = a.Value(QStringLiteral("fade"));
        cue.FadeDelay = a.Value(QStringLiteral("delay"));
        cue.DownFadeDelay = a.Value(QStringLiteral("down_delay"));
        cue.MaxTime = a.Value(QStringLiteral("max"));
    } else if (is(name, QLatin1String("out"))) {
        cue.OutTime = a.Value(QStringLiteral("time"));
    } else if (is(name, QLatin1String("effect"))) {
        cue.Effect = a.Value(QStringLiteral("num"));
    } else if (is(name, QLatin1String("force"))) {
        // The presence of the tag is the value: attributes and content are not looked at. The same
        // holds for mib and block.
        cue.Force = true;
    } else if (is(name, QLatin1String("link"))) {
        cue.LinkStack = a.Value(QStringLiteral("stack"));
        // Brought into the same form as CueNumber, so that a link can be matched to its target
        // cue.
        cue.LinkCueNumber = Vx76XML_CueHandler::NormaliseCueNumber(a.Value(QStringLiteral("cue")));
    } else if (is(name, QLatin1String("loop"))) {
        cue.LoopCount = a.Value(QStringLiteral("count"));
    } else if (is(name, QLatin1String("macro"))) {
        cue.Macro = a.Value(QStringLiteral("num"));
    } else if (is(name, QLatin1String("mib"))) {
        cue.MIB = true;
    } else if (is(name, QLatin1String("note"))) {
        // Starts the text afresh, so when a cue holds two notes the later one is kept.
        mText_Node.clear();
        mNode_Note = true;
    } else if (is(name, QLatin1String("snapshot"))) {
        cue.Snapshot = a.Value(QStringLiteral("num"));
    } else if (is(name, QLatin1String("trail"))) {
        cue.TrailTime = a.Value(QStringLiteral("time"));
    } else if (is(name, QLatin1String("wait"))) {
        cue.WaitTime = a.Value(QStringLiteral("time"));
    } else if (is(name, QLatin1String("cue_data"))) {
        // The handler shares this cue and appends to its FixtureArray, which is therefore full
        // when the cue ends and is saved.
        NextHandler = make<Vx76XML_CueDataHandler>(CueObject);
    } else if (is(name, QLatin1String("block"))) {
        cue.Block = true;
    } else if (!is(name, QLatin1String("filter"))) {
        mPassedStarts.Add(name);
        passStart(name, a);
    }
}

void Vx76XML_CueSubHandler::EndElement(const QString& name)
{
    if (mPassedEnds.Contains(name))
        return passEnd(name);
    if (is(name, QLatin1String("note"))) {
        mNode_Note = false;
        // Taken at the end tag, because the text of one note can arrive in several calls of
        // Characters.
        CueObject->Note = mText_Node;
    } else if (is(name, QLatin1String("cue_data"))) {
        NextHandler.reset();
    } else if (!(is(name, QLatin1String("cue_time")) || is(name, QLatin1String("out")) || is(name, QLatin1String("effect"))
                 || is(name, QLatin1String("force")) || is(name, QLatin1String("link")) || is(name, QLatin1String("loop"))
                 || is(name, QLatin1String("macro")) || is(name, QLatin1String("mib")) || is(name, QLatin1String("snapshot"))
                 || is(name, QLatin1String("trail")) || is(name, QLatin1String("wait")) || is(name, QLatin1String("block")))) {
        mPassedEnds.Add(name);
        passEnd(name);
    }
}

void Vx76XML_CueSubHandler::Characters(const QString& text)
{
    // Only text inside an open note is collected here; other text goes on along the chain.
    if (mNode_Note)
        mText_Node += text;
    else
        XMLChainHandler::Characters(text);
}

void Vx76XML_CueDataHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("fixture")))
        return passStart(name, a);
    FixtureObject = make<Vx76FixtureObject>();
    FixtureObject->Channel = a.Value(QStringLiteral("chan"));
    // Room for a moving light's usual values at once, instead of a block per doubling.
    FixtureObject->ParameterArray.reserve(8);
    // One fixture handler serves all fixtures of this cue_data section. Restart gives it the new
    // record and clears what the last fixture left, which saves building a handler for each of
    // them.
    if (mFixtureHandler)
        mFixtureHandler->Restart(FixtureObject);
    else
        mFixtureHandler = make<Vx76XML_FixtureHandler>(FixtureObject);
    NextHandler = mFixtureHandler;
}

void Vx76XML_CueDataHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("fixture")))
        return passEnd(name);
    // The move empties FixtureObject, and an end tag without an open record adds nothing.
    if (FixtureObject)
        CueObject->FixtureArray.push_back(std::move(FixtureObject));
    FixtureObject.reset();
    NextHandler.reset();
    // The kept handler still refers to the fixture just filed. It has already been taken out of
    // the chain, so no tag can reach it while it holds no record.
    if (mFixtureHandler)
        mFixtureHandler->Restart(nullptr);
}

// ---- fixtures and values

void Vx76XML_FixtureHandler::Restart(std::shared_ptr<Vx76FixtureObject> fixture)
{
    FixtureObject = std::move(fixture);
    ParameterObject.reset();
    NextHandler.reset();
    // The parameter handler is kept across fixtures as well, so it has to let go of the last value
    // too. It gets its next record at the next int or param tag.
    if (mParamHandler)
        mParamHandler->Restart(nullptr);
}

void Vx76XML_FixtureHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (is(name, QLatin1String("int"))) {
        ParameterObject = make<Vx76ParamObject>();
        // An int tag carries its value in val and has no parameter number. With val="50" the
        // record gets pVal "50" and IsIntensity true, while pNum stays empty; a param tag uses
        // pval and pnum instead.
        ParameterObject->IsIntensity = true;
        ParameterObject->pVal = a.Value(QStringLiteral("val"));
        ParameterObject->pLabel = a.Value(QStringLiteral("_label"));
    } else if (is(name, QLatin1String("param"))) {
        ParameterObject = make<Vx76ParamObject>();
        ParameterObject->pVal = a.Value(QStringLiteral("pval"));
        ParameterObject->pLabel = a.Value(QStringLiteral("_label"));
        ParameterObject->pNum = a.Value(QStringLiteral("pnum"));
    } else {
        // Must leave before the restart below. A tag such as time or track belongs to the value
        // already open, and a restart would clear the ParentNode it depends on.
        return passStart(name, a);
    }
    // As with fixtures, one handler is kept for all values of this fixture handler and only
    // pointed at the new record.
    if (mParamHandler)
        mParamHandler->Restart(ParameterObject);
    else
        mParamHandler = make<Vx76XML_ParamHandler>(ParameterObject);
    NextHandler = mParamHandler;
}

void Vx76XML_FixtureHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("int")) && !is(name, QLatin1String("param")))
        return passEnd(name);
    // Filed at the end tag, when references, times and tracking flags have been added. The order
    // in the array is the order of the end tags in the document.
    if (ParameterObject)
        FixtureObject->ParameterArray.push_back(std::move(ParameterObject));
    ParameterObject.reset();
    NextHandler.reset();
    if (mParamHandler)
        mParamHandler->Restart(nullptr);
}

void Vx76XML_ParamHandler::Restart(std::shared_ptr<Vx76ParamObject> param)
{
    ParamObject = std::move(param);
    // Has to be emptied with each new value. A "time" left over from the last one would send the
    // next value's own track tag to timeTracked instead of pTracked.
    ParentNode.clear();
    NextHandler.reset();
}

void Vx76XML_ParamHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    Vx76ParamObject& p = *ParamObject;
    if (is(name, QLatin1String("preset")) || is(name, QLatin1String("beam_palette"))
        || is(name, QLatin1String("color_palette"))) {
        // The tag name itself is the kind of reference. It keeps the spelling of the file, so
        // later comparisons have to ignore letter case. If a value holds several references, the
        // last one stays.
        p.refType = name;
        p.refNum = a.Value(QStringLiteral("num"));
        p.refLabel = a.Value(QStringLiteral("_label"));
    } else if (is(name, QLatin1String("dynamic"))) {
        // Remembered for a track tag that may follow inside this one and does not say itself what
        // it belongs to.
        ParentNode = name;
        p.dynamicType = a.Value(QStringLiteral("type"));
        p.dynamicSize = a.Value(QStringLiteral("size"));
        p.dynamicRate = a.Value(QStringLiteral("rate"));
        p.dynamicOrientation = a.Value(QStringLiteral("orientation"));
    } else if (is(name, QLatin1String("time"))) {
        ParentNode = name;
        p.timeDownFade = a.Value(QStringLiteral("down_fade"));
        p.timeDownFadeDelay = a.Value(QStringLiteral("down_delay"));
        p.timeFade = a.Value(QStringLiteral("fade"));
        p.timeFadeDelay = a.Value(QStringLiteral("delay"));
    } else if (is(name, QLatin1String("track"))) {
        // The place of the tag decides what is tracked. In param > time > track, time sets
        // ParentNode to "time" and track sets timeTracked; the end of time clears ParentNode, so a
        // track that follows directly under param sets pTracked.
        if (ParentNode.isEmpty())
            p.pTracked = true;
        else if (is(ParentNode, QLatin1String("dynamic")))
            p.dynamicTracked = true;
        else if (is(ParentNode, QLatin1String("time")))
            p.timeTracked = true;
    } else {
        passStart(name, a);
    }
}

void Vx76XML_ParamHandler::EndElement(const QString& name)
{
    // ParentNode holds one name and not a stack of names: the end of either tag clears it,
    // whichever of the two was noted last.
    if (is(name, QLatin1String("dynamic")) || is(name, QLatin1String("time")))
        ParentNode.clear();
    else if (!(is(name, QLatin1String("preset")) || is(name, QLatin1String("beam_palette"))
               || is(name, QLatin1String("color_palette")) || is(name, QLatin1String("track"))))
        passEnd(name);
}

// ---- patch

void Vx76XML_DevicesHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // dimmer_curves is recognised but gets no handler, so it leaves NextHandler as it is at its
    // start and at its end.
    if (is(name, QLatin1String("devices")))
        NextHandler = make<Vx76XML_DeviceHandler>(mWriter);
    else if (!is(name, QLatin1String("dimmer_curves")))
        passStart(name, a);
}

void Vx76XML_DevicesHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("devices")))
        NextHandler.reset();
    else if (!is(name, QLatin1String("dimmer_curves")))
        passEnd(name);
}

void Vx76XML_DeviceHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("device")))
        return passStart(name, a);
    DeviceObject = make<Vx76DeviceObject>();
    DeviceObject->ReadAttributes(a);
    // The record shared here still lacks addresses, locations and focus flags, which stand in
    // child tags and are added by the sub handler.
    NextHandler = make<Vx76XML_DeviceSubHandler>(DeviceObject);
}

void Vx76XML_DeviceHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("device")))
        return passEnd(name);
    // Saved at the end tag, because only then have the child tags completed the record.
    mWriter.SavePatch(DeviceObject.get());
    DeviceObject.reset();
    NextHandler.reset();
}

void Vx76XML_DeviceSubHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    Vx76DeviceObject& d = *DeviceObject;
    // Parts with content get handlers of their own because names repeat beneath them: position is
    // a text under meta but a set of coordinates under location_3d. location_2d has only
    // attributes and needs none.
    if (is(name, QLatin1String("control"))) {
        d.ControlAddress = a.Value(QStringLiteral("address"));
        d.ControlUniverse = a.Value(QStringLiteral("universe"));
        d.ControlHost = a.Value(QStringLiteral("_host"));
        NextHandler = make<Vx76XML_DeviceControlHandler>(DeviceObject);
    } else if (is(name, QLatin1String("dimmer"))) {
        d.DimmerAddress = a.Value(QStringLiteral("address"));
        d.DimmerUniverse = a.Value(QStringLiteral("universe"));
        d.DimmerHost = a.Value(QStringLiteral("_host"));
        NextHandler = make<Vx76XML_DeviceDimmerHandler>(DeviceObject);
    } else if (is(name, QLatin1String("location_2d"))) {
        d.Location2D_X = a.Value(QStringLiteral("x"));
        d.Location2D_Y = a.Value(QStringLiteral("y"));
    } else if (is(name, QLatin1String("location_3d"))) {
        NextHandler = make<Vx76XML_DeviceLocation3DHandler>(DeviceObject);
    } else if (is(name, QLatin1String("focus"))) {
        NextHandler = make<Vx76XML_DeviceFocusHandler>(DeviceObject);
    } else {
        passStart(name, a);
    }
}

void Vx76XML_DeviceSubHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("control")) || is(name, QLatin1String("dimmer")) || is(name, QLatin1String("location_3d"))
        || is(name, QLatin1String("focus")))
        NextHandler.reset();
    else if (!is(name, QLatin1String("location_2d")))
        passEnd(name);
}

void Vx76XML_DeviceFocusHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // The tags carry no value that is read. Their presence turns the flag on, and a device without
    // them keeps the false its record started with.
    if (is(name, QLatin1String("reverse_pan")))
        DeviceObject->ReversePan = true;
    else if (is(name, QLatin1String("reverse_tilt")))
        DeviceObject->ReverseTilt = true;
    else if (is(name, QLatin1String("swap_pan_tilt")))
        DeviceObject->SwapPanTilt = true;
    else
        passStart(name, a);
}

void Vx76XML_DeviceDimmerHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // intensity counts only while mIsDimmer is set. Otherwise it is passed on like an unknown tag,
    // and Preheat and Curve stay untouched.
    if (mIsDimmer && is(name, QLatin1String("intensity"))) {
        DeviceObject->Preheat = a.Value(QStringLiteral("preheat"));
        DeviceObject->Curve = a.Value(QStringLiteral("curve"));
    } else if (is(name, QLatin1String("meta"))) {
        // The meta texts are stored in the device itself and not per part, so when a device holds
        // more than one meta, a later note, position or tag replaces the earlier one.
        NextHandler = make<Vx76XML_DeviceMetaHandler>(DeviceObject);
    } else {
        passStart(name, a);
    }
}

void Vx76XML_DeviceDimmerHandler::EndElement(const QString& name)
{
    // The test on intensity mirrors the one in StartElement, so a tag passed on at its start is
    // passed on at its end too.
    if (is(name, QLatin1String("meta")))
        NextHandler.reset();
    else if (!(mIsDimmer && is(name, QLatin1String("intensity"))))
        passEnd(name);
}

void Vx76XML_DeviceMetaHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // Any tag ends the current run of text, so the next text replaces mCharacters instead of
    // extending it.
    mTextGoesOn = false;
    if (is(name, QLatin1String("note")))
        mNode_Note = true;
    else if (is(name, QLatin1String("position")))
        mNode_Position = true;
    else if (is(name, QLatin1String("tag")))
        mNode_Tag = true;
    else
        return passStart(name, a);
    // Reached only for the three text tags. Without it an empty note would take over the text of
    // the element before it, since the end tag stores whatever mCharacters holds.
    mCharacters.clear();
}

void Vx76XML_DeviceMetaHandler::EndElement(const QString& name)
{
    mTextGoesOn = false;
    if (is(name, QLatin1String("note"))) {
        DeviceObject->Note = mCharacters;
        mNode_Note = false;
    } else if (is(name, QLatin1String("position"))) {
        DeviceObject->Position = mCharacters;
        mNode_Position = false;
    } else if (is(name, QLatin1String("tag"))) {
        DeviceObject->Tag = mCharacters;
        mNode_Tag = false;
    } else {
        passEnd(name);
    }
}

// Each run of text replaces the one before; only the pieces of one run, cut
// by a chunk edge, are joined.
void Vx76XML_DeviceMetaHandler::Characters(const QString& text)
{
    if (!(mNode_Note || mNode_Position || mNode_Tag))
        return XMLChainHandler::Characters(text);
    // If a chunk edge cuts "Front truss" into "Front t" and "russ", the first call assigns, the
    // second appends and the whole text is kept. With a tag between the two pieces, only "russ"
    // would remain.
    if (mTextGoesOn)
        mCharacters += text;
    else
        mCharacters = text;
    mTextGoesOn = true;
}

void Vx76XML_DeviceLocation3DHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    Vx76DeviceObject& d = *DeviceObject;
    // Under location_3d a position holds coordinates in attributes, so no text is gathered here.
    if (is(name, QLatin1String("position"))) {
        d.Location3D_X = a.Value(QStringLiteral("x"));
        d.Location3D_Y = a.Value(QStringLiteral("y"));
        d.Location3D_Z = a.Value(QStringLiteral("z"));
    } else if (is(name, QLatin1String("orientation"))) {
        d.Location3D_Rotate = a.Value(QStringLiteral("rotate"));
        d.Location3D_Spin = a.Value(QStringLiteral("spin"));
        d.Location3D_Tilt = a.Value(QStringLiteral("tilt"));
    } else {
        passStart(name, a);
    }
}

void Vx76XML_DeviceLocation3DHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("position")) && !is(name, QLatin1String("orientation")))
        passEnd(name);
}

// ---- presets, palettes and groups

void Vx76XML_RefDataHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // The three lists share one handler, which tells their records apart by the name of each
    // record's tag. Groups are built differently and have their own.
    if (is(name, QLatin1String("beams")) || is(name, QLatin1String("colors")) || is(name, QLatin1String("presets")))
        NextHandler = make<Vx76XML_PresetPaletteHandler>(mWriter);
    else if (is(name, QLatin1String("groups")))
        NextHandler = make<Vx76XML_GroupHandler>(mWriter);
    else
        passStart(name, a);
}

void Vx76XML_RefDataHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("beams")) || is(name, QLatin1String("colors")) || is(name, QLatin1String("presets"))
        || is(name, QLatin1String("groups")))
        NextHandler.reset();
    else
        passEnd(name);
}

void Vx76XML_PresetPaletteHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // These names open a record only while none is open. Inside a record they can be references of
    // a value, as preset is under param, and then have to go down the chain to the parameter
    // handler.
    const bool recordName
        = is(name, QLatin1String("beam")) || is(name, QLatin1String("color")) || is(name, QLatin1String("preset"));
    if (recordName && !PresetPaletteObject) {
        PresetPaletteObject = make<Vx76PresetPaletteObject>();
        // Besides naming the record for the writer, this tells the fixture handler below which
        // attributes identify a fixture.
        PresetPaletteObject->PresetPaletteType = name;
        PresetPaletteObject->Number = a.Value(QStringLiteral("num"));
        PresetPaletteObject->Label1 = a.Value(QStringLiteral("label1"));
        PresetPaletteObject->Label2 = a.Value(QStringLiteral("label2"));
        PresetPaletteObject->Label3 = a.Value(QStringLiteral("label3"));
        NextHandler = make<Vx76XML_PrePalFixtureHandler>(PresetPaletteObject);
        mDepth = 0;
    } else if (is(name, QLatin1String("group"))) {
        // Groups belong to their own list; a stray one here is skipped.
    } else {
        // Counts the tags open inside the record, so that the end of a nested preset is not taken
        // for the record's own. For preset > fixture > param > preset the depth goes 1, 2, 3; the
        // inner end lowers it to 2 and is passed on, the ends of param and fixture lead to 0, and
        // the end tag met at 0 saves the record.
        if (PresetPaletteObject)
            ++mDepth;
        passStart(name, a);
    }
}

void Vx76XML_PresetPaletteHandler::EndElement(const QString& name)
{
    // The start of a group was not counted in mDepth, so its end has to leave before the count as
    // well. Otherwise the depth would reach 0 too soon and an inner end tag could save the record
    // early.
    if (is(name, QLatin1String("group"))) {
        NextHandler.reset();
        return;
    }
    // Above depth 0 the end tag belongs to something inside the record, even if it is named beam,
    // color or preset.
    if (PresetPaletteObject && mDepth > 0) {
        --mDepth;
        return passEnd(name);
    }
    if (is(name, QLatin1String("beam")))
        mWriter.SaveBeamPalette(PresetPaletteObject.get());
    else if (is(name, QLatin1String("color")))
        mWriter.SaveColorPalette(PresetPaletteObject.get());
    else if (is(name, QLatin1String("preset")))
        mWriter.SavePreset(PresetPaletteObject.get());
    else
        return passEnd(name);
    // Besides releasing the record, this lets the next beam, color or preset tag open a new one,
    // which StartElement refuses while one is set.
    PresetPaletteObject.reset();
    NextHandler.reset();
}

void Vx76XML_PrePalFixtureHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("fixture")))
        return passStart(name, a);
    // The kind of record decides what identifies a fixture: device_type for beam and color, chan
    // for preset. The other field stays empty.
    const QString& type = PresetPaletteObject->PresetPaletteType;
    if (is(type, QLatin1String("beam")) || is(type, QLatin1String("color"))) {
        FixtureObject = make<Vx76FixtureObject>();
        FixtureObject->TypeName = a.Value(QStringLiteral("_type"));
        FixtureObject->TypeNum = a.Value(QStringLiteral("device_type"));
    } else if (is(type, QLatin1String("preset"))) {
        FixtureObject = make<Vx76FixtureObject>();
        FixtureObject->TypeName = a.Value(QStringLiteral("_type"));
        FixtureObject->Channel = a.Value(QStringLiteral("chan"));
    } else {
        return;
    }
    // The same handler as under cue_data reads the values, so int and param mean the same in cues,
    // presets and palettes. Here each fixture gets a new one.
    NextHandler = make<Vx76XML_FixtureHandler>(FixtureObject);
}

void Vx76XML_PrePalFixtureHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("fixture")))
        return passEnd(name);
    if (FixtureObject)
        PresetPaletteObject->FixtureArray.push_back(std::move(FixtureObject));
    FixtureObject.reset();
    NextHandler.reset();
}

void Vx76XML_GroupHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("group")))
        return passStart(name, a);
    GroupObject = make<Vx76GroupObject>();
    GroupObject->Number = a.Value(QStringLiteral("num"));
    GroupObject->Label1 = a.Value(QStringLiteral("label1"));
    GroupObject->Label2 = a.Value(QStringLiteral("label2"));
    GroupObject->Label3 = a.Value(QStringLiteral("label3"));
    NextHandler = make<Vx76XML_GroupSubHandler>(GroupObject);
}

void Vx76XML_GroupHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("group")))
        return passEnd(name);
    if (GroupObject) {
        // Logged before the save, so the debug log shows the group even if the save throws.
        GroupObject->LogObject();
        mWriter.SaveGroup(GroupObject.get());
    }
    GroupObject.reset();
    NextHandler.reset();
}

void Vx76XML_GroupSubHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    Vx76GroupObject& g = *GroupObject;
    if (is(name, QLatin1String("channels"))) {
        // The first channels tag with a type sets the group's type and also its Mode. Once Mode is
        // set, by this or by a rules tag, a channels tag counts only inside an open rule and
        // describes that rule instead.
        if (g.Mode.isEmpty()) {
            g.channelsType = a.Value(QStringLiteral("type"));
            g.Mode = g.channelsType;
        } else if (auto* rules = dynamic_cast<Vx76XML_GroupRuleHandler*>(NextHandler.get()); rules && rules->RuleObject) {
            // This handler sees the channels tag before the rule handler does, so it writes into
            // the open rule itself. The cast gives null when NextHandler is empty or the part
            // handler, and the tag then changes no record.
            rules->RuleObject->channelsType = a.Value(QStringLiteral("type"));
            rules->RuleObject->channelsVerb = a.Value(QStringLiteral("verb"));
        }
        mNode_Text.clear();
    } else if (is(name, QLatin1String("stored"))) {
        mNode_Stored = true;
        mNode_Text.clear();
        // A type from a channels tag has precedence. A group with a bare stored tag becomes
        // "Stored", while a stored tag inside a typed channels tag leaves Mode at that type.
        if (g.channelsType.isEmpty())
            g.Mode = QStringLiteral("Stored");
    } else if (is(name, QLatin1String("rules"))) {
        // Set before the rules are read, so that a channels tag inside a rule finds Mode filled
        // and is taken as part of the rule.
        g.Mode = QStringLiteral("Rules");
        g.rulesOperator = a.Value(QStringLiteral("operator"));
        NextHandler = make<Vx76XML_GroupRuleHandler>(GroupObject);
    } else if (is(name, QLatin1String("arrangement"))) {
    } else if (is(name, QLatin1String("manual"))) {
        // arrangement is only a wrapper and its empty branch keeps it from being passed on; the
        // manual or automatic tag inside it sets the mode. manual needs a handler for its parts,
        // automatic has everything in attributes.
        g.arrangementMode = QStringLiteral("Manual");
        NextHandler = make<Vx76XML_GroupPartHandler>(GroupObject);
    } else if (is(name, QLatin1String("automatic"))) {
        g.arrangementMode = QStringLiteral("Automatic");
        g.automaticAllocation = a.Value(QStringLiteral("allocation"));
        g.automaticDirection = a.Value(QStringLiteral("direction"));
        g.automaticEach = a.Value(QStringLiteral("each"));
        g.automaticOrder = a.Value(QStringLiteral("order"));
        g.automaticTotal = a.Value(QStringLiteral("total"));
    } else {
        passStart(name, a);
    }
}

void Vx76XML_GroupSubHandler::EndElement(const QString& name)
{
    Vx76GroupObject& g = *GroupObject;
    if (is(name, QLatin1String("stored"))) {
        // Several stored texts of one group are one channel list.
        if (!g.StoredChannels.isEmpty() && !mNode_Text.isEmpty())
            g.StoredChannels += QLatin1Char(' ');
        // Two stored texts "1 2" and "5" give "1 2 5". An empty one adds neither text nor a blank.
        g.StoredChannels += mNode_Text;
        mNode_Stored = false;
    } else if (is(name, QLatin1String("rules")) || is(name, QLatin1String("manual"))) {
        NextHandler.reset();
    } else if (!is(name, QLatin1String("channels")) && !is(name, QLatin1String("arrangement"))) {
        passEnd(name);
    }
}

void Vx76XML_GroupSubHandler::Characters(const QString& text)
{
    // Text outside a stored tag is passed on, which is how the channel lists of group parts reach
    // the part handler.
    if (mNode_Stored)
        mNode_Text += text;
    else
        XMLChainHandler::Characters(text);
}

void Vx76XML_GroupPartHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("group_part")))
        return passStart(name, a);
    PartObject = make<Vx76GroupPartObject>();
    PartObject->Index = a.Value(QStringLiteral("index"));
    mNode_Text.clear();
}

void Vx76XML_GroupPartHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("group_part")))
        return passEnd(name);
    if (PartObject) {
        PartObject->Channels = mNode_Text;
        // Filed at the end tag, when the text between the tags, the part's channel list, is
        // complete.
        GroupObject->PartsArray.push_back(std::move(PartObject));
    }
    PartObject.reset();
}

void Vx76XML_GroupPartHandler::Characters(const QString& text)
{
    // PartObject doubles as the sign that a part is open. Text between parts, such as line breaks
    // and indentation, is dropped here.
    if (PartObject)
        mNode_Text += text;
}

void Vx76XML_GroupRuleHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (is(name, QLatin1String("rule"))) {
        Vx76XML_DefaultHandler::Log(QStringLiteral("Vx76XML_GroupRuleHandler:StartElement - ") + name);
        // While this record is set, the group's sub handler puts the type and verb of a channels
        // tag into it.
        RuleObject = make<Vx76GroupRuleObject>();
        RuleObject->Modifier = a.Value(QStringLiteral("modifier"));
    } else if (is(name, QLatin1String("status_filter"))) {
        Vx76XML_DefaultHandler::Log(QStringLiteral("Vx76XML_GroupRuleHandler:StartElement - ") + name);
        // A filter outside a rule has no record to go to and is only logged. Of several filters in
        // one rule the last one stays.
        if (!RuleObject)
            return;
        RuleObject->status_filterVerb = a.Value(QStringLiteral("verb"));
        RuleObject->status_filterType = a.Value(QStringLiteral("type"));
        RuleObject->status_filterData = a.Value(QStringLiteral("data"));
    } else {
        passStart(name, a);
    }
}

void Vx76XML_GroupRuleHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("rule"))) {
        Vx76XML_DefaultHandler::Log(QStringLiteral("Vx76XML_GroupRuleHandler:EndElement - ") + name);
        if (RuleObject) {
            // The pointer is copied and not moved, because the next line still logs the record
            // through it.
            GroupObject->RulesArray.push_back(RuleObject);
            RuleObject->LogObject();
        }
        RuleObject.reset();
        NextHandler.reset();
    } else if (is(name, QLatin1String("status_filter"))) {
        Vx76XML_DefaultHandler::Log(QStringLiteral("Vx76XML_GroupRuleHandler:EndElement - ") + name);
    } else {
        passEnd(name);
    }
}

// ---- profiles

void Vx76XML_ProfileHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("profile")))
        return passStart(name, a);
    ProfileObject = make<Vx76ProfileObject>();
    ProfileObject->Manufacturer = a.Value(QStringLiteral("manufacturer"));
    ProfileObject->DeviceType = a.Value(QStringLiteral("device_type"));
    ProfileObject->Name = a.Value(QStringLiteral("name"));
    ProfileObject->Option = a.Value(QStringLiteral("option"));
    ProfileObject->ShortName = a.Value(QStringLiteral("short_name"));
    ProfileObject->FullName = a.Value(QStringLiteral("_full_name"));
    ProfileObject->FocusType = a.Value(QStringLiteral("focus_type"));
    ProfileObject->DMXAddressCount = a.Value(QStringLiteral("dmx_address_count"));
    // Shares the profile, so the parameters are in its ParameterArray before the end tag logs it.
    NextHandler = make<Vx76XML_ProfileParamHandler>(ProfileObject);
}

void Vx76XML_ProfileHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("profile")))
        return passEnd(name);
    // The way of a profile ends here: it is logged if there is one, handed to no writer and then
    // released.
    if (ProfileObject)
        ProfileObject->LogObject();
    ProfileObject.reset();
    NextHandler.reset();
}

void Vx76XML_ProfileParamHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // This is the last level of a profile, so other names are dropped instead of being passed on.
    if (!is(name, QLatin1String("param")))
        return;
    ParamObject = make<Vx76ProfileParamObject>();
    ParamObject->pNum = a.Value(QStringLiteral("pnum"));
    ParamObject->pSize = a.Value(QStringLiteral("size"));
    ParamObject->pLabel = a.Value(QStringLiteral("_label"));
    ParamObject->pHomeVal = a.Value(QStringLiteral("home_value"));
    ParamObject->pDMXOffset = a.Value(QStringLiteral("dmx_offset"));
}

void Vx76XML_ProfileParamHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("param")))
        return;
    // Appended in document order. An end tag without an open parameter adds nothing.
    if (ParamObject)
        ProfileObject->ParameterArray.push_back(std::move(ParamObject));
    ParamObject.reset();
}
