#pragma once

#include "reports/parameters/itrDynamicRows.h"

class QCheckBox;

// The yes/no row (400 x 40): one bold check box captioned with the
// condition's user label, opened from Tag by the report kit's Boolean
// conversion (unchanged when Tag is nothing). Save writes a Boolean and its
// text ("True"/"False") for the value type "Boolean" (any letter case), and
// the 64-bit integer 1 or 0 with the text "1" or "0" for any other type (the
// dialog gives this row only "Boolean" and "Byte"). Every state is a valid
// answer.
class ccDynamicBoolean : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicBoolean(QWidget* parent = nullptr);

    QCheckBox* chkDynamic() const { return mCheck; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;

private:
    QCheckBox* mCheck = nullptr;
};
