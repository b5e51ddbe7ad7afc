/*
 * Builds a phaser record from each "Phaser" start, lets a step handler fill its steps, and appends
 * it to the preset at the element's end. The step handler is reused from one phaser to the next
 * where possible.
 */
#include "imports/ma3/MA3XML_PhaserHandler.h"

#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/runtime/OrvException.h"

void MA3XML_PhaserHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!modMA3Import::NameIs(name, "Phaser")) {
        passStart(name, a);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PhaserHandler.StartElement - ", name);
    PhaserObject = std::make_shared<CMA3Phaser>();
    PhaserObject->Attribute = a.Value("Attribute");
    PhaserObject->ID = a.Value("ID");
    PhaserObject->IDType = a.Value("IDType");
    PhaserObject->Selective = a.Value("Selective");
    // The end of a phaser resets NextHandler, which leaves the spare as the only owner. A count
    // above 1 means the handler is still held elsewhere, and restarting it would redirect that
    // holder's steps to this phaser.
    if (mSpareStepHandler && mSpareStepHandler.use_count() == 1)
        mSpareStepHandler->Restart(PhaserObject);
    else
        mSpareStepHandler = std::make_shared<MA3XML_StepHandler>(PhaserObject);
    NextHandler = mSpareStepHandler;
}

void MA3XML_PhaserHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Phaser")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_PhaserHandler.EndElement - ", name);
    if (!PresetObject)
        throw NilObjectException(QStringLiteral("MA3XML_PhaserHandler.EndElement"));
    if (PhaserObject)
        PresetObject->Phasers.push_back(std::move(PhaserObject));
    PhaserObject.reset();
    NextHandler.reset();
}
