#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>

// One report template stored in the show document: a row of ReportTemplates,
// whose Template_Data is the template's JSON text exactly as a template file
// holds it (the record never parses it). Every user passes the table name
// "ReportTemplates".
class CReportTemplate : public KE_ActiveRecord_Base {
    KE_RECORD(CReportTemplate)
public:
    QString Template_Name;
    QString Template_Type;
    QString Template_Data;
};
