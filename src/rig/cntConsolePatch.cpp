/*
 * Builds a bare widget that takes no keyboard focus and has a translucent background.
 */
#include "rig/cntConsolePatch.h"

cntConsolePatch::cntConsolePatch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntConsolePatch"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
