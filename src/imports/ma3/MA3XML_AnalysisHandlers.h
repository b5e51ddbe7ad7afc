#pragma once

#include "imports/ma3/CMA3XMLAnalysisInfo.h"
#include "imports/vx76/XMLReaderHandler.h"

#include <memory>

// The handler below "GMA3" in the analysis pass: looks only at the first
// element it is given and records its kind, name and GUID; every later element,
// at any depth, is ignored. It never passes an event on.
class MA3XML_AnalysisDataTypeHandler : public XMLReaderHandler {
public:
    explicit MA3XML_AnalysisDataTypeHandler(std::shared_ptr<CMA3XMLAnalysisInfo> info) : mInfoObject(std::move(info)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<XMLReaderHandler> NextHandler;

private:
    std::shared_ptr<CMA3XMLAnalysisInfo> mInfoObject;
};

// The analysis pass's root handler: waits for "GMA3" (wherever it stands),
// records the data version and installs a fresh data type handler below it
// for as long as "GMA3" is open. Raises nothing of its own.
class MA3XML_AnalysisDefaultHandler : public XMLReaderHandler {
public:
    explicit MA3XML_AnalysisDefaultHandler(std::shared_ptr<CMA3XMLAnalysisInfo> info) : mInfoObject(std::move(info)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<XMLReaderHandler> NextHandler;

private:
    std::shared_ptr<CMA3XMLAnalysisInfo> mInfoObject;
};
