/*
 * Shows a condition's fixed choices in a popup and writes the picked one back. Load keeps the
 * condition pointer that Save later writes through, so Load has to run first, and Validate is the
 * step that keeps an empty selection from reaching Save.
 */
#include "reports/parameters/ccDynamicUserList.h"

#include "reports/kit/MenuTags.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/RowPopup.h"

#include <QComboBox>
#include <QLabel>

ccDynamicUserList::ccDynamicUserList(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicUserList"));
    resize(400, 50);
    mPrompt = MakeLabel("lblPrompt", QRect(5, 4, 393, 20), true);
    mPrompt->setText(QStringLiteral("Untitled"));
    mList = new RowPopup(this);
    mList->setObjectName(QStringLiteral("pmList"));
    mList->setGeometry(5, 25, 388, 20);
    AnchorRight(mPrompt);
    AnchorRight(mList);
    setFocusProxy(mList);
}

void ccDynamicUserList::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    moQueryCondition = condition;
    mPrompt->setText(condition->sUserLabel);
    // Clearing first lets a second Load replace the rows instead of adding to them.
    mList->clear();
    for (const PAF_DatabaseKit::UserValue& pair : condition->aroUserValues)
        AddRowWithTag(mList, ReportValues::Text(pair.Left), pair.Right);
    if (ReportValues::IsNothing(condition->Tag))
        mList->setCurrentIndex(-1);
    else
        SelectRowByTag(mList, QVariant(ReportValues::Text(condition->Tag)));
}

void ccDynamicUserList::Save()
{
    // With no current row Qt returns an invalid QVariant here, which would overwrite the
    // condition's Tag.
    moQueryCondition->Tag = mList->currentData();
    moQueryCondition->TagHumanReadable = QVariant(mList->currentText());
}

bool ccDynamicUserList::Validate()
{
    bError(false);
    if (mList->currentIndex() >= 0)
        return true;
    bError(true);
    ShowValidationError(mStrings::The_Popup_has_no_selection());
    return false;
}
