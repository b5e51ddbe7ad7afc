#pragma once

#include "db/ILibraryExchangeDocument.h"

class windMain;

// A show window as the exchanges between the libraries and a show see it: its
// connection and its changed flag.
class ExchangeDocument : public ILibraryExchangeDocument {
public:
    explicit ExchangeDocument(windMain& window) : mWindow(window) {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override;
    void MakeShowDocumentDirty() override;

private:
    windMain& mWindow;
};
