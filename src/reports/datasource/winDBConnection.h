#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The report data-source connection window. Connect takes a connection text
// (the kind, then the kind's fields, joined by ","): an SQLite text connects
// at once, without showing anything, to the file whose native path the second
// field holds in Base64, read-only and never creating it; any other text is
// checked for the fields its kind needs ("Connection string was malformed."
// otherwise) and then shown for the user to complete, through the kit's dialog
// table under "winDBConnection" (arguments: the text; answer: the new
// wrapper, or nothing when cancelled). Main thread only.
class winDBConnection {
public:
    explicit winDBConnection(QWidget* parent = nullptr) : mParent(parent) {}

    std::shared_ptr<PAF_DatabaseKit::DBWrapper> Connect(const QString& connectionText);

private:
    QWidget* mParent;
};
