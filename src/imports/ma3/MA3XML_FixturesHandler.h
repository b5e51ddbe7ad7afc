#pragma once

#include "imports/ma3/CMA3Stage.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

// Below a taken "Stage": a fresh fixture handler for each "Fixtures" element.
class MA3XML_FixturesHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_FixturesHandler(std::shared_ptr<CMA3Stage> stage) : StageObject(std::move(stage)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Stage> StageObject;
};
