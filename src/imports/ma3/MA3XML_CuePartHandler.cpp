/*
 * Turns the "Part" elements of a cue into part records. The attributes are walked once by
 * position: a name in the table goes to its setter, a name containing "Preset" is taken apart into
 * a number and a fade or delay time, and the rest is at most logged. The end of the element
 * appends the part to the cue shared with the cue handler, so parts are in place before that cue
 * itself ends.
 */
#include "imports/ma3/MA3XML_CuePartHandler.h"

#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modIntrospection.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

namespace {

using Setter = void (*)(CMA3CuePart&, const QString&);

// Ties an attribute name to the function that stores its text in a part. The setters in the table
// capture nothing, which is what allows them to be plain function pointers. A new plain attribute
// needs only a new table row.
struct PartAttribute {
    QLatin1String name;
    Setter set;
};

// In the order the names are compared.
const PartAttribute kPartAttributes[] = {
    {QLatin1String("Cmd"), [](CMA3CuePart& p, const QString& v) { p.Cmd = v; }},
    {QLatin1String("CmdDelay"), [](CMA3CuePart& p, const QString& v) { p.CmdDelay = v; }},
    {QLatin1String("CueInDelay"), [](CMA3CuePart& p, const QString& v) { p.CueInDelay = v; }},
    {QLatin1String("CueInFade"), [](CMA3CuePart& p, const QString& v) { p.CueInFade = v; }},
    {QLatin1String("CueOutDelay"), [](CMA3CuePart& p, const QString& v) { p.CueOutDelay = v; }},
    {QLatin1String("CueOutFade"), [](CMA3CuePart& p, const QString& v) { p.CueOutFade = v; }},
    {QLatin1String("Guid"), [](CMA3CuePart& p, const QString& v) { p.GUID = v; }},
    {QLatin1String("MAgic"), [](CMA3CuePart& p, const QString& v) { p.MAgic = modMA3Import::TextToBoolean(v); }},
    {QLatin1String("MIBMode"), [](CMA3CuePart& p, const QString& v) { p.MIBMode = v; }},
    {QLatin1String("Mode"), [](CMA3CuePart& p, const QString& v) { p.Mode = v; }},
    {QLatin1String("Morph"), [](CMA3CuePart& p, const QString& v) { p.Morph = v; }},
    {QLatin1String("Name"), [](CMA3CuePart& p, const QString& v) { p.Name = v; }},
    {QLatin1String("Part"), [](CMA3CuePart& p, const QString& v) { p.Part = v; }},
    {QLatin1String("SnapDelay"), [](CMA3CuePart& p, const QString& v) { p.SnapDelay = v; }},
    {QLatin1String("Sync"), [](CMA3CuePart& p, const QString& v) { p.Sync = v; }},
    {QLatin1String("TrackingDistance"), [](CMA3CuePart& p, const QString& v) { p.TrackingDistance = v; }},
    {QLatin1String("Transition"), [](CMA3CuePart& p, const QString& v) { p.Transition = v; }},
};

// Ignores case and cuts only the first match, so "Preset4Fade" without "Preset" gives "4Fade". A
// text that lacks the word comes back unchanged. The text is taken by value, so the caller's key
// stays whole for the later tests.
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
    if (!modMA3Import::NameIs(name, "Part")) {
        passStart(name, a);
        return;
    }
    // Nested starts are only counted, so that their ends can be told from the end of the open
    // part; their attributes are not read.
    if (PartObject) {
        ++mNestedOpen;
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_CuePartHandler.StartElement - Part");
    PartObject = std::make_shared<CMA3CuePart>();
    CMA3CuePart& part = *PartObject;
    // Every part of every cue passes here: names are compared in place, and a text is
    // made only of what is kept or logged.
    for (int i = 0; i < a.Count(); ++i) {
        const QStringView keyView = a.NameViewAt(i);
        const PartAttribute* taken = nullptr;
        for (const PartAttribute& attribute : kPartAttributes) {
            // The whole name has to match, so "CmdDelay" is not taken by the "Cmd" row that stands
            // before it. Comparing the sizes first rules out most rows without looking at the
            // letters.
            if (keyView.size() == attribute.name.size() && keyView.compare(attribute.name, Qt::CaseInsensitive) == 0) {
                taken = &attribute;
                break;
            }
        }
        if (taken) {
            taken->set(part, a.ValueAt(i));
            continue;
        }
        if (!keyView.contains(QLatin1String("Preset"), Qt::CaseInsensitive)) {
            // Asked before the message is put together, so that no texts are built for a log that
            // is switched off.
            if (modMA3Import::HandlerLogging())
                MA3XML_DefaultHandler::Log("Unhandled Attribute Index:" + QString::number(i) + " Key:" + keyView.toString()
                                           + " Value:" + a.ValueAt(i));
            continue;
        }
        const QString key = keyView.toString();
        const QString value = a.ValueAt(i);
        // What is left after both words are cut is the preset number: "Preset4Fade" becomes
        // "4Fade", then "4", and SetPresetFade gets 4. If the remainder is not a whole number,
        // toLongLong gives 0, so a plain "PresetFade" is passed on as number 0.
        const QString rest = removeFirst(key, "Preset");
        // "Delay" is tested first, so a name holding both words counts as a delay. A preset name
        // with neither word is dropped without a log line.
        if (key.contains(QLatin1String("Delay"), Qt::CaseInsensitive))
            part.SetPresetDelay(removeFirst(rest, "Delay").toLongLong(), value);
        else if (key.contains(QLatin1String("Fade"), Qt::CaseInsensitive))
            part.SetPresetFade(removeFirst(rest, "Fade").toLongLong(), value);
    }
}

void MA3XML_CuePartHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Part")) {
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
    // An end without an open part adds nothing. The dump comes after the attributes were read, so
    // it shows the filled record.
    if (PartObject) {
        CueObject->Parts.push_back(PartObject);
        modIntrospection::LogClassProperties(PartObject.get());
    }
    // Has to be emptied here, or the next "Part" of the cue would be taken for a nested one and
    // lost.
    PartObject.reset();
    NextHandler.reset();
}
