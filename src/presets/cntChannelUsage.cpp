/*
 * Sets up a translucent widget that takes no focus and reports no status text.
 */
#include "presets/cntChannelUsage.h"

cntChannelUsage::cntChannelUsage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntChannelUsage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

QString cntChannelUsage::GetGeneralStatusText() { return QString(); }
