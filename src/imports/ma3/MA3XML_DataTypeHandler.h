#pragma once

#include "imports/ma3/CMA3Info.h"
#include "imports/ma3/CMA3Preset.h"
#include "imports/ma3/CMA3PresetPool.h"
#include "imports/ma3/CMA3Sequence.h"
#include "imports/ma3/CMA3Stage.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

struct MA3ParseContext;

// The handler below "GMA3": takes the first data type element of the file
// ("Sequence", "Presets", "Preset" or "Stage", never a second one), makes its
// record from the attributes and the file name, installs the handler of its
// contents, and at the end of the element hands the record to its saver.
// Every "Sequence" or "Stage" end, whatever was taken, saves what is held and
// drops the handler below; "Presets" and "Preset" ends count only for their own
// type. "DependencyExport" starts are dropped here; their contents go down the
// chain.
class MA3XML_DataTypeHandler : public MA3XMLChainHandler {
public:
    MA3XML_DataTypeHandler(std::shared_ptr<CMA3Info> info, MA3ParseContext* parse);

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<CMA3Info> InfoObject;
    std::shared_ptr<CMA3Sequence> SequenceObject;
    std::shared_ptr<CMA3Preset> PresetObject;
    std::shared_ptr<CMA3PresetPool> PresetPoolObject;
    std::shared_ptr<CMA3Stage> StageObject;
    const QString& XMLImportType() const { return mXMLImportType; }

private:
    void takeSequence(const XMLAttributeList& attributes);
    void takePresets(const XMLAttributeList& attributes);
    void takePreset(const XMLAttributeList& attributes);
    void takeStage(const XMLAttributeList& attributes);
    bool numberAttributeCounts() const;

    MA3ParseContext* mParse;
    QString mXMLImportType;
};
