#include "imports/ma1/MA1ImportThread.h"

#include "imports/ImportProgressState.h"

#include <QFileInfo>

bool MA1ImportThread::ProcessFile(const QString& path, const DocContext& ctx)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db)
        return false;
    mFile = path;
    mCtx = ctx;
    return Start();
}

void MA1ImportThread::Run()
{
    mStored = false;
    Event_Run();
}

void MA1ImportThread::CleanUp(State endState)
{
    if (endState == State::EndedWithError)
        LogText(QStringLiteral("ERROR - ") + ErrorMessage());
}

void MA1ImportThread::SetProgressTextLine1(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine1(text);
}

void MA1ImportThread::SetProgressTextLine2(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine2(text);
}

void MA1ImportThread::SetProgressTextLine3(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine3(text);
}

void MA1ImportThread::SetProgressValue(int64_t value)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetProgressValue(value);
}

void MA1ImportThread::SetProgressMaximum(int64_t maximum)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetProgressMaximum(maximum);
}

void MA1ImportThread::LogText(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->LogText(text);
}

void MA1ImportThread::LogFileStart(const QString& kindWord, const QString& displayName)
{
    SetProgressTextLine2(QStringLiteral("Analyising file..."));
    LogText(QStringLiteral("----------------------------------"));
    LogText(QStringLiteral("Importing ") + kindWord + QStringLiteral(" file - ") + displayName);
}
