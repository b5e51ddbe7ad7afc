/*
 * Sets up a named child widget with a translucent background and no focus.
 */
#include "presets/cntCueLinkCommands.h"

cntCueLinkCommands::cntCueLinkCommands(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueLinkCommands"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
