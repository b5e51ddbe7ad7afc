#pragma once

#include "imports/ma3/CMA3Preset.h"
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
