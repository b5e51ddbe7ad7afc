#pragma once

#include "imports/ma3/CMA3Info.h"
#include "imports/ma3/MA3ParseContext.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <memory>

// The root handler of one grandMA3 export's parse: keeps the open-element
// path, takes "GMA3" (wherever it stands) by making the file's information
// record and a data type handler below it, and hands every other element to
// that handler while "GMA3" is open. Raises nothing of its own; a failure of a
// handler below passes through to the reader's caller.
class MA3XML_DefaultHandler : public MA3XMLChainHandler {
public:
    // `import` may be null: then the savers have nothing to write to (tests of the chain).
    MA3XML_DefaultHandler(const QString& fileName, MA3ImportContext* import);

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    // A handler's trace line, written only while handler logging is on.
    static void Log(const QString& text);
    static void Log(const char* text);
    static void Log(const char* prefix, const QString& rest);

    std::shared_ptr<CMA3Info> InfoObject;
    QString FileName;
    const modMA3XMLElementPath& Path() const { return mParse.path; }

private:
    MA3ParseContext mParse;
};
