/*
 * Checks the records and small text rules of the import: how an object logs its fields, how cue
 * numbers and labels are turned into text, and how a stack gets its name in the show. The first
 * three call the code directly; the last runs a whole import and reads the result from CueList.
 */
#include "Vx76StreamFixture.h"

#include "imports/vx76/stream/Vx76XML_Handlers.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "platform/runtime/DebugLog.h"

TEST(Vx76ObjectsTest, LogObjectWritesEveryFieldInDeclaredOrder)
{
    DebugLog::Capture log;
    Vx76GroupObject group;
    group.Number = QStringLiteral("4");
    group.arrangementMode = QStringLiteral("Manual");
    group.LogObject();
    const QStringList lines = log.lines();
    // One heading and sixteen fields, so the n-th declared field is at lines[n].
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.front(), QStringLiteral("----Log Vx76GroupObject----"));
    EXPECT_EQ(lines[1], QStringLiteral("Number=4"));
    EXPECT_EQ(lines[2], QStringLiteral("Label1="));
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral("Unkown Property type - ")));
    EXPECT_EQ(lines.back(), QStringLiteral("arrangementMode=Manual"));

    // Without this the group's lines would still be among those searched for the parameter.
    log.clear();
    Vx76ParamObject param;
    param.IsIntensity = true;
    param.LogObject();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("IsIntensity=true")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("pTracked=false")));
}

TEST(Vx76ObjectsTest, CueNumbersAreReadAsNumbers)
{
    // Text that is no number gives 0, just as empty text does.
    const std::vector<std::pair<const char*, const char*>> cases{{"1.50", "1.5"}, {"007", "7"}, {"2.0", "2"},
                                                                 {"5.50", "5.5"}, {"abc", "0"}, {"", "0"}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Vx76XML_CueHandler::NormaliseCueNumber(QString::fromLatin1(text)), QString::fromLatin1(number)) << text;
}

TEST(Vx76ObjectsTest, LabelsJoinWithSingleBlanks)
{
    // A blank label is not an empty one: " " and "B" give two blanks before the B, the label's own
    // and the joining one.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> cases{
        {"", "", "", ""}, {"A", "", "", "A"}, {"", "B", "C", "B C"}, {"A", "", "C", "A C"}, {" ", "B", "", "  B"}};
    for (const auto& [first, second, third, joined] : cases)
        EXPECT_EQ(
            modVx76StreamImport::JoinLabels(QString::fromLatin1(first), QString::fromLatin1(second), QString::fromLatin1(third)),
            QString::fromLatin1(joined));
}

TEST_F(Vx76StreamTest, MainStackIsNamedMainWhateverItsLabels)
{
    // The number is compared as text: "0" becomes Main despite its labels, while "00" keeps its
    // label X.
    const auto thread = importXml(document("<stacks><stack num=\"0\" label1=\"X\" label2=\"Y\"><cue num=\"3\"/></stack>"
                                           "<stack num=\"00\" label1=\"X\"><cue num=\"4\"/></stack></stacks>"),
                                  everything({"0", "00"}));
    ASSERT_FALSE(thread->Error());
    EXPECT_EQ(rows(QStringLiteral("SELECT SequenceID, SequenceIndex, CueNumber FROM CueList ORDER BY CueNumber")),
              (QStringList{QStringLiteral("Main|0|3"), QStringLiteral("X|0|4")}));
}
