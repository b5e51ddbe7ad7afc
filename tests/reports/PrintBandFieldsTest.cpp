#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintText.h"

#include <gtest/gtest.h>

using namespace PAF_PrintKit;

namespace {

std::shared_ptr<PrintBand> band(const QString& type, const QString& groupBy, const QStringList& fields)
{
    auto b = std::make_shared<PrintBand>();
    b->BandType = type;
    b->GroupBy = groupBy;
    b->Items()->push_back(std::make_shared<PrintText>());
    for (const QString& name : fields) {
        auto f = std::make_shared<PrintField>();
        f->FieldName = name;
        b->Items()->push_back(f);
    }
    return b;
}

std::string names(const FieldList& fields)
{
    QStringList list;
    for (const auto& f : fields)
        list << f->FieldName + (f->Alias.isEmpty() ? QString() : "=" + f->Alias);
    return list.join(",").toStdString();
}

} // namespace

TEST(PrintBandFieldsTest, ABreakBandBringsItsGroupColumnAndItsTrailingBandsFields)
{
    auto body = band("Body", "", {"Cues.Label", "Cues.Label"});
    auto group = band("Break", "Lists.Name", {"Cues.ID"});
    auto trailing = band("Trailing", "lists.name", {"Cues.Total"});
    auto otherTrailing = band("Trailing", "Lists.ID", {"Cues.Other"});
    const BandList bands{body, group, otherTrailing, trailing};

    EXPECT_EQ(names(body->ExtractPrintFields(bands)), "Cues.Label,Cues.Label");
    EXPECT_EQ(names(group->ExtractPrintFields(bands)), "Cues.ID,Lists.Name=Name,Cues.Total");
    EXPECT_EQ(names(trailing->ExtractPrintFields(bands)), "Cues.Total");
    EXPECT_EQ(group->Items()->size(), 2u);

    auto shown = band("break", "Cues.ID", {"cues.id"});
    EXPECT_EQ(names(shown->ExtractPrintFields({shown})), "cues.id");
    auto bare = band("Break", "Total", {});
    EXPECT_EQ(names(bare->ExtractPrintFields({bare})), "Total");
    auto none = band("Break", "", {});
    EXPECT_EQ(names(none->ExtractPrintFields({none, band("Trailing", "", {"T.x"})})), "T.x");
    EXPECT_EQ(PrintBand::GetTrailingBand(bands, *group), trailing);
    EXPECT_EQ(PrintBand::GetTrailingBand({body}, *group), nullptr);
}
