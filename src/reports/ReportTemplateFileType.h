#pragma once

#include "platform/files/FileType.h"

// The program's file type of report template files: name "ReportTemplate",
// extension ".orv_report". Made (and registered) once, on first use.
FileTypePtr ReportTemplateFileType();

// Whether a file name carries the template extension, in any letter case.
bool IsReportTemplateFileName(const QString& fileName);
