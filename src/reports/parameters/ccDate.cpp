/*
 * Shows a month calendar and turns presses on it into a picked date. The hidden scroll bar's value
 * is the month on show: the navigation buttons change it, and its valueChanged signal redraws the
 * grid through CalendarPicker::Layout. The constructor builds the child widgets and then calls
 * Open for names, colours and backdrop; DidShow afterwards sets today and the picked date and
 * draws the first grid. A press on a cell changes mPickedDate, and a double click also emits
 * NewDate.
 */
#include "reports/parameters/ccDate.h"

#include "platform/runtime/EventGuard.h"
#include "platform/text/LocaleDateText.h"
#include "platform/text/LocalizedStrings.h"
#include "reports/parameters/CalendarPickerPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

constexpr int kWidth = 222;
// The date label ends exactly here (177 + 24), and the scroll bar at 214 lies below the edge.
constexpr int kHeight = 201;

// A navigation button: its icon, and a press handed to the picker.
class NavCanvas : public QWidget {
public:
    // The icon is decoded once here and kept, so painting needs no decoding.
    NavCanvas(QWidget* parent, const char* name, const QRect& r, const QString& picture, std::function<bool(int, int)> press)
        : QWidget(parent), mPicture(ccDate::getPicture(picture)), mPress(std::move(press))
    {
        setObjectName(QLatin1String(name));
        setGeometry(r);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, mPicture);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Stays false unless mPress answers true; an event left unaccepted goes on to the parent
        // widget.
        bool handled = false;
        const QPoint at = event->position().toPoint();
        EventGuard::Run(QStringLiteral("ccDate.%1_MouseDown").arg(objectName()), [&] { handled = mPress(at.x(), at.y()); });
        event->setAccepted(handled);
    }

private:
    QImage mPicture;
    std::function<bool(int, int)> mPress;
};

// Makes an opaque black-on-white label that hides the backdrop behind it. With points at 0 the
// default font size stays. Plain text format keeps Qt from reading a translated name as markup.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& r, const QString& text, int points, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(r);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    QFont f = label->font();
    if (points > 0)
        f.setPointSize(points);
    f.setBold(bold);
    label->setFont(f);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

void setTextColor(QLabel* label, const QColor& color)
{
    // Works on a copy of the label's own palette, so the white background set by makeLabel stays.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// ---- the day cell ----

ccDateLC::ccDateLC(int index, ccDate* owner) : QWidget(owner), mIndex(index), mOwner(owner)
{
    // All 42 cells share this object name; only mIndex tells them apart.
    setObjectName(QStringLiteral("LC"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ccDateLC::paintEvent(QPaintEvent*)
{
    // The picture stays null until the first CalendarPicker_draw_Select_Canvas, so the cell paints
    // nothing before that.
    if (Backdrop.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, Backdrop);
}

// Qt delivers no presses to a disabled widget, so with the mouse only days of the shown month get
// here.
void ccDateLC::mousePressEvent(QMouseEvent* event)
{
    bool handled = false;
    const QPoint at = event->position().toPoint();
    EventGuard::Run(QStringLiteral("ccDate.LC_MouseDown"), [&] { handled = mOwner->LC_MouseDown(this, at.x(), at.y()); });
    event->setAccepted(handled);
}

void ccDateLC::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as the double click alone;
    // the framework handles it as a press first.
    const QPoint at = event->position().toPoint();
    // Both calls share one guarded run, so if the press throws, NewDate is not emitted. The press
    // comes first because it makes sure mPickedDate is set.
    EventGuard::Run(QStringLiteral("ccDate.LC_DoubleClick"), [&] {
        mOwner->LC_MouseDown(this, at.x(), at.y());
        mOwner->LC_DoubleClick(this, at.x(), at.y());
    });
}

// ---- the picker ----

ccDate::ccDate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccDate"));
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);

    // 12 pixels wider to the left than designed (clear of the navigation
    // buttons, which end at 95): "Septembre 2088" needs 100 at 10 points bold.
    mMonth = makeLabel(this, "lblMonth", QRect(108, 8, 102, 18), QStringLiteral("Month"), 10, true);
    static const char* const kDayNames[7] = {"lblday1", "lblday2", "lblday3", "lblday4", "lblday5", "lblday6", "lblday7"};
    static const char* const kDayTexts[7] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};
    for (int c = 0; c < 7; ++c)
        mDay[size_t(c)] = makeLabel(this, kDayNames[c], QRect(9 + 29 * c, 22, 30, 22), QLatin1String(kDayTexts[c]), 9, false);

    // Neighbouring buttons overlap by one pixel column (this one covers 9 to 28, the next starts
    // at 28). The later sibling lies on top and gets the press there. The callbacks may capture
    // this, since the buttons are its children and are destroyed with it.
    mNav[0] = new NavCanvas(this, "lblYear_Prev", QRect(9, 8, 20, 18), CalendarPickerPictures::YearPrevious(),
                            [this](int x, int y) { return lblYear_Prev_MouseDown(x, y); });
    mNav[1] = new NavCanvas(this, "lblMonth_Prev", QRect(28, 8, 15, 18), CalendarPickerPictures::MonthPrevious(),
                            [this](int x, int y) { return lblMonth_Prev_MouseDown(x, y); });
    mNav[2] = new NavCanvas(this, "lblToday", QRect(42, 8, 20, 18), CalendarPickerPictures::Today(),
                            [this](int x, int y) { return lblToday_MouseDown(x, y); });
    mNav[3] = new NavCanvas(this, "lblMonth_Next", QRect(61, 8, 15, 18), CalendarPickerPictures::MonthNext(),
                            [this](int x, int y) { return lblMonth_Next_MouseDown(x, y); });
    mNav[4] = new NavCanvas(this, "lblYaer_Next", QRect(75, 8, 20, 18), CalendarPickerPictures::YearNext(),
                            [this](int x, int y) { return lblYaer_Next_MouseDown(x, y); });

    // Created column by column from the right, as the layout lists them.
    for (int column = 6; column >= 0; --column)
        for (int row = 0; row < 6; ++row) {
            // The same numbering as CalendarPicker::Month::cells, row by row: row 2, column 3 is
            // cell 17, placed at x 95, y 86. Cells are one pixel larger than their spacing, so
            // neighbours share an edge and creation order decides which lies on top.
            const int i = row * 7 + column;
            auto* cell = new ccDateLC(i, this);
            cell->setGeometry(8 + 29 * column, 44 + 21 * row, CalendarPicker::kCellWidth, CalendarPicker::kCellHeight);
            mCells[size_t(i)] = cell;
        }

    // Never visible; it stores the shown month, limits it to 0 through kLastMonthIndex and signals
    // a change.
    mScrollBar = new QScrollBar(Qt::Horizontal, this);
    mScrollBar->setObjectName(QStringLiteral("ScrollBar1"));
    mScrollBar->setGeometry(9, 214, 204, 15);
    mScrollBar->setRange(0, CalendarPicker::kLastMonthIndex);
    mScrollBar->setValue(0);
    mScrollBar->setSingleStep(1);
    mScrollBar->setPageStep(20);
    mScrollBar->setTracking(true);
    mScrollBar->setFocusPolicy(Qt::ClickFocus);
    mScrollBar->hide();
    // Connected only after range and value are set: the handler ends in a drawing that writes to
    // mDate, which is not made until below.
    connect(mScrollBar, &QScrollBar::valueChanged, this,
            [this] { EventGuard::Run(QStringLiteral("ccDate.ScrollBar1_ValueChanged"), [this] { ScrollBar1_ValueChanged(); }); });

    // The text is a placeholder until the first drawing puts a date there.
    mDate = makeLabel(this, "lblDate", QRect(0, 177, kWidth, 24), QStringLiteral("Sans_titre"), 0, false);

    Open();
}

ccDate::~ccDate() = default;

QString ccDate::daylangage(const QString& language)
{
    // The leading comma makes item 0 empty after the split, so Monday is item 1 and Sunday item 7.
    return LocalizedStrings::Lookup(QStringLiteral("ccDate.daylangage"), QStringLiteral(",Lun,Mar,Mer,Jeu,Ven,Sam,Dim"),
                                    language);
}

QString ccDate::monthlangage(const QString& language)
{
    // Item 0 is an empty pair of quotation marks, which puts January at item 1. The quotation
    // marks stay in the list; CalendarPicker::MonthName drops them.
    return LocalizedStrings::Lookup(QStringLiteral("ccDate.monthlangage"),
                                    QStringLiteral("\"\",\"Janvier\",\"Février\",\"Mars\",\"Avril\",\"Mai\",\"Juin\",\"Juillet\","
                                                   "\"Août\",\"Septembre\",\"Octobre\",\"Novembre\",\"Décembre\""),
                                    language);
}

QImage ccDate::getPicture(const QString& base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QImage picture;
    // When the data cannot be read the picture stays null, and drawing a null picture does
    // nothing.
    picture.loadFromData(bytes);
    return picture;
}

// Counted from 1, Monday first, while LC below counts from 0; both answer null outside their
// range.
QLabel* ccDate::lblday(int number) const { return number >= 1 && number <= 7 ? mDay[size_t(number - 1)] : nullptr; }

ccDateLC* ccDate::LC(int index) const
{
    return index >= 0 && index < CalendarPicker::kCellCount ? mCells[size_t(index)] : nullptr;
}

// Loads the texts and the backdrop but draws no grid: new month names appear with the next
// drawing.
void ccDate::Open()
{
    mMonths = monthlangage().split(QLatin1Char(','));
    mDays = daylangage().split(QLatin1Char(','));
    // A list with fewer than seven names leaves the remaining labels empty.
    for (int c = 1; c <= 7; ++c)
        mDay[size_t(c - 1)]->setText(c < mDays.size() ? mDays.at(c) : QString());
    mBackdrop = getPicture(CalendarPickerPictures::Backdrop());
    // Monday to Friday are green, Saturday orange and Sunday red, by position and not by text.
    for (int c = 0; c < 5; ++c)
        setTextColor(mDay[size_t(c)], QColor(0x00, 0xCC, 0x33));
    setTextColor(mDay[5], QColor(0xFF, 0x66, 0x00));
    setTextColor(mDay[6], QColor(0xFF, 0x00, 0x00));
}

void ccDate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, mBackdrop);
}

void ccDate::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // mDate is the last child made, so a resize before that has no label to widen.
    if (mDate)
        mDate->resize(width(), mDate->height());
}

// Moves to month v, held to the range: 606 becomes 600. A real change redraws the grid before this
// returns, through valueChanged. An unchanged value sends no signal, so a caller that needs a
// redraw anyway must ask for it.
void ccDate::setShownMonth(int v) { mScrollBar->setValue(CalendarPicker::HeldMonthIndex(v)); }

void ccDate::DidShow()
{
    mDateDuJour = QDateTime::currentDateTime();
    // The pointer itself is taken over, so later picks write into the very QDateTime that OpenDate
    // pointed to. Without one, the picker starts at the current time.
    mPickedDate = OpenDate ? OpenDate : std::make_shared<QDateTime>(QDateTime::currentDateTime());
    mNow = QDate::currentDate();
    // Used up by this showing; the next one starts from the current time unless OpenDate is set
    // again.
    OpenDate = nullptr;
    const QDate picked = mPickedDate->date();
    // May already redraw and overwrite the mPicked fields, so these are set afterwards.
    setShownMonth(CalendarPicker::MonthIndex(picked.year(), picked.month()));
    mPickedDay = picked.day();
    mPickedMonth = picked.month();
    mPickedYear = picked.year();
    // Needed even after setShownMonth, which draws nothing when the month is unchanged. For a date
    // in 1975 it puts January 1980 into mPickedMonth and mPickedYear, while mPickedDate keeps
    // 1975.
    CalendarPicker_draw_Select_Canvas();
}

void ccDate::CalendarPicker_draw_Select_Canvas()
{
    const int pickedDay = mPickedDay;
    // Today is the day stored by DidShow, so the red mark does not move while the picker stays
    // open past midnight.
    const CalendarPicker::Month month
        = CalendarPicker::Layout(mScrollBar->value(), mPickedDate ? mPickedDate->date() : QDate(), mDateDuJour.date(), mMonths);
    for (int i = 0; i < CalendarPicker::kCellCount; ++i) {
        const CalendarPicker::Cell& c = month.cells[size_t(i)];
        ccDateLC* cell = mCells[size_t(i)];
        // LC_MouseDown reads the day number back from this text.
        cell->Name = QString::number(c.day);
        cell->DrawnMark = c.mark;
        cell->Backdrop = CalendarPicker::CellPicture(cell->Name, c.mark);
        cell->setEnabled(c.enabled);
        cell->update();
    }
    mMonth->setText(month.heading);
    // Kept for LC_MouseDown, which compares a cell's index with them to tell the neighbouring
    // months' cells.
    mPreviousMonth = month.PreviousMonth;
    mNextMonth = month.NextMonth;
    mPickedDay = pickedDay;
    mPickedMonth = month.shown.month;
    mPickedYear = month.shown.year;
    // A picked day past this month's end shows as its last day, not as a day
    // of the month after.
    const QDate first(mPickedYear, mPickedMonth, 1);
    // With day 31 picked, April shows 30 April, and May shows 31 again because mPickedDay itself
    // is not clamped. Paging changes only this label; mPickedDate waits for a press on a cell.
    mNow = QDate(mPickedYear, mPickedMonth, std::clamp(mPickedDay, 1, first.daysInMonth()));
    mDate->setText(LocaleDateText(QDateTime(mNow, QTime(0, 0)), DateStyle::Short, TimeStyle::None));
}

bool ccDate::LC_MouseDown(ccDateLC* cell, int, int)
{
    if (!cell || cell->Name.isEmpty())
        return false;
    const int d = cell->Name.toInt();
    // Set before any drawing below, which uses it for the date label.
    mPickedDay = d;
    const int i = cell->Index();
    // For March 2024 the bounds are 4 and 34: cell 3 gives -1, cell 35 gives 1, and those between
    // give 0.
    const int direction = i < mPreviousMonth ? -1 : i > mNextMonth ? 1 : 0;
    const CalendarPicker::YearMonth pick = CalendarPicker::ShiftMonth(mPickedYear, mPickedMonth, direction);
    if (!mPickedDate)
        mPickedDate = std::make_shared<QDateTime>(QDateTime::currentDateTime());
    // Only the date is replaced; the time of day stays as it was.
    mPickedDate->setDate(QDate(pick.year, pick.month, d));
    const int v = mScrollBar->value();
    if (direction < 0) {
        if (v > mScrollBar->minimum())
            setShownMonth(v - 1);
    } else if (direction > 0) {
        if (v < mScrollBar->maximum())
            setShownMonth(v + 1);
    } else {
        // The month does not change, so the scroll bar sends no signal and the new mark has to be
        // drawn directly.
        CalendarPicker_draw_Select_Canvas();
    }
    return true;
}

void ccDate::LC_DoubleClick(ccDateLC*, int, int)
{
    // Set before the signal, so a directly connected receiver already finds it true.
    meclose = true;
    Q_EMIT NewDate(mPickedDate);
}

bool ccDate::lblYear_Prev_MouseDown(int, int)
{
    // Less than a year from the start, the step is cut short: 5 - 12 = -7 is held to 0, January
    // 1980.
    if (mScrollBar->value() > mScrollBar->minimum())
        setShownMonth(mScrollBar->value() - 12);
    return true;
}

bool ccDate::lblMonth_Prev_MouseDown(int, int)
{
    if (mScrollBar->value() > mScrollBar->minimum())
        setShownMonth(mScrollBar->value() - 1);
    return true;
}

bool ccDate::lblToday_MouseDown(int, int)
{
    // Read afresh instead of from mDateDuJour. Only the shown month moves; nothing is picked.
    const QDate today = QDate::currentDate();
    setShownMonth(CalendarPicker::MonthIndex(today.year(), today.month()));
    return true;
}

bool ccDate::lblMonth_Next_MouseDown(int, int)
{
    if (mScrollBar->value() < mScrollBar->maximum())
        setShownMonth(mScrollBar->value() + 1);
    return true;
}

bool ccDate::lblYaer_Next_MouseDown(int, int)
{
    // Near the end the step is cut short too: 595 + 12 = 607 is held to 600.
    if (mScrollBar->value() < mScrollBar->maximum())
        setShownMonth(mScrollBar->value() + 12);
    return true;
}

// Every change of the shown month, by button or by cell, is drawn through here.
void ccDate::ScrollBar1_ValueChanged() { CalendarPicker_draw_Select_Canvas(); }
