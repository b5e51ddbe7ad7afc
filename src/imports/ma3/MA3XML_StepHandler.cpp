/*
 * Reads each "Step" into a record at its start and appends it to the current phaser at its end.
 * The phaser handler keeps one such handler and points it at the next phaser through Restart.
 */
#include "imports/ma3/MA3XML_StepHandler.h"

#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"

// Also drops a step left open, which would otherwise end up in the new phaser.
void MA3XML_StepHandler::Restart(std::shared_ptr<CMA3Phaser> phaser)
{
    PhaserObject = std::move(phaser);
    StepObject.reset();
    NextHandler.reset();
}

void MA3XML_StepHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!modMA3Import::NameIs(name, "Step")) {
        passStart(name, a);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_StepHandler.StartElement - ", name);
    StepObject = std::make_shared<CMA3Step>();
    StepObject->Absolute = a.Value("Absolute");
    StepObject->AbsolutePhys = a.Value("AbsolutePhys");
    StepObject->FunctionParameter = a.Value("Function");
}

void MA3XML_StepHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Step")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_StepHandler.EndElement - ", name);
    // The move empties StepObject, so a second end appends nothing; without a phaser the step is
    // dropped silently.
    if (StepObject && PhaserObject)
        PhaserObject->Steps.push_back(std::move(StepObject));
    StepObject.reset();
    NextHandler.reset();
}
