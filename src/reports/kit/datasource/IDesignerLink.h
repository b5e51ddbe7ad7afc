#pragma once

#include <QString>

namespace PAF_DatabaseKit {

// What a data connection asks of the report designer control that loads a
// schema through it: whether the designer's host refuses a table, view or
// field (True leaves it out), and the load's progress texts.
class IDesignerLink {
public:
    virtual ~IDesignerLink() = default;
    virtual bool TableViewAddIsOkay(const QString& name) = 0;
    virtual bool FieldAddIsOkay(const QString& table, const QString& field) = 0;
    virtual void UpdateLoadStatus(const QString& text) = 0;
};

} // namespace PAF_DatabaseKit
