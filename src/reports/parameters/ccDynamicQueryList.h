#pragma once

#include "reports/parameters/itrDynamicRows.h"

class QComboBox;
class QLabel;

// The query-list row (400 x 60): the prompt, the popup pmList filled from the
// condition's sQuery (first column the text, second the tag as the database
// gives it) and the italic note lblOptional ("Optional"). The query runs once,
// at Load, through the data source's guarded select: one read-only SELECT or
// WITH, anything else refused. A refused or failed query leaves the popup
// empty, tells the user nothing, logs nothing and leaves the note
// as it was. An optional condition (bOptionalSelect) gets "ALL" without a tag
// first, passes without a choice and then saves no tag with the text "ALL"; a
// required one refuses an empty choice with "The popup has no selection.".
class ccDynamicQueryList : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicQueryList(QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return mPrompt; }
    QComboBox* pmList() const { return mList; }
    QLabel* lblOptional() const { return mOptional; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;
    bool Validate() override;

private:
    QLabel* mPrompt = nullptr;
    QComboBox* mList = nullptr;
    QLabel* mOptional = nullptr;
};
