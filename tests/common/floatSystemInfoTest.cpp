/*
 * Checks the system information window and the two text builders behind it. A one-second timer
 * writes memory figures into the labels, while the object report is built only on request and
 * appended to the text area. Fixed runtime figures replace the real ones, so the expected texts
 * are exact.
 */
#include "common/diagnostics/floatSystemInfo.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(floatSystemInfo, MemoryFiguresAreWholeRoundedMegabytes)
{
    struct Case {
        double bytes;
        const char* text;
    };
    // A megabyte is 1048576 bytes: 1677722 is about 1.6 and gives 2, and 524288 is exactly one
    // half and rounds up to 1.
    for (const Case& c : {Case{17179869184.0, "16384 MB."}, Case{8589934592.0, "8192 MB."}, Case{1677722.0, "2 MB."},
                          Case{0.0, "0 MB."}, Case{524288.0, "1 MB."}})
        EXPECT_EQ(floatSystemInfo::MemoryFigureText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(floatSystemInfo, TheObjectReportCountsPerClassFewestFirst)
{
    const QString crlf = QStringLiteral("\r\n");
    // Counts are padded to six digits and sorted upwards, so A with 2 comes before B with 3. The
    // memory figure gets thousands separators, but zero leaves it blank, as the next case shows.
    EXPECT_EQ(floatSystemInfo::ObjectReport({"B", "B", "B", "A", "A"}, 1234),
              "Object Count: 5" + crlf + "Memory Used: 1,234" + crlf + crlf + "000002 A" + crlf + "000003 B" + crlf);
    // Equal counts by name; a namespaced class keeps its whole name.
    EXPECT_EQ(floatSystemInfo::ObjectReport({"Ns::Zeta", "Alpha", "Ns::Zeta", "Beta"}, 0),
              "Object Count: 4" + crlf + "Memory Used: " + crlf + crlf + "000001 Alpha" + crlf + "000001 Beta" + crlf
                  + "000002 Ns::Zeta" + crlf);
    // A count of seven digits takes its place by text, not by number.
    QStringList many(1000000, QStringLiteral("Many"));
    // Six digits of padding no longer line up with a seven-digit count: "1000000" sorts before
    // "200000" because "1" precedes "2", although the number is larger.
    many += QStringList(200000, QStringLiteral("Fewer"));
    EXPECT_TRUE(floatSystemInfo::ObjectReport(many, 0).endsWith("1000000 Many" + crlf + "200000 Fewer" + crlf));
}

TEST(floatSystemInfo, TheFiguresRefreshEachSecondAndReportsAppend)
{
    FixedRuntimeInfo fake;
    fake.physicalRAM = 17179869184.0;
    fake.availableRAM = 8589934592.0;
    fake.bytesInUse = 1677722;
    fake.liveObjects = {"B", "B", "B", "A", "A"};
    ScopedRuntimeInfo scoped(fake);

    floatSystemInfo w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("System Information"));
    EXPECT_EQ(w.size(), QSize(316, 516));
    EXPECT_EQ(w.textObjectData()->size(), QSize(276, 283));
    EXPECT_TRUE(CaptionsFit(&w));
    EXPECT_TRUE(w.timrRefreshTimer()->isActive());
    EXPECT_EQ(w.timrRefreshTimer()->interval(), 1000);
    // The constructor starts the timer but fills nothing in; the labels keep their placeholder
    // until the first tick.
    for (QLabel* value : {w.lablPhysicalRAM(), w.lablLogicalRAM(), w.lablAvailableRAM(), w.lablApplicationRAM()})
        EXPECT_EQ(value->text(), QStringLiteral("Untitled"));
    // The wait's result is dropped on purpose, since the check that follows fails with the actual
    // text if the time runs out.
    static_cast<void>(QTest::qWaitFor([&] { return w.lablPhysicalRAM()->text() == QStringLiteral("16384 MB."); }, 3000));
    EXPECT_EQ(w.lablPhysicalRAM()->text(), QStringLiteral("16384 MB."));
    EXPECT_EQ(w.lablAvailableRAM()->text(), QStringLiteral("8192 MB."));
    EXPECT_EQ(w.lablApplicationRAM()->text(), QStringLiteral("2 MB."));
    // The refresh has run by now, so this label is one it leaves alone.
    EXPECT_EQ(w.lablLogicalRAM()->text(), QStringLiteral("Untitled"));

    w.textObjectData()->setPlainText(QStringLiteral("typed"));
    QTest::mouseClick(w.bevlObjectData(), Qt::LeftButton);
    w.bevlObjectData_Action();
    // The click and the direct call each add one report after the typed text. The report's CRLF
    // line ends read back as plain \n from the text area.
    const QString report = QStringLiteral("Object Count: 5\nMemory Used: 1,677,722\n\n000002 A\n000003 B\n");
    EXPECT_EQ(w.textObjectData()->toPlainText(), QStringLiteral("typed") + report + report);
}

} // namespace
