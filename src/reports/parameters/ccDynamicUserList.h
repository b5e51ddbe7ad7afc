#pragma once

#include "reports/parameters/itrDynamicRows.h"

class QComboBox;
class QLabel;

// The value-list row (400 x 50): the prompt over the popup pmList, one row
// per pair of the condition's aroUserValues in their order (text the left
// value, tag the right one, both as given). Load selects the first row whose
// tag equals Tag as text (none when nothing matches or Tag is nothing).
// Validate refuses an empty selection with "The popup has no selection." and
// marks the row; Save writes the selected row's tag and text.
class ccDynamicUserList : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicUserList(QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return mPrompt; }
    QComboBox* pmList() const { return mList; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;
    bool Validate() override;

private:
    QLabel* mPrompt = nullptr;
    QComboBox* mList = nullptr;
};
