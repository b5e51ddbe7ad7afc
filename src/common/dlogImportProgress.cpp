/*
 * Copies progress values that the setters have stored in mState to two bars and three labels at
 * each timer tick, so the setters touch no control. One dialog is shared: ImplicitInstance hands
 * out the same object until it is destroyed. Cancel only calls the stored action.
 */
#include "common/dlogImportProgress.h"

#include "platform/FwProgressBar.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// The bars show nothing below 0: an empty list gives a maximum of -1.
int barValue(int64_t v) { return int(std::clamp<int64_t>(v, 0, INT32_MAX)); }

} // namespace

dlogImportProgress::dlogImportProgress(QWidget* parent)
    : QDialog(parent), mTextLine1(new QLabel(this)), mTextLine2(new QLabel(this)), mTextLine3(new QLabel(this)),
      mTotal(new FwProgressBar(this)), mItem(new FwProgressBar(this)),
      mPushCancel(new QPushButton(QStringLiteral("Cancel"), this)), mTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("dlogImportProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(440, 170);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // The labels stand at 12, 34 and 56, so the last ends at 76, above the total bar at 82.
    int top = 12;
    for (auto [label, name] : {std::pair{mTextLine1, "textLine1"}, {mTextLine2, "textLine2"}, {mTextLine3, "textLine3"}}) {
        label->setObjectName(QLatin1String(name));
        label->setGeometry(20, top, 400, 20);
        label->setAlignment(Qt::AlignCenter);
        top += 22;
    }
    mTotal->setObjectName(QStringLiteral("progTotalProgressBar"));
    mTotal->setGeometry(20, 82, 400, 12);
    mItem->setObjectName(QStringLiteral("progProgressBar"));
    mItem->setGeometry(20, 102, 400, 12);
    mTotal->SetMaximum(100);
    mItem->SetMaximum(100);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(340, 132, 80, 24);
    // Nothing in this class enables Cancel; an opener that sets a cancel action has to enable it
    // through pushCancel().
    mPushCancel->setEnabled(false);
    mPushCancel->setAutoDefault(false);
    mTimer->setObjectName(QStringLiteral("timrUIUpdate"));
    mTimer->setInterval(200);
    connect(mTimer, &QTimer::timeout, this, [this] { UpdateDialogUI(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

// Only a destroyed dialog is replaced. One that is hidden but alive comes back with its stored
// values and cancel action, so the opener has to set them anew.
dlogImportProgress* dlogImportProgress::ImplicitInstance()
{
    static QPointer<dlogImportProgress> instance;
    if (!instance)
        instance = new dlogImportProgress;
    return instance;
}

void dlogImportProgress::UpdateDialogUI()
{
    // barValue brings each 64-bit figure into int range: -1 becomes 0 and 3000000000 becomes
    // 2147483647.
    mItem->SetMaximum(barValue(mState.ProgressMaximum()));
    mItem->SetValue(barValue(mState.ProgressValue()));
    mTotal->SetMaximum(barValue(mState.TotalProgressMaximum()));
    mTotal->SetValue(barValue(mState.TotalProgressValue()));
    mTextLine1->setText(mState.Line1());
    mTextLine2->setText(mState.Line2());
    mTextLine3->setText(mState.Line3());
}

void dlogImportProgress::pushCancel_Action()
{
    // Calling an empty std::function throws, so without an action a click does nothing.
    if (mCancelAction)
        mCancelAction();
}
