#pragma once

#include "imports/ma3/CMA3Fixture.h"
#include "imports/ma3/CMA3Stage.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>
#include <vector>

// Below an open "Fixtures": one fixture record per "Fixture" element at any
// depth, kept on a stack while open and appended to the stage when its element
// ends, so nested fixtures come before the fixture that holds them.
class MA3XML_FixtureHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_FixtureHandler(std::shared_ptr<CMA3Stage> stage) : StageObject(std::move(stage)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Stage> StageObject;
    std::shared_ptr<CMA3Fixture> FixtureObject;
    int64_t ElementDepth() const { return mElementDepth; }

private:
    int64_t mElementDepth = 0;
    std::vector<std::shared_ptr<CMA3Fixture>> mFixtureElementObjects;
};
