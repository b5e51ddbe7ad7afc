#pragma once

#include "reports/ReportTemplateNameDialog.h"

// Asks for the new name of a report template stored in the show; the caller
// treats an empty answer as "leave it as it is". Main thread; modal.
class dlogRenameReportTemplate : public ReportTemplateNameDialog {
public:
    explicit dlogRenameReportTemplate(QWidget* parent = nullptr);

    // Opens with `name` in the field (an empty one too) and answers when closed.
    QString ShowDialog(const QString& name);
};
