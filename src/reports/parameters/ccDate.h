#pragma once

#include "reports/parameters/CalendarPicker.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QScrollBar;
class ccDate;

// One of the date picker's 42 day cells: it shows its picture (the day number
// the picker drew on it) and hands presses to the picker. `Name` is the day
// number it shows, empty until the picker first draws. Disabled cells (the
// neighbouring months' days) get no presses, as Qt delivers none to them.
class ccDateLC : public QWidget {
public:
    ccDateLC(int index, ccDate* owner);

    int Index() const { return mIndex; }
    QString Name;
    QImage Backdrop;
    // The mark the last drawing gave the day.
    CalendarPicker::Mark DrawnMark = CalendarPicker::Mark::OtherMonth;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int mIndex;
    ccDate* mOwner;
};

// The calendar date picker embedded in the date and time row of the report
// parameter prompt: a month of 42 day cells (six weeks, Monday first) under
// five navigation buttons (previous year, previous month, the current month,
// next month, next year) and the month heading, with the date line below.
//
// The embedder sets OpenDate, calls DidShow, and reads PickedDate. PickedDate
// is shared: DidShow takes the very OpenDate object, and each pick writes its
// day, month and year into it, keeping its time of day. A press on a day of
// the shown month picks it; on a day of a neighbouring month (reachable only
// by code, those cells being disabled) it picks that day and moves there. A
// double click picks as a press does, then sets meclose and raises NewDate.
//
// The shown month is the value of the hidden ScrollBar1 (CalendarPicker's v,
// January 1980 to January 2030); every change of it redraws. Before the first
// DidShow the cells carry no day and presses are ignored. Main thread only;
// it reports no errors of its own.
class ccDate : public QWidget {
    Q_OBJECT
public:
    explicit ccDate(QWidget* parent = nullptr);
    ~ccDate() override;

    // The localised weekday and month names (keys "ccDate.daylangage" and
    // "ccDate.monthlangage"); an empty language is the current one.
    static QString daylangage(const QString& language = {});
    static QString monthlangage(const QString& language = {});
    // The picture that Base64 text of an image holds; a null image when it holds none.
    static QImage getPicture(const QString& base64);

    // The date the next DidShow shows and picks; null: the current date and time.
    std::shared_ptr<QDateTime> OpenDate;
    // Sets the picker up for OpenDate (then cleared) and draws it.
    void DidShow();

    std::shared_ptr<QDateTime> PickedDate() const { return mPickedDate; }
    int PickedDay() const { return mPickedDay; }
    int PickedMonth() const { return mPickedMonth; }
    int PickedYear() const { return mPickedYear; }
    int PreviousMonth() const { return mPreviousMonth; }
    int NextMonth() const { return mNextMonth; }
    QDateTime DateDuJour() const { return mDateDuJour; }
    // The working date: after a drawing, day PickedDay of the shown month, held
    // to that month's last day.
    QDate now() const { return mNow; }
    const QStringList& Days() const { return mDays; }
    const QStringList& months() const { return mMonths; }
    // True once a day cell was double-clicked.
    bool meclose = false;

    // Redraws the grid, the month heading and the date line for the shown month.
    void CalendarPicker_draw_Select_Canvas();

    // The handlers, public so they can be driven as the events would.
    bool LC_MouseDown(ccDateLC* cell, int x, int y);
    void LC_DoubleClick(ccDateLC* cell, int x, int y);
    bool lblYear_Prev_MouseDown(int x, int y);
    bool lblMonth_Prev_MouseDown(int x, int y);
    bool lblToday_MouseDown(int x, int y);
    bool lblMonth_Next_MouseDown(int x, int y);
    bool lblYaer_Next_MouseDown(int x, int y);
    void ScrollBar1_ValueChanged();

    QLabel* lblMonth() const { return mMonth; }
    QLabel* lblday(int number) const; // 1 (Monday) to 7 (Sunday)
    QWidget* lblYear_Prev() const { return mNav[0]; }
    QWidget* lblMonth_Prev() const { return mNav[1]; }
    QWidget* lblToday() const { return mNav[2]; }
    QWidget* lblMonth_Next() const { return mNav[3]; }
    QWidget* lblYaer_Next() const { return mNav[4]; }
    ccDateLC* LC(int index) const;
    QScrollBar* ScrollBar1() const { return mScrollBar; }
    QLabel* lblDate() const { return mDate; }
    const QImage& Backdrop() const { return mBackdrop; }

Q_SIGNALS:
    void NewDate(const std::shared_ptr<QDateTime>& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The date line alone follows the picker's width.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Open();
    // Sets v; a value it already has raises nothing.
    void setShownMonth(int v);

    QLabel* mMonth = nullptr;
    std::array<QLabel*, 7> mDay{};
    std::array<QWidget*, 5> mNav{};
    std::array<ccDateLC*, CalendarPicker::kCellCount> mCells{};
    QScrollBar* mScrollBar = nullptr;
    QLabel* mDate = nullptr;
    QImage mBackdrop;

    std::shared_ptr<QDateTime> mPickedDate;
    int mPickedDay = 0;
    int mPickedMonth = 0;
    int mPickedYear = 0;
    int mPreviousMonth = 0;
    int mNextMonth = 0;
    QDateTime mDateDuJour;
    QDate mNow;
    QStringList mDays;
    QStringList mMonths;
};
