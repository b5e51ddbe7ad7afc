/*
 * Puts a yes/no answer on one check box: Load keeps the condition and shows its Tag, and Save
 * writes the answer back into that same object, so Load has to run before Save, which uses the
 * pointer unchecked.
 */
#include "reports/parameters/ccDynamicBoolean.h"

#include "common/text/modTextMeasure.h"
#include "platform/text/FwText.h"
#include "reports/kit/ReportValues.h"

#include <QCheckBox>

ccDynamicBoolean::ccDynamicBoolean(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicBoolean"));
    resize(400, 40);
    mCheck = new QCheckBox(this);
    mCheck->setObjectName(QStringLiteral("chkDynamic"));
    mCheck->setGeometry(1, 11, 399, 20);
    QFont f = mCheck->font();
    f.setBold(true);
    mCheck->setFont(f);
    AnchorRight(mCheck);
    // Focus given to the row as a whole lands on the check box, so the keyboard can toggle it.
    setFocusProxy(mCheck);
}

void ccDynamicBoolean::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    moQueryCondition = condition;
    // A check box takes "&" as a shortcut mark; the label shows as typed.
    mCheck->setText(EscapeAmpersands(condition->sUserLabel));
    // With no earlier answer the box keeps its state, which on a new row is unchecked.
    if (!ReportValues::IsNothing(condition->Tag))
        mCheck->setChecked(ReportValues::Boolean(condition->Tag));
}

void ccDynamicBoolean::Save()
{
    if (fw::TextEquals(DataTypeOf(*moQueryCondition), QStringLiteral("Boolean"))) {
        moQueryCondition->Tag = QVariant(mCheck->isChecked());
        moQueryCondition->TagHumanReadable = QVariant(ReportValues::Text(QVariant(mCheck->isChecked())));
        return;
    }
    // The cast to qint64 fixes the type the QVariant holds, so a checked box stores a 64-bit 1 and
    // not a bool.
    const bool checked = mCheck->isChecked();
    moQueryCondition->Tag = QVariant(qint64(checked ? 1 : 0));
    moQueryCondition->TagHumanReadable = QVariant(checked ? QStringLiteral("1") : QStringLiteral("0"));
}
