#pragma once

#include <memory>

class SQLiteDatabase;

// What the show database helpers need of the open show document. The document
// window registers itself (ShowDBTools::SetShowDBProvider); the db layer never
// includes the window.
class IShowDBProvider {
public:
    virtual ~IShowDBProvider() = default;
    // The open document's connection; null when it holds none.
    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const = 0;
};
