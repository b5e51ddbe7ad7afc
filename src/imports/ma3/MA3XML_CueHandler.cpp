/*
 * Turns the "Cue" elements of a sequence into cue records. A start fills a record from the
 * attributes and chains a cue part handler that shares it; other elements are passed on, so the
 * parts collect in the open cue. The end appends the cue to the sequence and drops the part
 * handler.
 */
#include "imports/ma3/MA3XML_CueHandler.h"

#include "imports/ma3/MA3XML_CuePartHandler.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

using modMA3Import::TextToBoolean;

void MA3XML_CueHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!modMA3Import::NameIs(name, "Cue")) {
        passStart(name, a);
        return;
    }
    // An open CueObject means this start is nested. For two starts followed by two ends the
    // counter goes 0, 1, 0, and only the last end stores the one cue.
    if (CueObject) {
        ++mNestedOpen;
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_CueHandler.StartElement - Cue");
    CueObject = std::make_shared<CMA3Cue>();
    CMA3Cue& c = *CueObject;
    c.AllowDuplicates = a.Value("AllowDuplicates");
    c.Assert = TextToBoolean(a.Value("Assert"));
    c.Lock = TextToBoolean(a.Value("Lock"));
    c.MIBPreference = a.Value("MIBPreference");
    c.Name = a.Value("Name");
    c.Number = a.Value("No").trimmed();
    c.Release = TextToBoolean(a.Value("Release"));
    c.TrigTime = a.Value("TrigTime");
    c.TrigType = a.Value("TrigType");
    NextHandler = std::make_shared<MA3XML_CuePartHandler>(CueObject);
}

void MA3XML_CueHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Cue")) {
        passEnd(name);
        return;
    }
    if (mNestedOpen > 0) {
        --mNestedOpen;
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_CueHandler.EndElement - Cue");
    // Tested before the cue, so a missing sequence raises even when no cue is open.
    if (!SequenceObject)
        throw NilObjectException(QStringLiteral("MA3XML_CueHandler.EndElement"));
    // A nested "Cue" has already ended the open one: no empty entry is added.
    if (CueObject)
        SequenceObject->Cues.push_back(CueObject);
    // An empty CueObject is what lets the next "Cue" start count as a new cue and not as a nested
    // one.
    CueObject.reset();
    NextHandler.reset();
}
