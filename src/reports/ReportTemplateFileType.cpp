#include "reports/ReportTemplateFileType.h"

FileTypePtr ReportTemplateFileType()
{
    static const FileTypePtr type = [] {
        auto t = std::make_shared<FileType>();
        t->Name = QStringLiteral("ReportTemplate");
        t->Extensions = QStringLiteral(".orv_report");
        t->toString();
        return t;
    }();
    return type;
}

bool IsReportTemplateFileName(const QString& fileName)
{
    return fileName.endsWith(ReportTemplateFileType()->Extensions, Qt::CaseInsensitive)
           && fileName.size() > ReportTemplateFileType()->Extensions.size();
}
