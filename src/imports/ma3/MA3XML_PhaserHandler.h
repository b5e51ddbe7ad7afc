#pragma once

#include "imports/ma3/CMA3Phaser.h"
#include "imports/ma3/CMA3Preset.h"
#include "imports/ma3/MA3XMLChainHandler.h"
#include "imports/ma3/MA3XML_StepHandler.h"

#include <memory>

// Below an open "PresetData": one phaser record per "Phaser", appended to the
// preset when it ends; raises NilObjectException then when there is no preset.
class MA3XML_PhaserHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_PhaserHandler(std::shared_ptr<CMA3Preset> preset) : PresetObject(std::move(preset)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Preset> PresetObject;
    std::shared_ptr<CMA3Phaser> PhaserObject;

private:
    // A preset holds hundreds of phasers: the step handler of the last one is taken
    // again, fresh, once nothing else holds it. (Their attribute texts come shared
    // from the reader's text cache.)
    std::shared_ptr<MA3XML_StepHandler> mSpareStepHandler;
};
