/*
 * Names the pane's widget and accepts action strings without acting on them.
 */
#include "profiles/cntGoboLibrary.h"

cntGoboLibrary::cntGoboLibrary(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("viewGoboLibrary")); }

void cntGoboLibrary::UserActionDispatch(const QString& action) { (void)action; }
