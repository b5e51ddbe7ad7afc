#pragma once

#include "reports/parameters/itrDynamicRows.h"

class QLabel;
class QLineEdit;

// The text row (400 x 50): the bold prompt lblPrompt over the one-line field
// txtData, opened with Tag as text (unchanged when Tag is nothing). Save
// writes the text exactly as typed into Tag and TagHumanReadable: no
// trimming, quoting or wildcards. Every text, the empty one too, is valid.
class ccDynamicStrings : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicStrings(QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return mPrompt; }
    QLineEdit* txtData() const { return mData; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;

private:
    QLabel* mPrompt = nullptr;
    QLineEdit* mData = nullptr;
};
