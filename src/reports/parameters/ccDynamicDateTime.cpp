/*
 * Asks for a day, or a day with a time, and holds the answer within optional limits. Load settles
 * the value type first, because the form of the limits, the time picker's visibility and the form
 * of the answer all depend on it. The row keeps no copy of the answer: it reads the calendar's
 * shared date object, and in date and time mode both Validate and Save write the picked time into
 * that object through combined(). Save uses the picked date unchecked, so a Validate that passed
 * has to come first.
 */
#include "reports/parameters/ccDynamicDateTime.h"

#include "platform/text/FwText.h"
#include "platform/text/LocaleDateText.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/ParameterValues.h"
#include "reports/parameters/ccDate.h"
#include "reports/parameters/ccTime.h"

#include <QLabel>

using ParameterValues::ParseSQLDate;
using ParameterValues::SQLDateForm;

ccDynamicDateTime::ccDynamicDateTime(QWidget* parent) : itrDynamicRows(parent)
{
    setObjectName(QStringLiteral("ccDynamicDateTime"));
    resize(450, 218);
    mPrompt = MakeLabel("lblPrompt", QRect(5, 1, 443, 20), true);
    mDate = new ccDate(this);
    mDate->setObjectName(QStringLiteral("ccDate1"));
    mDate->setGeometry(2, 20, 222, 199);
    mDate->setFocusPolicy(Qt::NoFocus);
    mTime = new ccTime(this);
    mTime->setObjectName(QStringLiteral("ccTime1"));
    mTime->setGeometry(226, 20, 224, 89);
    mTime->setFocusPolicy(Qt::NoFocus);
    mTime->SetTime(0, 0, false);
    mInstructions = MakeLabel("lblInstructions", QRect(226, 123, 206, 60), false);
    mInstructions->setWordWrap(true);
    mInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = mInstructions->font();
    small.setPointSize(10);
    mInstructions->setFont(small);
    AnchorRight(mPrompt);
    AnchorRight(mInstructions);
}

ccDynamicDateTime::Mode ccDynamicDateTime::mode() const
{
    if (fw::TextEquals(msType, QStringLiteral("Date")))
        return Mode::Date;
    // Any type text other than "Date" ends here, and so does the empty text the row holds before
    // Load.
    return Mode::DateTime;
}

std::optional<QDateTime> ccDynamicDateTime::readLimit(const QString& text) const
{
    return ParseSQLDate(text, mode() == Mode::Date ? SQLDateForm::Date : SQLDateForm::DateTime);
}

void ccDynamicDateTime::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    QStringList entries;
    moQueryCondition = condition;
    mPrompt->setText(condition->sUserLabel);
    msType = DataTypeOf(*condition);

    // A limit that does not read in the row's form ends loading at its step,
    // what was done before it staying done; the row is then refused on OK.
    const bool dateOnly = mode() == Mode::Date;
    mDate->show();
    mTime->setVisible(!dateOnly);
    QDateTime initial = QDateTime::currentDateTime();
    // A Tag that is set but does not read as a date leaves the current date and time in place. The
    // minimum is tried only when there is no Tag at all.
    if (!ReportValues::IsNothing(condition->Tag)) {
        initial = ReportValues::Date(condition->Tag).value_or(initial);
    } else if (!condition->sMin.isEmpty()) {
        const std::optional<QDateTime> min = readLimit(condition->sMin);
        if (!min)
            return;
        initial = *min;
    }
    // This only hands the date over; the calendar takes it at DidShow below. A limit that fails in
    // between therefore leaves a new row's PickedDate null, which is what Validate tests for.
    mDate->OpenDate = std::make_shared<QDateTime>(initial);
    if (!dateOnly)
        mTime->SetTime(initial.time().hour(), initial.time().minute(), false);

    // The minimum is read here even if it was read above, since that reading is skipped when a Tag
    // is set and does not fill mMin.
    if (!condition->sMin.isEmpty()) {
        mMin = readLimit(condition->sMin);
        if (!mMin)
            return;
        if (dateOnly)
            mMin->setTime(QTime(0, 0, 0));
        entries << mStrings::Min_Value() + QLatin1Char(' ') + ParameterValues::SQLDateTimeText(*mMin);
    }
    if (!condition->sMax.isEmpty()) {
        mMax = readLimit(condition->sMax);
        if (!mMax)
            return;
        // The picked day keeps the time of day the calendar was opened with. Opened at 15:20, a
        // pick of the last allowed day is still below 23:59:59, while a limit left at midnight
        // would refuse it.
        if (dateOnly)
            mMax->setTime(QTime(23, 59, 59));
        entries << mStrings::Max_Value() + QLatin1Char(' ') + ParameterValues::SQLDateTimeText(*mMax);
    }
    mDate->DidShow();
    mInstructions->setText(entries.join(QStringLiteral(", ")));
}

QDateTime ccDynamicDateTime::combined() const
{
    int64_t hour = 0;
    int64_t minute = 0;
    mTime->GetTime(hour, minute);
    const std::shared_ptr<QDateTime> picked = mDate->PickedDate();
    // Only the hour and minute are picked; the seconds stay those of the
    // date the picker was opened with.
    const QTime opened = picked->time();
    // Opened at 09:41:27 with the time picker at 14:05, this gives 14:05:27. Because the seconds
    // written are the ones just read from the same object, calling it again with unmoved pickers
    // gives the same value.
    picked->setTime(QTime(int(hour), int(minute), opened.second(), opened.msec()));
    return *picked;
}

bool ccDynamicDateTime::Validate()
{
    // The mark of an earlier refusal is cleared first, so a row corrected since then does not stay
    // marked.
    bError(false);
    // Loading ended before the calendar took a date: there is no answer
    // to check or save.
    if (!mDate->PickedDate()) {
        bError(true);
        update();
        return false;
    }
    const QDateTime value = mode() == Mode::Date ? *mDate->PickedDate() : combined();
    // Whole seconds are compared, as a row opened on the current time carries milliseconds that
    // the limits' text form has no place for. A value of 10:00:00.750 thus passes a maximum of
    // 10:00:00.
    if (mMin && mMin->toSecsSinceEpoch() > value.toSecsSinceEpoch()) {
        bError(true);
        ShowValidationError(fw::Replace(mStrings::The_value_entered_is_less_than_the_minimum_value(), QStringLiteral("%1"),
                                        moQueryCondition->sMin));
        return false;
    }
    if (mMax && value.toSecsSinceEpoch() > mMax->toSecsSinceEpoch()) {
        bError(true);
        ShowValidationError(fw::Replace(mStrings::The_value_entered_is_greater_than_the_maximum_value(), QStringLiteral("%1"),
                                        moQueryCondition->sMax));
        return false;
    }
    return true;
}

void ccDynamicDateTime::Save()
{
    switch (mode()) {
    case Mode::Date: {
        const QString text = ParameterValues::SQLDateText(*mDate->PickedDate());
        moQueryCondition->Tag = QVariant(text);
        moQueryCondition->TagHumanReadable = QVariant(text);
        return;
    }
    case Mode::DateTime: {
        // The value is built again and not kept from Validate; with the pickers unmoved in between
        // it is the one that was checked.
        const QDateTime value = combined();
        moQueryCondition->Tag = QVariant(value);
        moQueryCondition->TagHumanReadable = QVariant(LocaleDateText(value, DateStyle::Short, TimeStyle::Short));
        return;
    }
    }
}
