/*
 * Decides for each "PresetData" element whether its phasers are collected, by putting a phaser
 * handler in place or leaving none. Elements with other names go down to that handler, and the end
 * of "PresetData" removes it.
 */
#include "imports/ma3/MA3XML_PresetDataHandler.h"

#include "imports/ma3/MA3ParseContext.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/ma3/MA3XML_PhaserHandler.h"
#include "platform/text/FwText.h"

void MA3XML_PresetDataHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.StartElement=", name);
    if (!modMA3Import::NameIs(name, "PresetData")) {
        passStart(name, attributes);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.StartElement - PresetData");
    // The path lists the open elements, so this finds a "DependencyExport" at any level above.
    // Without parse state the check is skipped and the phasers are collected.
    if (mParse && mParse->path.IsElementOpen("DependencyExport"))
        NextHandler.reset();
    else
        NextHandler = std::make_shared<MA3XML_PhaserHandler>(PresetObject);
}

void MA3XML_PresetDataHandler::EndElement(const QString& name)
{
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.EndElement=", name);
    if (!modMA3Import::NameIs(name, "PresetData")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.EndElement - PresetData");
    NextHandler.reset();
}
