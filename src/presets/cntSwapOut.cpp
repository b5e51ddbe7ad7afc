#include "presets/cntSwapOut.h"

cntSwapOut::cntSwapOut(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntSwapOut"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntSwapOut::UserActionDispatch(const QString& action, const QString& parameter)
{
    // The view's commands arrive with the view's own issue.
    (void)action;
    (void)parameter;
}
