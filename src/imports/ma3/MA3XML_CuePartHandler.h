#pragma once

#include "imports/ma3/CMA3Cue.h"
#include "imports/ma3/CMA3CuePart.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

// Below an open "Cue": one part record per "Part" element, its attributes read
// by position (preset fade and delay attributes into the part's preset
// timings), appended to the cue and dumped to the debug log when it ends.
class MA3XML_CuePartHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_CuePartHandler(std::shared_ptr<CMA3Cue> cue) : CueObject(std::move(cue)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3CuePart> PartObject;
    std::shared_ptr<CMA3Cue> CueObject;

private:
    // "Part" elements started inside the open one: ignored, with their ends.
    int mNestedOpen = 0;
};
