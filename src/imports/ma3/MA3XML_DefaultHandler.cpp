/*
 * Parses one export as the top of a chain of handlers. The root records each element in the shared
 * path, and a "GMA3" start creates the information record and the data type handler that the
 * following elements are passed to. That handler is given a pointer to the root's own parse state,
 * so the root must stay in place while the handler is in use.
 */
#include "imports/ma3/MA3XML_DefaultHandler.h"

#include "imports/ma3/MA3XML_DataTypeHandler.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/modMA3Import.h"
#include "platform/text/FwText.h"

MA3XML_DefaultHandler::MA3XML_DefaultHandler(const QString& fileName, MA3ImportContext* import) : FileName(fileName)
{
    mParse.import = import;
    mParse.path.Clear();
}

void MA3XML_DefaultHandler::Log(const QString& text) { modMA3Import::Log(text); }

void MA3XML_DefaultHandler::Log(const char* text) { modMA3Import::Log(text); }

void MA3XML_DefaultHandler::Log(const char* prefix, const QString& rest) { modMA3Import::Log(prefix, rest); }

void MA3XML_DefaultHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    // Pushed before the dispatch and popped after it, so a handler below finds the element open in
    // the path at its start and still at its end.
    mParse.path.Push(name);
    if (!modMA3Import::NameIs(name, "GMA3")) {
        passStart(name, attributes);
        return;
    }
    Log("MA3XML_DefaultHandler.StartElement - ", name);
    InfoObject = std::make_shared<CMA3Info>();
    InfoObject->DataVersion = attributes.Value("DataVersion");
    InfoObject->DataVersionAsInteger = MA3_XML::DataVersionToInteger(InfoObject->DataVersion);
    Log("GMA3 Data Version: " + InfoObject->DataVersion + "(" + QString::number(InfoObject->DataVersionAsInteger) + ")");
    InfoObject->FileName = FileName;
    NextHandler = std::make_shared<MA3XML_DataTypeHandler>(InfoObject, &mParse);
}

void MA3XML_DefaultHandler::EndElement(const QString& name)
{
    if (modMA3Import::NameIs(name, "GMA3")) {
        Log("MA3XML_DefaultHandler.EndElement - ", name);
        InfoObject.reset();
        NextHandler.reset();
    } else {
        passEnd(name);
    }
    mParse.path.Pop(name);
}
