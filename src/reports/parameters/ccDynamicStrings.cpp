/*
 * Takes a free text answer in a one-line field: Load shows the condition's earlier answer and Save
 * writes the field back into that same condition, so Load has to come first.
 */
#include "reports/parameters/ccDynamicStrings.h"

#include "reports/kit/ReportValues.h"

#include <QLabel>
#include <QLineEdit>

ccDynamicStrings::ccDynamicStrings(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicStrings"));
    resize(400, 50);
    mPrompt = MakeLabel("lblPrompt", QRect(5, 4, 393, 20), true);
    mPrompt->setText(QStringLiteral("Untitled"));
    mData = new QLineEdit(this);
    mData->setObjectName(QStringLiteral("txtData"));
    mData->setGeometry(5, 24, 393, 22);
    AnchorRight(mPrompt);
    AnchorRight(mData);
    setFocusProxy(mData);
}

void ccDynamicStrings::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    moQueryCondition = condition;
    mPrompt->setText(condition->sUserLabel);
    if (!ReportValues::IsNothing(condition->Tag))
        mData->setText(ReportValues::Text(condition->Tag));
}

void ccDynamicStrings::Save()
{
    // An emptied field still stores a QVariant that holds a string, unlike the QVariant() the
    // query-list row stores for no choice.
    moQueryCondition->Tag = QVariant(mData->text());
    moQueryCondition->TagHumanReadable = QVariant(mData->text());
}
