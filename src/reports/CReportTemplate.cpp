/*
 * Ties the three text fields and the UUID of a report template to their names.
 */
#include "reports/CReportTemplate.h"

KE_FIELD_TABLE(CReportTemplate)
{
    f.text("Template_Name", &CReportTemplate::Template_Name);
    f.text("Template_Type", &CReportTemplate::Template_Type);
    f.text("Template_Data", &CReportTemplate::Template_Data);
    f.uuid();
}
