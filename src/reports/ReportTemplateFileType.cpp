/*
 * Fetches the report template file type, creating its set on first need, and derives the name test
 * and dialog filter from it.
 */
#include "reports/ReportTemplateFileType.h"

#include "common/FileTypes.h"

FileTypePtr ReportTemplateFileType()
{
    if (!FileTypesReportTemplate::ReportTemplate())
        FileTypesReportTemplate::Create();
    return FileTypesReportTemplate::ReportTemplate();
}

bool IsReportTemplateFileName(const QString& fileName)
{
    // A bare ".orv_report" fails the length test; "a.orv_report" passes.
    return fileName.endsWith(ReportTemplateFileType()->Extensions, Qt::CaseInsensitive)
           && fileName.size() > ReportTemplateFileType()->Extensions.size();
}

QList<Prompts::FileFilter> ReportTemplateFileFilter()
{
    const FileTypePtr type = ReportTemplateFileType();
    return {{type->Name, {QStringLiteral("*") + type->Extensions}}};
}
