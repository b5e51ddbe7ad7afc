#pragma once

#include <QStringList>

#include <memory>

class QWidget;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The relations window: edits copies of the data source's foreign keys for
// the given tables; on OK it replaces the wrapper's keys with the edited list
// (a relationship added here is marked ManualEntry) and rebuilds the join
// paths; Cancel changes nothing. Opens through the kit's dialog table under
// "winDBRelations" (arguments: the wrapper, the table names). True on OK.
class winDBRelations {
public:
    QWidget* winParent = nullptr;
    bool Display(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const QStringList& tables);
};
