/*
 * Turns clicks on two buttons into the signals OKClicked and CancelClicked, and keeps the bar in
 * its holder's corner. The holder creates the bar, calls PlaceBottomRight, connects its handlers
 * and then calls OpenStep, which sets the captions and keys and raises Open. The buttons' meaning
 * hangs on their side, not on their caption.
 */
#include "reports/kit/dialogs/ccOKCancel.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/text/LocalizedStrings.h"

#include <QEvent>
#include <QPushButton>

namespace {

// The width is exactly two buttons of 80 with a gap of 12, the right one starting at 92; it must
// change together with the geometries in the constructor.
constexpr int kWidth = 172;
constexpr int kHeight = 27;
constexpr int kRightGap = 20;

} // namespace

ccOKCancel::ccOKCancel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ccOKCancel"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    // The stored layout has the captions the wrong way round; the open step
    // puts "OK" on the left and "Cancel" on the right.
    mLeft = new QPushButton(QStringLiteral("Cancel"), this);
    mLeft->setObjectName(QStringLiteral("pbLeft"));
    mLeft->setGeometry(0, 4, 80, 20);
    // Inside a dialog Qt makes push buttons auto-default, which would let the focused one answer
    // Return; OpenStep assigns the keys instead.
    mLeft->setAutoDefault(false);
    mRight = new QPushButton(QStringLiteral("OK"), this);
    mRight->setObjectName(QStringLiteral("pbRight"));
    mRight->setGeometry(92, 4, 80, 20);
    mRight->setAutoDefault(false);
    connect(mLeft, &QPushButton::clicked, this, [this] { Q_EMIT OKClicked(); });
    connect(mRight, &QPushButton::clicked, this, [this] { Q_EMIT CancelClicked(); });
}

QString ccOKCancel::kOK(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("ccOKCancel.kOK"), QStringLiteral("OK"), language);
}

QString ccOKCancel::kCancel(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("ccOKCancel.kCancel"), QStringLiteral("Cancel"), language);
}

QString ccOKCancel::DefaultButtonCaption() const { return mLeft->text(); }

void ccOKCancel::SetDefaultButtonCaption(const QString& caption) { mLeft->setText(caption); }

QString ccOKCancel::CancelButtonCaption() const { return mRight->text(); }

void ccOKCancel::SetCancelButtonCaption(const QString& caption)
{
    mRight->setText(caption);
    mRight->setVisible(!caption.isEmpty());
}

void ccOKCancel::OpenStep()
{
    // This also brings back a Cancel button hidden earlier, as long as the localised caption is
    // not empty, so a holder that wants it hidden must do so after this call.
    SetCancelButtonCaption(kCancel());
    SetDefaultButtonCaption(kOK());
    // Return presses OK and Escape Cancel, each as a click, so the holder hears
    // of it (a dialog would otherwise reject itself on Escape).
    if (QWidget* top = window(); top && top != this)
        DialogKeys::Set(top, mLeft, mRight);
    Q_EMIT Open();
}

void ccOKCancel::PlaceBottomRight(int bottomGap)
{
    mBottomGap = bottomGap;
    if (QWidget* holder = parentWidget())
        holder->installEventFilter(this);
    FollowParentSize();
}

void ccOKCancel::FollowParentSize()
{
    // A gap of -1 means the bar was never placed, and it is then left alone. In a 268 by 266
    // holder with a gap of 20 the bar moves to x = 268 - 20 - 172 = 76 and y = 266 - 20 - 27 =
    // 219.
    if (QWidget* holder = parentWidget(); holder && mBottomGap >= 0)
        move(holder->width() - kRightGap - kWidth, holder->height() - mBottomGap - kHeight);
}

bool ccOKCancel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowParentSize();
    // The resize is only observed: the base call does not consume it, so the holder still handles
    // its own event.
    return QWidget::eventFilter(watched, event);
}
