/*
 * Keeps the last text given to DisplayLog in a translucent widget without focus.
 */
#include "presets/cntImportLog.h"

cntImportLog::cntImportLog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntImportLog"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntImportLog::DisplayLog(const QString& logText) { mLogText = logText; }
