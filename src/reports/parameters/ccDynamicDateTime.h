#pragma once

#include "reports/parameters/itrDynamicRows.h"

#include <QDateTime>

#include <optional>

class QLabel;
class ccDate;
class ccTime;

// The date and time row (450 x 218): the prompt, the calendar ccDate1, the
// time picker ccTime1 (12-hour) and lblInstructions listing the limits.
// By value type, letter case ignored:
// - "Date": the calendar alone; limits sMin/sMax as "yyyy-MM-dd" cover whole
//   days (00:00:00 to 23:59:59); the answer is the picked day as "yyyy-MM-dd"
//   in Tag and TagHumanReadable.
// - "DateTime", "Timestamp": both pickers; limits as "yyyy-MM-dd HH:mm:ss",
//   exactly; the answer is the picked day at the picked hour and minute,
//   keeping the seconds of the date it was opened with, a date value in Tag
//   and the locale's short date and time in TagHumanReadable.
// Load opens on Tag when it reads as a date, else on the minimum, else now;
// it does not compare with the limits. A limit that does not read in its
// form ends Load at that step, so the calendar takes no date and Validate
// marks the row and refuses it without a message. Validate refuses a value
// before the minimum or after the maximum (a value equal to one passes),
// quoting the limit's text as stored, and marks the row.
class ccDynamicDateTime : public itrDynamicRows {
    Q_OBJECT
public:
    explicit ccDynamicDateTime(QWidget* parent = nullptr);

    QLabel* lblPrompt() const { return mPrompt; }
    ccDate* ccDate1() const { return mDate; }
    ccTime* ccTime1() const { return mTime; }
    QLabel* lblInstructions() const { return mInstructions; }

    QString sType() const { return msType; }
    std::optional<QDateTime> dtmMinDate() const { return mMin; }
    std::optional<QDateTime> dtmMaxDate() const { return mMax; }

    void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) override;
    void Save() override;
    bool Validate() override;

private:
    enum class Mode { Date, DateTime };
    Mode mode() const;
    // A limit read in the row's form; none for an unreadable text.
    std::optional<QDateTime> readLimit(const QString& text) const;
    // The picked day with the time picker's hour and minute, written into
    // the picker's own date.
    QDateTime combined() const;

    QLabel* mPrompt = nullptr;
    ccDate* mDate = nullptr;
    ccTime* mTime = nullptr;
    QLabel* mInstructions = nullptr;
    QString msType;
    std::optional<QDateTime> mMin;
    std::optional<QDateTime> mMax;
};
