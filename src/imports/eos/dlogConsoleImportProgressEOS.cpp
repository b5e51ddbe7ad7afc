#include "imports/eos/dlogConsoleImportProgressEOS.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/eos/thrdImportEOSCSV.h"
#include "platform/FwProgressBar.h"
#include "platform/FwText.h"
#include "platform/Prompts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

dlogConsoleImportProgressEOS::dlogConsoleImportProgressEOS(IConsoleDataHost& host, QWidget* parent) : QDialog(parent), mHost(host)
{
    setObjectName(QStringLiteral("dlogConsoleImportProgressEOS"));
    setWindowTitle(QStringLiteral("Import Progress"));
    setFixedSize(458, 214);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);

    auto label = [this](const char* name, int top) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(20, top, 418, 20);
        return l;
    };
    textLine1 = label("textLine1", 14);
    textLine2 = label("textLine2", 46);
    textLine3 = label("textLine3", 78);
    auto bar = [this](const char* name, int top) {
        auto* b = new FwProgressBar(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(20, top, 418, 20);
        b->SetMaximum(100);
        b->SetValue(0);
        return b;
    };
    progTotalProgressBar = bar("progTotalProgressBar", 110);
    progProgressBar = bar("progProgressBar", 142);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(358, 174, 80, 20);
    pushCancel->setEnabled(false);
    pushCancel->setAutoDefault(false);

    timrUIUpdate = new QTimer(this);
    timrUIUpdate->setObjectName(QStringLiteral("timrUIUpdate"));
    timrUIUpdate->setInterval(500);
    connect(timrUIUpdate, &QTimer::timeout, this, &dlogConsoleImportProgressEOS::timrUIUpdate_Action);
}

dlogConsoleImportProgressEOS::~dlogConsoleImportProgressEOS() = default;

void dlogConsoleImportProgressEOS::ProcessFile(const QString& path, DocContext& ctx, bool replace, bool importSubmastersAsCues)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db) {
        mState.LogText(QStringLiteral("ERROR: EOS CSV Import Invalid Parameters."));
        close();
        return;
    }
    mCtx = &ctx;
    mFileName = QFileInfo(path).fileName();
    mImportThread = std::make_unique<thrdImportEOSCSV>(&mState);
    timrUIUpdate->start();
    if (!mImportThread->ProcessFile(path, ctx, replace, importSubmastersAsCues)) {
        timrUIUpdate->stop();
        mState.LogText(QStringLiteral("ERROR: EOS CSV Import Failed to Start Thread."));
        mImportThread.reset();
        close();
        return;
    }
    exec();
}

void dlogConsoleImportProgressEOS::UpdateDialogUI()
{
    progProgressBar->SetMaximum(int(mState.ProgressMaximum()));
    progProgressBar->SetValue(double(mState.ProgressValue()));
    progTotalProgressBar->SetMaximum(int(mState.TotalProgressMaximum()));
    progTotalProgressBar->SetValue(double(mState.TotalProgressValue()));
    textLine1->setText(mState.Line1());
    textLine2->setText(mState.Line2());
    textLine3->setText(mState.Line3());
}

void dlogConsoleImportProgressEOS::timrUIUpdate_Action()
{
    UpdateDialogUI();
    CheckThread();
}

void dlogConsoleImportProgressEOS::CheckThread()
{
    if (!mImportThread || !mImportThread->IsThreadFinished())
        return;
    timrUIUpdate->stop();
    mImportThread->Wait();
    const bool failed = mState.failed.load();
    mStored = !failed && mImportThread->Outcome() == EOS_CONSOLE::EosCsvImport::Outcome::Stored;
    // The run's lines go to the import log one by one, so an error line keeps
    // its flag when only errors are logged.
    const QStringList lines = mState.LogTextSoFar().split(fw::EndOfLine(), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        mCtx->log->LogText(line, line.startsWith(QStringLiteral("ERROR")));
    if (failed) {
        mCtx->log->LogText(QStringLiteral("ERROR: ") + mImportThread->ErrorMessage(), true);
    } else if (mStored) {
        mHost.MakeShowDocumentDirty();
        ConsoleDataOps::SetProductionInfoLastImportedFileName(*mCtx, mFileName);
        mHost.CreateTrackedCueDataDB();
        mHost.BuildTrackedCueDataDB();
    }
    // The worker is done; the close box may close the dialog from now on.
    mImportThread.reset();
    accept();
    if (failed)
        Prompts::instance().MsgBox(QStringLiteral("The EOS CSV import failed and nothing was imported.") + fw::EndOfLine()
                                   + lines.filter(QStringLiteral("ERROR")).join(fw::EndOfLine()));
}

void dlogConsoleImportProgressEOS::closeEvent(QCloseEvent* event)
{
    if (mImportThread && !mImportThread->IsDone()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void dlogConsoleImportProgressEOS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
