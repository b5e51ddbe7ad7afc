/*
 * Offers a choice among the rows a database query returns. Load fills the popup with texts and
 * their tags and selects the row matching the earlier answer, and Save copies the current row's
 * tag and text back into the condition. An index of -1 stands for no choice: Validate refuses it
 * for a required condition, and Save turns it into "ALL" for an optional one.
 */
#include "reports/parameters/ccDynamicQueryList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/RowPopup.h"

#include <QComboBox>
#include <QLabel>

ccDynamicQueryList::ccDynamicQueryList(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicQueryList"));
    resize(400, 60);
    mPrompt = MakeLabel("lblPrompt", QRect(7, 0, 393, 20), true);
    mPrompt->setText(QStringLiteral("Untitled"));
    mList = new RowPopup(this);
    mList->setObjectName(QStringLiteral("pmList"));
    mList->setGeometry(7, 20, 382, 20);
    mOptional = MakeLabel("lblOptional", QRect(7, 40, 393, 20), false);
    QFont f = mOptional->font();
    f.setItalic(true);
    mOptional->setFont(f);
    mOptional->setText(mStrings::kOptional());
    setFocusProxy(mList);
}

void ccDynamicQueryList::Load(const ConditionPtr& condition, const WrapperPtr& dataSource)
{
    moQueryCondition = condition;
    mPrompt->setText(condition->sUserLabel);
    mList->clear();
    // The condition, the prompt and the emptied popup are already in place when this throws.
    if (!dataSource)
        throw NilObjectException(QStringLiteral("ccDynamicQueryList.Load"));
    // Templates are outside input: the guarded select runs one read-only
    // SELECT and refuses anything that would attach, write or run more.
    const std::shared_ptr<RecordSet> records = dataSource->SQLSelect(condition->sQuery);
    // Leaving here also skips the "ALL" row and the reselection, so an optional condition has an
    // empty popup too and still saves as "ALL".
    if (dataSource->Error())
        return;
    if (condition->bOptionalSelect)
        AddRowWithTag(mList, mStrings::ALL(), QVariant());
    if (records)
        for (; !records->AfterLastRow(); records->MoveNext()) {
            // Columns are counted from 1. A field that is absent or null does not drop the row: it
            // appears with an empty text or without a tag.
            DatabaseField* text = records->IdxField(1);
            DatabaseField* tag = records->IdxField(2);
            AddRowWithTag(mList, text && !text->IsNull() ? text->StringValue() : QString(),
                          tag && !tag->IsNull() ? tag->Value() : QVariant());
        }
    // QComboBox selects the first item added to an empty list by itself. Without the reset to -1,
    // a required condition would pass Validate with a row the user never chose. An earlier "ALL"
    // has no tag, so it also reopens as no choice and is saved as "ALL" again.
    if (ReportValues::IsNothing(condition->Tag))
        mList->setCurrentIndex(-1);
    else
        SelectRowByTag(mList, condition->Tag);
    mOptional->setVisible(condition->bOptionalSelect);
}

void ccDynamicQueryList::Save()
{
    // Without this branch the text saved for no choice would be empty, since currentText is empty
    // at index -1.
    if (moQueryCondition->bOptionalSelect && mList->currentIndex() < 0) {
        moQueryCondition->Tag = QVariant();
        moQueryCondition->TagHumanReadable = QVariant(mStrings::ALL());
        return;
    }
    // The "ALL" row and a row whose tag column was null carry no tag.
    moQueryCondition->Tag = mList->currentData();
    moQueryCondition->TagHumanReadable = QVariant(mList->currentText());
}

bool ccDynamicQueryList::Validate()
{
    bError(false);
    if (moQueryCondition->bOptionalSelect || mList->currentIndex() >= 0)
        return true;
    bError(true);
    ShowValidationError(mStrings::The_Popup_has_no_selection());
    return false;
}
