/*
 * Takes a number typed as text and checks it against the condition's optional bounds. Load decides
 * once whether the row works in doubles or whole numbers, and that flag steers both the comparison
 * in Validate and the type Save writes. No parsed number is kept: Validate and Save each read the
 * field again, so Save stores a checked number only if Validate passed and the text has not
 * changed since.
 */
#include "reports/parameters/ccDynamicNumeric.h"

#include "common/text/modTextTimeUtils.h"
#include "platform/text/FwText.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QLineEdit>

using modTextTimeUtils::IsNumericText;
using modTextTimeUtils::NumberValue;
using modTextTimeUtils::WholePart;

ccDynamicNumeric::ccDynamicNumeric(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicNumeric"));
    resize(400, 66);
    mPrompt = MakeLabel("lblPrompt", QRect(5, 4, 393, 20), true);
    mPrompt->setText(QStringLiteral("Untitled"));
    mData = new QLineEdit(this);
    mData->setObjectName(QStringLiteral("txtData"));
    mData->setGeometry(5, 24, 393, 22);
    mMinMax = MakeLabel("lblMinMax", QRect(5, 46, 393, 20), false);
    QFont f = mMinMax->font();
    f.setPointSize(10);
    mMinMax->setFont(f);
    AnchorRight(mPrompt);
    AnchorRight(mData);
    AnchorRight(mMinMax);
    setFocusProxy(mData);
}

void ccDynamicNumeric::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    moQueryCondition = condition;
    const QString type = DataTypeOf(*condition);
    mbDouble = fw::TextEquals(type, QStringLiteral("Double"));
    mPrompt->setText(condition->sUserLabel);
    // Without an earlier answer the field is left alone, so on a new row it is empty, and Validate
    // decides whether that may stand.
    if (!ReportValues::IsNothing(condition->Tag))
        mData->setText(ReportValues::Text(condition->Tag));
    QStringList parts;
    if (!condition->sMin.isEmpty())
        parts << QStringLiteral("Minimum Value: ") + condition->sMin;
    if (!condition->sMax.isEmpty())
        parts << QStringLiteral("Maximum Value: ") + condition->sMax;
    mMinMax->setText(parts.join(QLatin1Char(' ')));
}

bool ccDynamicNumeric::outside(const QString& entry, const QString& bound, bool isMinimum) const
{
    if (mbDouble) {
        const double value = NumberValue(entry);
        const double limit = NumberValue(bound);
        return isMinimum ? value < limit : value > limit;
    }
    // Both sides are cut before comparing, so the check applies to the number Save will store.
    // With a maximum of "10" an entry of "10.9" counts as 10 and passes here, while a double row
    // refuses it.
    const int64_t value = WholePart(NumberValue(entry));
    const int64_t limit = WholePart(NumberValue(bound));
    return isMinimum ? value < limit : value > limit;
}

bool ccDynamicNumeric::Validate()
{
    // Clears the mark of an earlier refusal; the branches below set it again where it applies.
    bError(false);
    const QString entry = mData->text();
    // Blanks around the number are taken, as the row saves the number they hold.
    if (!IsNumericText(entry.trimmed())) {
        ShowValidationError(mStrings::What_you_entered_is_Not_a_Numeric_value());
        return false;
    }
    // An empty bound means no limit, so it is tested before any conversion to a number. The
    // minimum comes first, and a refusal there returns before the maximum is looked at, so one
    // message is shown at a time.
    const QString& min = moQueryCondition->sMin;
    if (!min.isEmpty() && outside(entry, min, true)) {
        bError(true);
        ShowValidationError(fw::Replace(mStrings::The_value_entered_is_less_than_the_minimum_value(), QStringLiteral("%1"), min));
        return false;
    }
    const QString& max = moQueryCondition->sMax;
    if (max.isEmpty())
        return true;
    if (outside(entry, max, false)) {
        bError(true);
        ShowValidationError(
            fw::Replace(mStrings::The_value_entered_is_greater_than_the_maximum_value(), QStringLiteral("%1"), max));
        return false;
    }
    return true;
}

void ccDynamicNumeric::Save()
{
    const double number = NumberValue(mData->text());
    if (mbDouble)
        moQueryCondition->Tag = QVariant(number);
    else
        moQueryCondition->Tag = QVariant(qint64(WholePart(number)));
    // The text is kept as typed and can differ from Tag: "12.7" in a whole-number row stores 12 in
    // Tag and "12.7" here.
    moQueryCondition->TagHumanReadable = QVariant(mData->text());
}
