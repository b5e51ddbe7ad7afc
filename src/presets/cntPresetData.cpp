#include "presets/cntPresetData.h"

cntPresetData::cntPresetData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntPresetData"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
