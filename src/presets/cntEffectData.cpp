/*
 * Sets up a named, translucent child widget that takes no focus.
 */
#include "presets/cntEffectData.h"

cntEffectData::cntEffectData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntEffectData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
