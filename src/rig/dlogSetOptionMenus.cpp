/*
 * Construction only hands the base dialog this variant's name and title.
 */
#include "rig/dlogSetOptionMenus.h"

dlogSetOptionMenus::dlogSetOptionMenus(QWidget* parent)
    : FixtureOptionsDialog(parent, QStringLiteral("dlogSetOptionMenus"), QStringLiteral("Fixture Options"))
{}
