#include "imports/ma3/MA3XML_PresetDataHandler.h"

#include "imports/ma3/MA3ParseContext.h"
#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

void MA3XML_PresetDataHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.StartElement=" + name);
    if (!fw::TextEquals(name, "PresetData")) {
        passStart(name, attributes);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.StartElement - PresetData");
    if (mParse && mParse->path.IsElementOpen("DependencyExport"))
        NextHandler.reset();
    else
        NextHandler = std::make_shared<MA3XML_PhaserHandler>(PresetObject);
}

void MA3XML_PresetDataHandler::EndElement(const QString& name)
{
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.EndElement=" + name);
    if (!fw::TextEquals(name, "PresetData")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PresetDataHandler.EndElement - PresetData");
    NextHandler.reset();
}

void MA3XML_PhaserHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!fw::TextEquals(name, "Phaser")) {
        passStart(name, a);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PhaserHandler.StartElement - " + name);
    PhaserObject = std::make_shared<CMA3Phaser>();
    PhaserObject->Attribute = a.Value("Attribute");
    PhaserObject->ID = a.Value("ID");
    PhaserObject->IDType = a.Value("IDType");
    PhaserObject->Selective = a.Value("Selective");
    NextHandler = std::make_shared<MA3XML_StepHandler>(PhaserObject);
}

void MA3XML_PhaserHandler::EndElement(const QString& name)
{
    if (!fw::TextEquals(name, "Phaser")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PhaserHandler.EndElement - " + name);
    if (!PresetObject)
        throw NilObjectException(QStringLiteral("MA3XML_PhaserHandler.EndElement"));
    if (PhaserObject)
        PresetObject->Phasers.push_back(PhaserObject);
    PhaserObject.reset();
    NextHandler.reset();
}

void MA3XML_StepHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!fw::TextEquals(name, "Step")) {
        passStart(name, a);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_StepHandler.StartElement - " + name);
    StepObject = std::make_shared<CMA3Step>();
    StepObject->Absolute = a.Value("Absolute");
    StepObject->AbsolutePhys = a.Value("AbsolutePhys");
    StepObject->FunctionParameter = a.Value("Function");
}

void MA3XML_StepHandler::EndElement(const QString& name)
{
    if (!fw::TextEquals(name, "Step")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_StepHandler.EndElement - " + name);
    if (StepObject && PhaserObject)
        PhaserObject->Steps.push_back(StepObject);
    StepObject.reset();
    NextHandler.reset();
}
