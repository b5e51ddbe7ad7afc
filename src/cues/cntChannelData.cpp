/*
 * Sets up a focus-free widget with a translucent background and an empty status text.
 */
#include "cues/cntChannelData.h"

cntChannelData::cntChannelData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntChannelData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString cntChannelData::GetGeneralStatusText() { return QString(); }
