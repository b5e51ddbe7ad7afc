/*
 * Sets up a translucent widget that takes no focus and reports empty status.
 */
#include "cues/cntCueData.h"

cntCueData::cntCueData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString cntCueData::GetGeneralStatusText() { return QString(); }
