/*
 * Supplies the object name, title and prompt of the rename dialog and fills its field before the
 * inherited RunDialog shows it.
 */
#include "reports/dlogRenameReportTemplate.h"

#include <QLineEdit>

dlogRenameReportTemplate::dlogRenameReportTemplate(QWidget* parent)
    : ReportTemplateNameDialog(QStringLiteral("dlogRenameReportTemplate"), QStringLiteral("Rename Report Template"),
                               QStringLiteral("Enter new name for Report Template"), parent)
{}

QString dlogRenameReportTemplate::ShowDialog(const QString& name)
{
    textName->setText(name);
    return RunDialog();
}
