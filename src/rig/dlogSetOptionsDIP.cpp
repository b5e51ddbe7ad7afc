/*
 * Only supplies the base dialog with this variant's name and title.
 */
#include "rig/dlogSetOptionsDIP.h"

dlogSetOptionsDIP::dlogSetOptionsDIP(QWidget* parent)
    : FixtureOptionsDialog(parent, QStringLiteral("dlogSetOptionsDIP"), QStringLiteral("DIP Switch Options"))
{}
