#pragma once

#include "imports/vx76/XMLReaderHandler.h"

#include <memory>

// The part every grandMA3 element handler shares: the next handler of the
// chain, to which events that are not the handler's own go unchanged (dropped
// while there is none), and the shared Characters, which does the same.
class MA3XMLChainHandler : public XMLReaderHandler {
public:
    void Characters(const QString& text) override
    {
        if (NextHandler)
            NextHandler->Characters(text);
    }

    std::shared_ptr<XMLReaderHandler> NextHandler;

protected:
    void passStart(const QString& name, const XMLAttributeList& attributes)
    {
        if (NextHandler)
            NextHandler->StartElement(name, attributes);
    }
    void passEnd(const QString& name)
    {
        if (NextHandler)
            NextHandler->EndElement(name);
    }
};
