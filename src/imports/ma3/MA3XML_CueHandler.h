#pragma once

#include "imports/ma3/CMA3Cue.h"
#include "imports/ma3/CMA3Sequence.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

namespace modMA3Import {
class CueListSaver;
}

// Below a taken "Sequence": one cue record per "Cue" element, with a cue part
// handler for its parts. When the element ends the cue goes to the saver, when
// there is one, and is let go; otherwise it is appended to the sequence.
class MA3XML_CueHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_CueHandler(std::shared_ptr<CMA3Sequence> sequence,
                               std::shared_ptr<modMA3Import::CueListSaver> saver = nullptr)
        : SequenceObject(std::move(sequence)), mSaver(std::move(saver))
    {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Sequence> SequenceObject;
    std::shared_ptr<CMA3Cue> CueObject;

private:
    std::shared_ptr<modMA3Import::CueListSaver> mSaver;
    // "Cue" elements started inside the open one: ignored, with their ends.
    int mNestedOpen = 0;
};
