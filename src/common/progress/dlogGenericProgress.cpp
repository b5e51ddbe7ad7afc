#include "common/progress/dlogGenericProgress.h"

#include "platform/runtime/FwDelay.h"
#include "platform/widgets/FwProgressBar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

dlogGenericProgress::dlogGenericProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogGenericProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(317, 64);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);

    mProgressBar = new FwProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("progProgressBar"));
    mProgressBar->setGeometry(20, 14, 277, 20);

    mRefresh = new QTimer(this);
    mRefresh->setObjectName(QStringLiteral("timrRefresh"));
    mRefresh->setInterval(500);
    connect(mRefresh, &QTimer::timeout, this, &dlogGenericProgress::timrRefresh_Action);
    mRefresh->start();
}

void dlogGenericProgress::ShowDialog(const QString& title)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    show();
    repaint();
    DelayMBS(0.5);
}

void dlogGenericProgress::timrRefresh_Action() { mProgressBar->Refresh(); }

void dlogGenericProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void dlogGenericProgress::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
