#pragma once

#include <memory>

class SQLiteDatabase;

// What the exchanges between the libraries and a show need of the show's window:
// its connection and its changed flag. The main window implements it; tests pass
// a small fake.
class ILibraryExchangeDocument {
public:
    virtual ~ILibraryExchangeDocument() = default;
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const = 0;
    // From now on the show counts as having unsaved changes.
    virtual void MakeShowDocumentDirty() = 0;
};
