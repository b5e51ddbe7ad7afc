#include "reports/parameters/ccDynamicDateTime.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/text/LocaleDateText.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/parameters/ParameterValues.h"
#include "reports/parameters/ccDate.h"
#include "reports/parameters/ccTime.h"

#include <QLabel>
#include <QRegularExpression>

using ParameterValues::ParseSQLDate;
using ParameterValues::SQLDateForm;

namespace {

// "H:MM" or "HH:MM", optionally with seconds, as a time row keeps its answer.
std::optional<QTime> readTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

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
    if (fw::TextEquals(msType, QStringLiteral("Time")))
        return Mode::Time;
    return Mode::DateTime;
}

std::optional<QDateTime> ccDynamicDateTime::readLimit(const QString& text) const
{
    if (text.isEmpty())
        return std::nullopt;
    const auto limit = ParseSQLDate(text, mode() == Mode::Date ? SQLDateForm::Date : SQLDateForm::DateTime);
    // Templates are outside input: a limit the setup dialog would have
    // refused limits nothing rather than stopping the prompt.
    if (!limit)
        DebugLog::write(QStringLiteral("ccDynamicDateTime.Load - unreadable limit: ") + text);
    return limit;
}

void ccDynamicDateTime::Load(const ConditionPtr& condition, const WrapperPtr&)
{
    QStringList entries;
    moQueryCondition = condition;
    mPrompt->setText(condition->sUserLabel);
    msType = DataTypeOf(*condition);

    if (mode() == Mode::Time) {
        mDate->hide();
        mTime->move(2, mTime->y());
        mTime->show();
        const std::optional<QTime> stored
            = ReportValues::IsNothing(condition->Tag) ? std::nullopt : readTime(ReportValues::Text(condition->Tag));
        const QTime time = stored.value_or(QTime(0, 0));
        mTime->SetTime(time.hour(), time.minute(), false);
        mInstructions->clear();
        return;
    }

    const bool dateOnly = mode() == Mode::Date;
    mDate->show();
    mTime->setVisible(!dateOnly);
    const std::optional<QDateTime> min = readLimit(condition->sMin);
    const std::optional<QDateTime> max = readLimit(condition->sMax);

    QDateTime initial = QDateTime::currentDateTime();
    if (!ReportValues::IsNothing(condition->Tag))
        initial = ReportValues::Date(condition->Tag).value_or(initial);
    else if (min)
        initial = *min;
    mDate->OpenDate = std::make_shared<QDateTime>(initial);
    if (!dateOnly)
        mTime->SetTime(initial.time().hour(), initial.time().minute(), false);

    mMin = min;
    mMax = max;
    if (dateOnly) {
        if (mMin)
            mMin->setTime(QTime(0, 0, 0));
        if (mMax)
            mMax->setTime(QTime(23, 59, 59));
    }
    if (mMin)
        entries << mStrings::Min_Value() + QLatin1Char(' ') + ParameterValues::SQLDateTimeText(*mMin);
    if (mMax)
        entries << mStrings::Max_Value() + QLatin1Char(' ') + ParameterValues::SQLDateTimeText(*mMax);
    mDate->DidShow();
    mInstructions->setText(entries.join(QStringLiteral(", ")));
}

QDateTime ccDynamicDateTime::combined() const
{
    int64_t hour = 0;
    int64_t minute = 0;
    mTime->GetTime(hour, minute);
    const std::shared_ptr<QDateTime> picked = mDate->PickedDate();
    // Seconds 0: the picker shows none, so none may decide a range test.
    picked->setTime(QTime(int(hour), int(minute), 0));
    return *picked;
}

QString ccDynamicDateTime::pickedTimeText() const
{
    int64_t hour = 0;
    int64_t minute = 0;
    mTime->GetTime(hour, minute);
    return QTime(int(hour), int(minute)).toString(QStringLiteral("HH:mm"));
}

bool ccDynamicDateTime::Validate()
{
    bError(false);
    if (mode() == Mode::Time)
        return true;
    const QDateTime value = mode() == Mode::Date ? *mDate->PickedDate() : combined();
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
    case Mode::Time: {
        const QString text = pickedTimeText();
        moQueryCondition->Tag = QVariant(text);
        moQueryCondition->TagHumanReadable = QVariant(text);
        return;
    }
    case Mode::Date: {
        const QString text = ParameterValues::SQLDateText(*mDate->PickedDate());
        moQueryCondition->Tag = QVariant(text);
        moQueryCondition->TagHumanReadable = QVariant(text);
        return;
    }
    case Mode::DateTime: {
        const QDateTime value = combined();
        moQueryCondition->Tag = QVariant(value);
        moQueryCondition->TagHumanReadable = QVariant(LocaleDateText(value, DateStyle::Short, TimeStyle::Short));
        return;
    }
    }
}
