/*
 * Picks a time of day with popups and signals each change. The stored hour and minute are the
 * result, while the popups are both display and input, converted between 12-hour rows and 24-hour
 * values in both directions. Popup changes run through one handler, UpdateTime, whether the user
 * or SetTime causes them, so SetTime has to store its arguments again after its selections.
 */
#include "reports/parameters/ccTime.h"

#include "common/text/modTextTimeUtils.h"
#include "platform/runtime/EventGuard.h"
#include "reports/kit/MenuTags.h"
#include "reports/parameters/RowPopup.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(r);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The number a row's text reads as, truncated; a popup without a selection counts 0.
int64_t selectedNumber(const QComboBox* popup)
{
    return popup->currentIndex() < 0 ? 0 : modTextTimeUtils::WholePart(modTextTimeUtils::NumberValue(popup->currentText()));
}

} // namespace

ccTime::ccTime(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccTime"));
    resize(224, 89);
    setFocusPolicy(Qt::NoFocus);

    auto popup = [this](const char* name, const QRect& r) {
        auto* p = new RowPopup(this);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(r);
        // Connected before the popup has rows, so filling it would already run UpdateTime; the two
        // Open methods block signals for that reason.
        connect(p, &QComboBox::currentIndexChanged, this,
                [this] { EventGuard::Run(QStringLiteral("ccTime.pm_Change"), [this] { UpdateTime(); }); });
        return p;
    };
    mLabel1 = makeLabel(this, "Label1", QStringLiteral("Hours"), QRect(7, 7, 68, 20), Qt::AlignLeft);
    mHour = popup("pmHour", QRect(7, 31, 55, 20));
    mLabel2 = makeLabel(this, "Label2", QStringLiteral("Minutes"), QRect(87, 7, 70, 20), Qt::AlignLeft);
    mMinutes = popup("pmMinutes", QRect(87, 31, 55, 20));
    mAMPMCaption = makeLabel(this, "lblAMPM", QStringLiteral("AM/PM"), QRect(161, 7, 55, 20), Qt::AlignLeft);
    mAMPM = popup("pmAMPM", QRect(161, 31, 55, 20));
    mTime = makeLabel(this, "lblTime", QStringLiteral("*"), QRect(0, 63, 224, 20), Qt::AlignHCenter);
    setTabOrder(mHour, mMinutes);
    setTabOrder(mMinutes, mAMPM);

    pmMinutes_Open();
    pmAMPM_Open();
}

void ccTime::pmMinutes_Open()
{
    // Filling is the popup's opening, not a change the user made: Qt selects
    // the first row added, which must not rewrite the time.
    const QSignalBlocker quiet(mMinutes);
    mMinutes->clear();
    for (int m = 0; m < 60; ++m)
        AddRowWithTag(mMinutes, QString::number(m), m);
}

void ccTime::pmAMPM_Open()
{
    const QSignalBlocker quiet(mAMPM);
    mAMPM->clear();
    mAMPM->addItem(QStringLiteral("AM"));
    mAMPM->addItem(QStringLiteral("PM"));
}

// Reads bIs24Hour, so the mode must be set before the call. Signals are not blocked here: clearing
// and refilling can run UpdateTime and overwrite iHour, which is why SetTime assigns the hour only
// afterwards.
void ccTime::LoadHours()
{
    mHour->clear();
    mAMPM->setVisible(!bIs24Hour);
    mAMPMCaption->setEnabled(!bIs24Hour);
    if (bIs24Hour) {
        for (int h = 0; h < 24; ++h)
            AddRowWithTag(mHour, QString::number(h), h);
    } else {
        // The row reading 12 carries tag 0 and comes first, because 12 starts both halves of the
        // day.
        AddRowWithTag(mHour, QStringLiteral("12"), 0);
        for (int h = 1; h < 12; ++h)
            AddRowWithTag(mHour, QString::number(h), h);
    }
}

void ccTime::SetTime(int64_t hour, int64_t minute, bool is24Hour)
{
    bIs24Hour = is24Hour;
    LoadHours();
    iHour = hour;
    iMinute = minute;
    if (bIs24Hour) {
        SelectRowByTag(mHour, QVariant::fromValue<qlonglong>(hour));
    } else {
        // Maps the hour to a row tag: 0 and 12 both select the row reading 12, and 15 selects 3.
        // The AM/PM row then tells the halves apart.
        SelectRowByTag(mHour, QVariant::fromValue<qlonglong>(hour >= 12 ? hour - 12 : hour));
        mAMPM->setCurrentIndex(hour < 12 ? 0 : 1);
    }
    SelectRowByTag(mMinutes, QVariant::fromValue<qlonglong>(minute));
    // The selections above rewrote the stored time from the popups on the
    // way; a time no row shows (25:61) would otherwise come back as an earlier
    // row's.
    iHour = hour;
    iMinute = minute;
}

void ccTime::GetTime(int64_t& hour, int64_t& minute) const
{
    hour = iHour;
    minute = iMinute;
}

void ccTime::UpdateTime()
{
    if (mHour->currentIndex() >= 0) {
        // Works from the row's text, not its tag. In 12-hour mode 12 AM becomes 12 - 12 = 0, 12 PM
        // stays 12, and 3 PM becomes 3 + 12 = 15.
        const int64_t v = selectedNumber(mHour);
        if (bIs24Hour)
            iHour = v;
        else if (mAMPM->currentIndex() == 0)
            iHour = v > 11 ? v - 12 : v;
        else
            iHour = v == 12 ? 12 : v + 12;
    }
    if (mMinutes->currentIndex() >= 0)
        iMinute = selectedNumber(mMinutes);
    // The label repeats what the popups show, not iHour: a stored 15 appears as hour 3 with PM.
    QString text = modTextTimeUtils::TwoDigitText(selectedNumber(mHour)) + QLatin1Char(':')
                   + modTextTimeUtils::TwoDigitText(selectedNumber(mMinutes));
    if (!bIs24Hour)
        text += QLatin1Char(' ') + (mAMPM->currentIndex() >= 0 ? mAMPM->currentText() : QString());
    mTime->setText(text);
    Q_EMIT NewTime(iHour, iMinute);
}
