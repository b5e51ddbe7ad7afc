#include "reports/kit/dialogs/ScriptArea.h"

#include "reports/kit/datasource/DBWrapper.h"

ScriptArea::ScriptArea(QWidget* parent) : QPlainTextEdit(parent) { setObjectName(QStringLiteral("ScriptArea")); }
