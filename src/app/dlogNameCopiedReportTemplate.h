#pragma once

#include "reports/ReportTemplateNameDialog.h"

// Asks for the name under which a report template is copied. It checks
// nothing: the caller treats an empty answer as "do nothing".
class dlogNameCopiedReportTemplate : public ReportTemplateNameDialog {
public:
    explicit dlogNameCopiedReportTemplate(QWidget* parent = nullptr);

    // Opens with `name` in the field unless it is empty.
    QString ShowDialog(const QString& name);

    // A copied template's name is used as a file name in the templates
    // folder: refuse separators, ".." and control characters, which could lead
    // out of it or name a file no one can type; anything else goes as typed.
    static bool IsAcceptableTemplateName(const QString& name);
};
