#pragma once

#include "platform/files/FileType.h"

#include <QList>

#include "platform/prompts/Prompts.h"

// The program's file type of report template files: name "ReportTemplate",
// extension ".orv_report", the one member of FileTypesReportTemplate. Made at
// start-up (FileTypes::CreateAll); a caller that comes first (a test) has the
// set created then, so it never answers null.
FileTypePtr ReportTemplateFileType();

// Whether a file name carries the template extension, in any letter case.
bool IsReportTemplateFileName(const QString& fileName);

// The filter of every open and save dialog for templates.
QList<Prompts::FileFilter> ReportTemplateFileFilter();
