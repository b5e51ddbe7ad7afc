#pragma once

#include "imports/ma3/CMA3Cue.h"
#include "imports/ma3/CMA3Sequence.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

// Below a taken "Sequence": one cue record per "Cue" element, appended to the
// sequence when the element ends, with a cue part handler for its parts.
class MA3XML_CueHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_CueHandler(std::shared_ptr<CMA3Sequence> sequence) : SequenceObject(std::move(sequence)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Sequence> SequenceObject;
    std::shared_ptr<CMA3Cue> CueObject;

private:
    // "Cue" elements started inside the open one: ignored, with their ends.
    int mNestedOpen = 0;
};
