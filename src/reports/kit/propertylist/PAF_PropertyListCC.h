#pragma once

#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include <QWidget>

#include <functional>
#include <optional>

class FwListBox;

// The report designer's property list: one row per property of the selected
// items, name and value. Update shows the rows from the top; none shows no
// rows. PropertyChanged is raised after the user changed a value.
class PAF_PropertyListCC : public QWidget {
public:
    explicit PAF_PropertyListCC(QWidget* parent = nullptr);

    // The designer control that holds the list.
    QWidget* ParentContainer = nullptr;
    std::function<void(PAF_PropertyListCC* list, const QString& propertyName)> PropertyChanged;

    void Update(const std::optional<PAF_PropertyListKit::ListItems>& rows);
    const PAF_PropertyListKit::ListItems& Rows() const { return mRows; }
    FwListBox* List() const { return mList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PAF_PropertyListKit::ListItems mRows;
    FwListBox* mList = nullptr;
};
