/*
 * Builds the pre-analysis result from the start and end tags of a document. Each handler deals
 * with the names of its own level and passes others on; a section's start tag puts a handler
 * beneath it and its end tag drops that handler again. The root shares one info record with the
 * section handler, which adds to it. Stacks and device types go into the common result at their
 * end tags, the file information only at the closing vx76 tag.
 */
#include "imports/vx76/stream/Vx76XML_AnalysisHandlers.h"

#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "imports/vx76/stream/Vx76XML_Handlers.h"
#include "platform/runtime/OrvException.h"

namespace {

// Element names are compared whole, ignoring letter case; they arrive as the file writes them.
bool is(const QString& name, QLatin1String literal) { return name.compare(literal, Qt::CaseInsensitive) == 0; }

} // namespace

void Vx76XML_AnalysisDefaultHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("vx76"))) {
        if (NextHandler)
            NextHandler->StartElement(name, a);
        return;
    }
    const auto log = &Vx76XML_DefaultHandler::Log;
    log(QStringLiteral("Vx76XML_DefaultHandler:StartElement - vx76"));
    InfoObject = std::make_shared<Vx76InfoObject>();
    InfoObject->vx76Version = a.Value(QStringLiteral("version"));
    InfoObject->vx76Build = a.Value(QStringLiteral("build"));
    InfoObject->vx76Format = a.Value(QStringLiteral("format"));
    InfoObject->vx76ControlType = a.Value(QStringLiteral("control_type"));
    log(QStringLiteral("Vx76 Version: ") + InfoObject->vx76Version);
    log(QStringLiteral("Vx76 Build: ") + InfoObject->vx76Build);
    log(QStringLiteral("Vx76 Format: ") + InfoObject->vx76Format);
    log(QStringLiteral("Vx76 Control Type: ") + InfoObject->vx76ControlType);
    // A second vx76 element would otherwise add its stacks to those of the first.
    mResult.AnalysisStacks.clear();
    NextHandler = std::make_shared<Vx76XML_AnalysisDataTypeHandler>(mResult, InfoObject);
}

void Vx76XML_AnalysisDefaultHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("vx76"))) {
        if (NextHandler)
            NextHandler->EndElement(name);
        return;
    }
    Vx76XML_DefaultHandler::Log(QStringLiteral("Vx76XML_DefaultHandler:EndElement - vx76"));
    if (InfoObject) {
        InfoObject->LogObject();
        // Stored only at the closing tag, so a document cut off before it delivers no file
        // information from this element.
        mResult.FileInfo = InfoObject;
    }
    InfoObject.reset();
    NextHandler.reset();
}

void Vx76XML_AnalysisDataTypeHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    // referenced_data and profiles are recognised below but get no handler, as the analysis takes
    // nothing from them.
    if (is(name, QLatin1String("showfile_info"))) {
        InfoObject->ReadShowfileInfo(a);
    } else if (is(name, QLatin1String("settings"))) {
        InfoObject->ReadSettings(a);
    } else if (is(name, QLatin1String("stacks"))) {
        NextHandler = std::make_shared<Vx76XML_AnalysisStackHandler>(mResult);
    } else if (is(name, QLatin1String("patch"))) {
        NextHandler = std::make_shared<Vx76XML_AnalysisDevicesHandler>(mResult);
    } else if (!is(name, QLatin1String("referenced_data")) && !is(name, QLatin1String("profiles"))) {
        passStart(name, a);
    }
}

void Vx76XML_AnalysisDataTypeHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("showfile_info")) || is(name, QLatin1String("settings")) || is(name, QLatin1String("stacks"))
        || is(name, QLatin1String("referenced_data")) || is(name, QLatin1String("profiles")) || is(name, QLatin1String("patch")))
        NextHandler.reset();
    else
        passEnd(name);
}

void Vx76XML_AnalysisStackHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (is(name, QLatin1String("stack"))) {
        StackObject = std::make_unique<Vx76AnalysisStackObject>();
        StackObject->Number = a.Value(QStringLiteral("num"));
        // Stack 0 is named Main whatever labels the file gives it. The text is compared exactly,
        // so a num of "00" keeps the file's labels.
        if (StackObject->Number == QLatin1String("0")) {
            StackObject->Label1 = QStringLiteral("Main");
        } else {
            StackObject->Label1 = a.Value(QStringLiteral("label1"));
            StackObject->Label2 = a.Value(QStringLiteral("label2"));
            StackObject->Label3 = a.Value(QStringLiteral("label3"));
        }
    } else if (is(name, QLatin1String("cue"))) {
        // A cue outside any stack has no record to count in: the analysis fails on it.
        if (!StackObject)
            throw NilObjectException(QStringLiteral("Vx76XML_AnalysisStackHandler.StartElement - cue outside a stack"));
        // Counts start tags: a stack with three cue elements ends at 3, and a cue nested in
        // another counts as well.
        ++StackObject->CueCount;
    } else {
        passStart(name, a);
    }
}

void Vx76XML_AnalysisStackHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("stack")))
        return passEnd(name);
    // The list gets a copy, taken at the end tag because CueCount is complete only then.
    if (StackObject)
        mResult.AnalysisStacks.push_back(*StackObject);
    StackObject.reset();
    NextHandler.reset();
}

void Vx76XML_AnalysisDevicesHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (is(name, QLatin1String("devices")))
        NextHandler = std::make_shared<Vx76XML_AnalysisDeviceHandler>(mResult);
    else if (!is(name, QLatin1String("dimmer_curves")))
        passStart(name, a);
}

void Vx76XML_AnalysisDevicesHandler::EndElement(const QString& name)
{
    if (is(name, QLatin1String("devices")))
        NextHandler.reset();
    else if (!is(name, QLatin1String("dimmer_curves")))
        passEnd(name);
}

void Vx76XML_AnalysisDeviceHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!is(name, QLatin1String("device")))
        return passStart(name, a);
    DeviceObject = std::make_unique<Vx76DeviceObject>();
    DeviceObject->ReadAttributes(a);
    // Nothing beneath a device is read here, since the record is filled from the attributes of the
    // start tag alone.
    NextHandler.reset();
}

void Vx76XML_AnalysisDeviceHandler::EndElement(const QString& name)
{
    if (!is(name, QLatin1String("device")))
        return passEnd(name);
    // The record is destroyed by the next statement, so the result has to take what it needs
    // during this call.
    mResult.SetChannelDeviceType(DeviceObject.get());
    DeviceObject.reset();
    NextHandler.reset();
}
