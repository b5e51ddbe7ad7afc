/*
 * Checks how PrinterSetup turns a page layout in points into dots, and how a setup is saved,
 * restored and edited. Each setup is a local object, but the dialog runner is shared by the whole
 * class, so the test that installs one has to clear it again.
 */
#include "platform/printing/PrinterSetup.h"

#include <QPageSize>

#include <gtest/gtest.h>

TEST(PrinterSetupTest, SizesAreInDotsAtTheResolution)
{
    PrinterSetup setup;
    EXPECT_EQ(setup.HorizontalResolution(), 72);
    EXPECT_EQ(setup.PageWidth(), 612);
    EXPECT_EQ(setup.PageHeight(), 792);
    // The origin is the corner of the printable area, so the paper edge lies at minus the margin:
    // 18 points at 72 dpi give -18, and the width is 612 - 2 * 18 = 576.
    EXPECT_EQ(setup.PageLeft(), -18);
    EXPECT_EQ(setup.Width(), 576);
    setup.SetResolution(144, 144);
    EXPECT_EQ(setup.PageWidth(), 1224);
    EXPECT_EQ(setup.PageHeight(), 1584);
    EXPECT_EQ(setup.Height(), 1584 - 72);
    setup.Landscape(true);
    EXPECT_EQ(setup.PageWidth(), 1584);
    EXPECT_EQ(setup.PageHeight(), 1224);
    // A horizontal resolution of 0 becomes 1 instead of being stored.
    setup.SetResolution(0, -3);
    EXPECT_EQ(setup.HorizontalResolution(), 1);
}

TEST(PrinterSetupTest, TheSetupStringRoundTripsAndAForeignOneChangesNothing)
{
    PrinterSetup a4;
    a4.SetPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(36, 20, 30, 10)));
    a4.SetResolution(300, 600);
    const QByteArray settings = a4.SetupString();

    PrinterSetup restored;
    ASSERT_TRUE(restored.SetupString(settings));
    EXPECT_EQ(restored, a4);
    EXPECT_EQ(restored.PageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_TRUE(restored.Landscape());
    EXPECT_EQ(restored.VerticalResolution(), 600);
    EXPECT_EQ(restored.PageLeft(), -150); // 36 pt at 300 dpi

    // A custom paper keeps its exact size.
    PrinterSetup custom;
    custom.SetPageLayout(QPageLayout(QPageSize(QSizeF(100000, 100000), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    PrinterSetup back;
    ASSERT_TRUE(back.SetupString(custom.SetupString()));
    EXPECT_EQ(back.PageWidth(), 100000);

    // Rejected are empty input, binary data, the right prefix with broken JSON, and well-formed
    // JSON with a zero paper width. The comparison with a4 shows that a failed restore leaves no
    // half-read fields.
    for (const QByteArray& foreign : {QByteArray(), QByteArray("\x01\x02 DEVMODE"), QByteArray("ORVPS1{not json"),
                                      QByteArray("ORVPS1{\"paperWidth\":0,\"paperHeight\":10,\"hres\":72,\"vres\":72}")}) {
        PrinterSetup untouched = a4;
        EXPECT_FALSE(untouched.SetupString(foreign)) << foreign.toStdString();
        EXPECT_EQ(untouched, a4);
    }
}

TEST(PrinterSetupTest, ThePageSetupDialogEditsTheSetupInPlace)
{
    PrinterSetup setup;
    PrinterSetup::SetDialogRunner([](PrinterSetup& s, QWidget*) {
        s.Landscape(true);
        return true;
    });
    EXPECT_TRUE(setup.PageSetupDialog());
    EXPECT_TRUE(setup.Landscape());
    PrinterSetup::SetDialogRunner([](PrinterSetup&, QWidget*) { return false; });
    EXPECT_FALSE(setup.PageSetupDialog());
    // The runner is static and would outlive this test.
    PrinterSetup::SetDialogRunner(nullptr);
}
