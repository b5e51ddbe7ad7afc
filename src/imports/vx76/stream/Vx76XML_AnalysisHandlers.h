#pragma once

#include "imports/vx76/XMLReaderHandler.h"
#include "imports/vx76/stream/Vx76Objects.h"

#include <memory>

struct Vx76AnalysisResult;

// The handlers of the pre-analysis: they read a Vx76 document's file
// information, its stacks with their cue counts and the device type on each
// channel into one analysis result, and nothing else. Element names arrive as
// the file writes them and compare ignoring letter case; the chain rules are the import's. They run on the analysis thread.

class Vx76XML_AnalysisDefaultHandler : public XMLReaderHandler {
public:
    explicit Vx76XML_AnalysisDefaultHandler(Vx76AnalysisResult& result) : mResult(result) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<XMLReaderHandler> NextHandler;
    std::shared_ptr<Vx76InfoObject> InfoObject;

private:
    Vx76AnalysisResult& mResult;
};

class Vx76XML_AnalysisDataTypeHandler : public XMLChainHandler {
public:
    Vx76XML_AnalysisDataTypeHandler(Vx76AnalysisResult& result, std::shared_ptr<Vx76InfoObject> info)
        : InfoObject(std::move(info)), mResult(result)
    {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76InfoObject> InfoObject;

private:
    Vx76AnalysisResult& mResult;
};

class Vx76XML_AnalysisStackHandler : public XMLChainHandler {
public:
    explicit Vx76XML_AnalysisStackHandler(Vx76AnalysisResult& result) : mResult(result) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::unique_ptr<Vx76AnalysisStackObject> StackObject;

private:
    Vx76AnalysisResult& mResult;
};

class Vx76XML_AnalysisDevicesHandler : public XMLChainHandler {
public:
    explicit Vx76XML_AnalysisDevicesHandler(Vx76AnalysisResult& result) : mResult(result) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

private:
    Vx76AnalysisResult& mResult;
};

class Vx76XML_AnalysisDeviceHandler : public XMLChainHandler {
public:
    explicit Vx76XML_AnalysisDeviceHandler(Vx76AnalysisResult& result) : mResult(result) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::unique_ptr<Vx76DeviceObject> DeviceObject;

private:
    Vx76AnalysisResult& mResult;
};
