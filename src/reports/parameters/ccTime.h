#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;
class QLabel;

// The time picker embedded in the date and time row of the report parameter
// prompt: hour, minute and AM/PM popups over a label that repeats the time.
// Values going in and out are 24-hour values; the hour popup shows 12, 1 …
// 11 with AM/PM (12-hour mode) or 0 … 23 (24-hour mode, AM/PM hidden and its
// caption greyed).
//
// SetTime rebuilds the hour list for its mode and selects the rows of the
// time; afterwards iHour and iMinute are its arguments, even where no row
// shows them. Each change of a popup, also one made by code, runs UpdateTime:
// the popups are read into iHour and iMinute (a popup without a selection
// leaves its value alone), lblTime is rewritten and NewTime raised. GetTime
// hands out iHour and iMinute as stored. Main thread only; no errors of its own.
class ccTime : public QWidget {
    Q_OBJECT
public:
    explicit ccTime(QWidget* parent = nullptr);

    void SetTime(int64_t hour, int64_t minute, bool is24Hour);
    void GetTime(int64_t& hour, int64_t& minute) const;

    bool bIs24Hour = false;
    int64_t iHour = 0;
    int64_t iMinute = 0;

    QLabel* Label1() const { return mLabel1; }
    QComboBox* pmHour() const { return mHour; }
    QLabel* Label2() const { return mLabel2; }
    QComboBox* pmMinutes() const { return mMinutes; }
    QLabel* lblAMPM() const { return mAMPMCaption; }
    QComboBox* pmAMPM() const { return mAMPM; }
    QLabel* lblTime() const { return mTime; }

Q_SIGNALS:
    void NewTime(qint64 hour, qint64 minute);

private:
    void LoadHours();
    void UpdateTime();
    void pmMinutes_Open();
    void pmAMPM_Open();

    QLabel* mLabel1 = nullptr;
    QComboBox* mHour = nullptr;
    QLabel* mLabel2 = nullptr;
    QComboBox* mMinutes = nullptr;
    QLabel* mAMPMCaption = nullptr;
    QComboBox* mAMPM = nullptr;
    QLabel* mTime = nullptr;
};
