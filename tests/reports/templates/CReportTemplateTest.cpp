/*
 * Follows one report template record between memory and the ReportTemplates table. A record made
 * without a key gets one at once, Save turns it into a row, the constructor that takes a key loads
 * that row, and Delete removes it. IsNew tells at each step whether a row stands behind the
 * record.
 */
#include "reports/templates/TemplateSupport.h"

#include <QRegularExpression>

namespace {

using ReportTemplateRecordTest = TemplateTest;

TEST_F(ReportTemplateRecordTest, StoresItsFourTextsInTheTablesColumns)
{
    EXPECT_EQ(CReportTemplate::Fields().Names(), (QStringList{"Template_Name", "Template_Type", "Template_Data", "UUID"}));
}

TEST_F(ReportTemplateRecordTest, ANewRecordHasItsUUIDAtOnceAndIsInsertedBySave)
{
    CReportTemplate t(show, "ReportTemplates");
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(t.UUID).hasMatch()) << t.UUID.toStdString();
    EXPECT_EQ(t.GetUUID(), t.UUID);
    EXPECT_TRUE(t.IsNew());
    EXPECT_EQ(t.Template_Name, "");
    EXPECT_EQ(t.Template_Type, "");
    EXPECT_EQ(t.Template_Data, "");
    EXPECT_TRUE(Rows().isEmpty()) << "nothing reaches the table before Save";

    t.Template_Name = "Rig";
    t.Template_Data = "{\"a\":\"\u00e9\"}";
    t.Save();
    EXPECT_FALSE(t.Error());
    EXPECT_FALSE(t.IsNew());
    EXPECT_NE(CReportTemplate(show, "ReportTemplates").UUID, t.UUID) << "every record its own UUID";

    CReportTemplate loaded(t.UUID, show, "ReportTemplates");
    EXPECT_FALSE(loaded.IsNew());
    EXPECT_EQ(loaded.Template_Name, "Rig");
    EXPECT_EQ(loaded.Template_Data, t.Template_Data);

    // A well-formed key that no row has leaves the record as a new one, so IsNew is how a caller
    // learns that the load found nothing.
    CReportTemplate missing(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), show, "ReportTemplates");
    EXPECT_TRUE(missing.IsNew()) << "no row: the record stays new";
    EXPECT_EQ(missing.Template_Name, "");
}

TEST_F(ReportTemplateRecordTest, DeleteRemovesItsRowAndNothingElse)
{
    const QString rig = AddTemplate("Rig");
    // Differs from the first name only in letter case, so a delete that matched names without case
    // would take this row too.
    AddTemplate("rig");
    CReportTemplate t(rig, show, "ReportTemplates");
    t.Delete();
    EXPECT_FALSE(t.Error());
    EXPECT_TRUE(t.IsNew());
    EXPECT_EQ(Names(), QStringList{"rig"});
}

} // namespace
