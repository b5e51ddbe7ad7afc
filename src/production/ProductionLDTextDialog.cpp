/*
 * Lets the user edit one longer text on behalf of the production information dialog. The text goes
 * in through SetText, and OK hands the edited version to the target through Accept before closing,
 * while Cancel closes without handing anything over. Both end in done, which closes the sheet and
 * schedules its deletion.
 */
#include "production/ProductionLDTextDialog.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "production/dlogProductionInfo.h"

#include <QPlainTextEdit>
#include <QPushButton>

ProductionLDTextDialog::ProductionLDTextDialog(dlogProductionInfo* target, const char* className, const QString& title,
                                               const char* textAreaName, const QString& toolTip)
    : QDialog(target), mTarget(target)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(title);
    // A sheet over the production information dialog.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(766, 296));

    mText = new QPlainTextEdit(this);
    mText->setObjectName(QString::fromLatin1(textAreaName));
    mText->setGeometry(20, 14, 726, 230);
    mText->setToolTip(toolTip);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab types a tab character here, which becomes part of the text.
    mText->setTabChangesFocus(false);

    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(666, 256, 80, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(574, 256, 80, 20);
    DialogKeys::Set(this, mPushOK, mPushCancel);
    setTabOrder(mText, mPushOK);
    setTabOrder(mPushOK, mPushCancel);

    connect(mPushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("ProductionLDTextDialog.pushOK_Action"), [this] { pushOK_Action(); }));
    connect(mPushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("ProductionLDTextDialog.pushCancel_Action"), [this] { pushCancel_Action(); }));
    Event_Open();
}

void ProductionLDTextDialog::Event_Open() { SwapButtonPositions(mPushOK, mPushCancel); }

void ProductionLDTextDialog::SetText(const QString& text) { mText->setPlainText(text); }

QString ProductionLDTextDialog::Text() const { return mText->toPlainText(); }

void ProductionLDTextDialog::pushOK_Action()
{
    // The text is handed over while the dialog is still open; without a target it is dropped and
    // the dialog only closes.
    if (mTarget)
        Accept(*mTarget, Text());
    done(QDialog::Accepted);
}

void ProductionLDTextDialog::pushCancel_Action() { done(QDialog::Rejected); }

void ProductionLDTextDialog::done(int result)
{
    // Qt's own reject also ends here, so a second close can arrive while the first is running. The
    // flag is set before QDialog::done so that such a call returns at once and deletion is
    // scheduled a single time.
    if (mClosed)
        return;
    mClosed = true;
    QDialog::done(result);
    // Every closing ends the instance; the next opening makes a new one.
    deleteLater();
}
