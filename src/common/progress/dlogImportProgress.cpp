/*
 * Hands out one self-deleting dialog and moves reported progress into its controls. What a worker
 * reports lands in mState; once the opener has started the timer, a tick every 200 ms copies that
 * state to the labels and bars. Cancel runs the other way: it asks the installed query for abort
 * flags and raises them, leaving the dialog open.
 */
#include "common/progress/dlogImportProgress.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwProgressBar.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kWidth = 458;
constexpr int kHeight = 214;
constexpr int kMargin = 20;
constexpr int kRowStep = 32;

dlogImportProgress::AbortFlagsQuery& abortFlagsQuery()
{
    static dlogImportProgress::AbortFlagsQuery query;
    return query;
}

// The QPointer turns null when the dialog is destroyed, so deletion on close leaves no dangling
// pointer here.
QPointer<dlogImportProgress>& openInstance()
{
    static QPointer<dlogImportProgress> instance;
    return instance;
}

} // namespace

void dlogImportProgress::SetSearchAbortFlagsQuery(AbortFlagsQuery query) { abortFlagsQuery() = std::move(query); }

dlogImportProgress::dlogImportProgress(QWidget* parent)
    : QDialog(parent), mTextLine1(new QLabel(this)), mTextLine2(new QLabel(this)), mTextLine3(new QLabel(this)),
      mTotal(new FwProgressBar(this)), mItem(new FwProgressBar(this)),
      mPushCancel(new QPushButton(QStringLiteral("Cancel"), this)), mTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("dlogImportProgress"));
    setWindowTitle(QStringLiteral("Import Progess"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(kWidth, kHeight));
    // Closed is gone: the next accessor call makes a fresh dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    const int width = kWidth - 2 * kMargin;
    int top = 14;
    for (auto [label, name] : {std::pair{mTextLine1, "textLine1"}, {mTextLine2, "textLine2"}, {mTextLine3, "textLine3"}}) {
        label->setObjectName(QLatin1String(name));
        label->setGeometry(kMargin, top, width, 20);
        label->setAlignment(Qt::AlignCenter);
        // Three labels and two bars take five rows from 14 in steps of 32, so the button lands at
        // 14 + 5 * 32 = 174 and ends at 194, one margin above the bottom edge at 214.
        top += kRowStep;
    }
    mTotal->setObjectName(QStringLiteral("progTotalProgressBar"));
    mTotal->setGeometry(kMargin, top, width, 20);
    top += kRowStep;
    mItem->setObjectName(QStringLiteral("progProgressBar"));
    mItem->setGeometry(kMargin, top, width, 20);
    top += kRowStep;
    // These maxima last until the first UpdateDialogUI, which replaces them with the stored ones;
    // those start at 0.
    mTotal->SetMaximum(100);
    mItem->SetMaximum(100);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(kWidth - kMargin - 80, top, 80, 20);
    // A job that can be stopped has to enable the button through pushCancel().
    mPushCancel->setEnabled(false);
    // Cancel is neither the default nor the cancel button: only a click stops a job.
    DialogKeys::Set(this, nullptr, nullptr);
    mTimer->setObjectName(QStringLiteral("timrUIUpdate"));
    // The timer is not started here: its ticks would overwrite what a main-thread job writes
    // straight into the controls.
    mTimer->setInterval(200);
    connect(mTimer, &QTimer::timeout, this, [this] { timrUIUpdate_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

dlogImportProgress* dlogImportProgress::ImplicitInstance()
{
    QPointer<dlogImportProgress>& instance = openInstance();
    // A closed dialog waits for its deletion; it is no longer the open one.
    if (instance && instance->isVisible())
        return instance;
    instance = new dlogImportProgress;
    DialogOwner::StandOver(instance);
    instance->show();
    return instance;
}

void dlogImportProgress::UpdateDialogUI()
{
    // Each maximum goes in before its value, so the value meets the range it belongs to. The
    // getters read one at a time, so one tick may mix two reports.
    mItem->SetMaximum(mState.ProgressMaximum());
    mItem->SetValue(double(mState.ProgressValue()));
    mTotal->SetMaximum(mState.TotalProgressMaximum());
    mTotal->SetValue(double(mState.TotalProgressValue()));
    mTextLine1->setText(mState.Line1());
    mTextLine2->setText(mState.Line2());
    mTextLine3->setText(mState.Line3());
}

void dlogImportProgress::pushCancel_Action()
{
    const AbortFlagsQuery& query = abortFlagsQuery();
    if (!query)
        return;
    // The query returns shared pointers, so a flag stays alive while it is raised even if its
    // search ends meanwhile.
    for (const auto& flag : query())
        if (flag)
            flag->store(true);
}
