/*
 * Sets up a named, translucent child widget that takes no focus.
 */
#include "presets/cntGroupData.h"

cntGroupData::cntGroupData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntGroupData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
