#include "imports/ma3/MA3XML_CuePartHandler.h"

#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modIntrospection.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

namespace {

using Setter = void (*)(CMA3CuePart&, const QString&);

struct PartAttribute {
    const char* name;
    Setter set;
};

// In the order the names are compared.
const PartAttribute kPartAttributes[] = {
    {"Cmd", [](CMA3CuePart& p, const QString& v) { p.Cmd = v; }},
    {"CmdDelay", [](CMA3CuePart& p, const QString& v) { p.CmdDelay = v; }},
    {"CueInDelay", [](CMA3CuePart& p, const QString& v) { p.CueInDelay = v; }},
    {"CueInFade", [](CMA3CuePart& p, const QString& v) { p.CueInFade = v; }},
    {"CueOutDelay", [](CMA3CuePart& p, const QString& v) { p.CueOutDelay = v; }},
    {"CueOutFade", [](CMA3CuePart& p, const QString& v) { p.CueOutFade = v; }},
    {"Guid", [](CMA3CuePart& p, const QString& v) { p.GUID = v; }},
    {"MAgic", [](CMA3CuePart& p, const QString& v) { p.MAgic = modMA3Import::TextToBoolean(v); }},
    {"MIBMode", [](CMA3CuePart& p, const QString& v) { p.MIBMode = v; }},
    {"Mode", [](CMA3CuePart& p, const QString& v) { p.Mode = v; }},
    {"Morph", [](CMA3CuePart& p, const QString& v) { p.Morph = v; }},
    {"Name", [](CMA3CuePart& p, const QString& v) { p.Name = v; }},
    {"Part", [](CMA3CuePart& p, const QString& v) { p.Part = v; }},
    {"SnapDelay", [](CMA3CuePart& p, const QString& v) { p.SnapDelay = v; }},
    {"Sync", [](CMA3CuePart& p, const QString& v) { p.Sync = v; }},
    {"TrackingDistance", [](CMA3CuePart& p, const QString& v) { p.TrackingDistance = v; }},
    {"Transition", [](CMA3CuePart& p, const QString& v) { p.Transition = v; }},
};

QString removeFirst(QString text, const QString& find)
{
    const qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, find.size());
    return text;
}

} // namespace

void MA3XML_CuePartHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!fw::TextEquals(name, "Part")) {
        passStart(name, a);
        return;
    }
    if (PartObject) {
        ++mNestedOpen;
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_CuePartHandler.StartElement - Part");
    PartObject = std::make_shared<CMA3CuePart>();
    CMA3CuePart& part = *PartObject;
    for (int i = 0; i < a.Count(); ++i) {
        const QString key = a.NameAt(i);
        const QString value = a.ValueAt(i);
        bool taken = false;
        for (const PartAttribute& attribute : kPartAttributes) {
            if (fw::TextEquals(key, QLatin1String(attribute.name))) {
                attribute.set(part, value);
                taken = true;
                break;
            }
        }
        if (taken)
            continue;
        if (!key.contains(QLatin1String("Preset"), Qt::CaseInsensitive)) {
            MA3XML_DefaultHandler::Log("Unhandled Attribute Index:" + QString::number(i) + " Key:" + key + " Value:" + value);
            continue;
        }
        const QString rest = removeFirst(key, "Preset");
        if (key.contains(QLatin1String("Delay"), Qt::CaseInsensitive))
            part.SetPresetDelay(removeFirst(rest, "Delay").toLongLong(), value);
        else if (key.contains(QLatin1String("Fade"), Qt::CaseInsensitive))
            part.SetPresetFade(removeFirst(rest, "Fade").toLongLong(), value);
    }
}

void MA3XML_CuePartHandler::EndElement(const QString& name)
{
    if (!fw::TextEquals(name, "Part")) {
        passEnd(name);
        return;
    }
    if (mNestedOpen > 0) {
        --mNestedOpen;
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_CuePartHandler.EndElement - Part");
    if (!CueObject)
        throw NilObjectException(QStringLiteral("MA3XML_CuePartHandler.EndElement"));
    if (PartObject) {
        CueObject->Parts.push_back(PartObject);
        modIntrospection::LogClassProperties(PartObject.get());
    }
    PartObject.reset();
    NextHandler.reset();
}
