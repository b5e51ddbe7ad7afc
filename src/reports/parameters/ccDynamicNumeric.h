#pragma once

#include "reports/parameters/itrDynamicRows.h"

class QLabel;
class QLineEdit;

// The numeric row (400 x 66): the prompt, the field txtData opened with Tag
// as text, and the bound line lblMinMax ("Minimum Value: " sMin, "Maximum
// Value: " sMax, each only when set, joined by one blank, as stored). The
// value type "Double" (any letter case) makes it a double row, anything else
// a 64-bit integer row. Validate refuses a text that is not one
// plain number (no exponent, no "nan" or "inf") without marking the row, and
// a value below sMin or above sMax (both inclusive) marking it; an integer
// row compares whole parts cut toward zero, bounds too, and quotes the bound
// texts as stored. Save writes the number (cut toward zero in an integer row)
// and the text as typed.
class ccDynamicNumeric : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicNumeric(QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return mPrompt; }
    QLineEdit* txtData() const { return mData; }
    QLabel* lblMinMax() const { return mMinMax; }
    bool bDouble() const { return mbDouble; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;
    bool Validate() override;

private:
    // Whether `entry` lies on the wrong side of `bound` (below it for the
    // minimum, above it for the maximum).
    bool outside(const QString& entry, const QString& bound, bool isMinimum) const;

    QLabel* mPrompt = nullptr;
    QLineEdit* mData = nullptr;
    QLabel* mMinMax = nullptr;
    bool mbDouble = false;
};
