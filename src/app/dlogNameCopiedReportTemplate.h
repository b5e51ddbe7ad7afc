#pragma once

#include "reports/ReportTemplateNameDialog.h"

// Asks for the name under which a report template is copied. It checks
// nothing: the caller treats an empty answer as "do nothing".
class dlogNameCopiedReportTemplate : public ReportTemplateNameDialog {
public:
    explicit dlogNameCopiedReportTemplate(QWidget* parent = nullptr);

    // Opens with `name` in the field unless it is empty.
    QString ShowDialog(const QString& name);
};
