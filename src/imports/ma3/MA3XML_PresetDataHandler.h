#pragma once

#include "imports/ma3/CMA3Phaser.h"
#include "imports/ma3/CMA3Preset.h"
#include "imports/ma3/CMA3Step.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

struct MA3ParseContext;

// Below a taken "Preset": collects the phasers of each "PresetData" element
// that does not stand inside a "DependencyExport".
class MA3XML_PresetDataHandler : public MA3XMLChainHandler {
public:
    MA3XML_PresetDataHandler(std::shared_ptr<CMA3Preset> preset, const MA3ParseContext* parse)
        : PresetObject(std::move(preset)), mParse(parse)
    {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Preset> PresetObject;

private:
    const MA3ParseContext* mParse;
};

// Below an open "PresetData": one phaser record per "Phaser", appended to the
// preset when it ends; raises NilObjectException then when there is no preset.
class MA3XML_PhaserHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_PhaserHandler(std::shared_ptr<CMA3Preset> preset) : PresetObject(std::move(preset)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Preset> PresetObject;
    std::shared_ptr<CMA3Phaser> PhaserObject;
};

// Below an open "Phaser": one step record per "Step", appended to the phaser.
class MA3XML_StepHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_StepHandler(std::shared_ptr<CMA3Phaser> phaser) : PhaserObject(std::move(phaser)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Step> StepObject;
    std::shared_ptr<CMA3Phaser> PhaserObject;
};
