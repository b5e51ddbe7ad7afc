#pragma once

#include "imports/ma3/CMA3Phaser.h"
#include "imports/ma3/CMA3Step.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

// Below an open "Phaser": one step record per "Step", appended to the phaser.
class MA3XML_StepHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_StepHandler(std::shared_ptr<CMA3Phaser> phaser) : PhaserObject(std::move(phaser)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // Makes the handler as new for another phaser.
    void Restart(std::shared_ptr<CMA3Phaser> phaser);

    std::shared_ptr<CMA3Step> StepObject;
    std::shared_ptr<CMA3Phaser> PhaserObject;
};
