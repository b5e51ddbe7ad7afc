#include "reports/cntReportPreview.h"

cntReportPreview::cntReportPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntReportPreview"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntReportPreview::UserActionDispatch(const QString& action)
{
    // The view's commands arrive with the view's own issue.
    (void)action;
}
