/*
 * Finds out what an export file holds without importing it. The default handler waits for "GMA3",
 * stores the data version and forwards what follows to a new data type handler, which classifies
 * the first element it gets. Both write into one shared info record, which outlives them and
 * carries the result. Its FileName has to be filled before the parse, because a stage without a
 * name takes its name from there.
 */
#include "imports/ma3/MA3XML_AnalysisHandlers.h"

#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"

namespace {

bool isOneOf3(const QString& name)
{
    return modMA3Import::NameIs(name, "Sequence") || modMA3Import::NameIs(name, "Stage") || modMA3Import::NameIs(name, "Preset");
}

} // namespace

void MA3XML_AnalysisDataTypeHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    // A filled FirstNodeDataType doubles as the mark that the first element was seen. With
    // "Sequence" holding "Cue", the sequence fills it and the cue returns here. As the mark sits
    // in the shared record, a handler installed for a second "GMA3" also leaves the first result
    // alone.
    if (!mInfoObject || !mInfoObject->FirstNodeDataType.isEmpty())
        return;
    CMA3XMLAnalysisInfo& info = *mInfoObject;
    if (modMA3Import::NameIs(name, "Sequence") || modMA3Import::NameIs(name, "Preset")) {
        modMA3Import::Log("MA3XML_AnalysisDataTypeHandler.StartElement - ", name);
        info.FirstNodeDataType = modMA3Import::NameIs(name, "Sequence") ? QStringLiteral("Sequence") : QStringLiteral("Preset");
        info.FirstNodeDataName = attributes.Value("Name");
        info.FirstNodeDataGUID = attributes.Value("Guid");
        info.FirstNodeDataNumber = attributes.Value("Number");
        info.ImportSupported = true;
    } else if (modMA3Import::NameIs(name, "Stage")) {
        modMA3Import::Log("MA3XML_AnalysisDataTypeHandler.StartElement - ", name);
        info.FirstNodeDataType = QStringLiteral("Stage");
        info.FirstNodeDataName = attributes.Value("Name");
        // The file name is only a fallback: a "Name" attribute wins, and if the file name does not
        // match either, the name stays empty. The number it yields is not used.
        if (info.FirstNodeDataName.isEmpty()) {
            QString number, stageName;
            if (MA3_XML::IsStageFile(info.FileName, number, stageName))
                info.FirstNodeDataName = stageName;
        }
        info.ImportSupported = true;
    } else {
        modMA3Import::Log("MA3XML_AnalysisDataTypeHandler.StartElement - Unhandled Node - ", name);
        // An unknown kind is recorded too, which settles the result: a "Sequence" nested in it can
        // no longer turn ImportSupported to true.
        info.FirstNodeDataType = name;
        info.ImportSupported = false;
    }
}

void MA3XML_AnalysisDataTypeHandler::EndElement(const QString& name)
{
    if (isOneOf3(name))
        modMA3Import::Log("MA3XML_AnalysisDataTypeHandler.EndElement - ", name);
}

void MA3XML_AnalysisDataTypeHandler::Characters(const QString& text)
{
    if (NextHandler)
        NextHandler->Characters(text);
}

void MA3XML_AnalysisDefaultHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    if (modMA3Import::NameIs(name, "GMA3")) {
        modMA3Import::Log("MA3XML_AnalysisDefaultHandler.StartElement - ", name);
        const QString version = attributes.Value("DataVersion");
        modMA3Import::Log("grandMA3 DataVersion: " + version);
        if (mInfoObject) {
            mInfoObject->IsMA3Data = true;
            mInfoObject->DataVersion = version;
            mInfoObject->DataVersionAsInteger = MA3_XML::DataVersionToInteger(version);
            modMA3Import::Log("grandMA3 DataVersion (Integer): " + QString::number(mInfoObject->DataVersionAsInteger));
        }
        // The "GMA3" start itself is not forwarded, so the first start the new handler gets is the
        // element after it.
        NextHandler = std::make_shared<MA3XML_AnalysisDataTypeHandler>(mInfoObject);
        return;
    }
    if (NextHandler)
        NextHandler->StartElement(name, attributes);
}

void MA3XML_AnalysisDefaultHandler::EndElement(const QString& name)
{
    if (modMA3Import::NameIs(name, "GMA3")) {
        modMA3Import::Log("MA3XML_AnalysisDefaultHandler.EndElement - ", name);
        // Without a next handler, elements that follow the closing tag are ignored until another
        // "GMA3" starts.
        NextHandler.reset();
        return;
    }
    if (NextHandler)
        NextHandler->EndElement(name);
}

void MA3XML_AnalysisDefaultHandler::Characters(const QString& text)
{
    if (NextHandler)
        NextHandler->Characters(text);
}
