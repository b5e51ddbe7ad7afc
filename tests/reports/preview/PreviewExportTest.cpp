/*
 * Saves the previewed document as PDF and CSV through scripted file dialogs and checks the written
 * bytes, what gets opened afterwards and which messages appear. Opening is diverted to a list of
 * paths, so no desktop program starts. A test puts a document into the viewer, queues the answer
 * of the file dialog and then calls the save; the answer must be queued first, because the dialog
 * is served inside that call.
 */
#include "../engine/EngineFixture.h"
#include "../UnwritableFile.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemLinks.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/GroupItemPF.h"
#include "reports/kit/preview/PreviewCC.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace enginetest;
using namespace RKT_Doriza;

namespace {

class PreviewExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener is held outside the fixture and captures this, so TearDown has to remove it
        // before the fixture is gone. Returning true reports the opening as successful.
        SystemLinks::SetOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override { SystemLinks::SetOpener(nullptr); }

    // A body row holding the texts, as the engine makes it.
    static std::shared_ptr<GroupItemPF> bodyRow(const QStringList& texts)
    {
        const PAF_PrintKit::PrintBand band(Band("Body", 0, {}));
        auto group = std::make_shared<GroupItemPF>(band, static_cast<const Dictionary*>(nullptr));
        // The texts share one rectangle, so the column order expected in the CSV cannot come from
        // their positions.
        for (const QString& t : texts)
            group->Append(std::make_shared<TextItem>(t, 10, 10, 100, 20));
        return group;
    }
    // Makes one page for each size. The second text contains a comma because the CSV test needs a
    // value that must be quoted.
    void show(const std::vector<std::pair<double, double>>& sizes)
    {
        auto document = std::make_shared<Document>();
        for (const auto& [w, h] : sizes) {
            auto page = std::make_shared<Page>(w, h);
            page->Append(bodyRow({"a", "b,c"}));
            document->AppendPage(page);
        }
        preview.ctlViewer->Document(document);
    }
    // A file that cannot be opened reads as empty, just like an empty one, so a test for a missing
    // file has to use QFile::exists instead.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Members are built in this order and destroyed in reverse, so the scripted prompts are there
    // before the preview and outlast it.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    PreviewCC preview;
    QStringList opened;
};

} // namespace

TEST_F(PreviewExportTest, APdfHoldsEveryPageAtItsOwnSizeAndIsOpened)
{
    show({{612, 792}, {792, 612}});
    const QString path = dir.filePath("report.pdf");
    prompts.answerFile(path);
    preview.SaveAsPDF();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked()[0].suggestedName, "test.pdf");
    const QByteArray pdf = read(path);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
    QList<QByteArray> boxes;
    // Matches boxes that start at 0 0 and captures width and height, with any spacing and with or
    // without decimals.
    const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        // Going through a double makes "612" and "612.00" the same text, so the number format of
        // the PDF writer does not matter.
        boxes << (QString::number(m.captured(1).toDouble()) + "x" + QString::number(m.captured(2).toDouble())).toLatin1();
    }
    EXPECT_EQ(boxes, QList<QByteArray>({"612x792", "792x612"}));
    EXPECT_EQ(opened, QStringList({path}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PreviewExportTest, ACsvHoldsTheBodyTextsAndItsFolderIsOpened)
{
    show({{612, 792}});
    const QString path = dir.filePath("rows.csv");
    prompts.answerFile(path);
    preview.SaveAsCSV();
    // If no dialog was asked, value(0) gives a default entry, and the check fails instead of
    // reading past the end.
    EXPECT_EQ(prompts.savesAsked().value(0).suggestedName, "export.csv");
    // The comma inside "b,c" forces the quotes, "a" stays bare, and the row ends with CR LF.
    EXPECT_EQ(read(path), QByteArray("a,\"b,c\"\r\n"));
    EXPECT_EQ(opened, QStringList({dir.path()}));
}

TEST_F(PreviewExportTest, NothingToWriteEndsSilentlyAfterTheDialog)
{
    const QString path = dir.filePath("none.pdf");
    struct Case {
        const char* name;
        std::function<void()> setup;
        QString answer;
    };
    // The first two cases answer with a usable path and lack pages; the third has a page and lacks
    // the path. So each case has a single reason for writing nothing.
    const std::vector<Case> cases = {
        {"no document", [&] { preview.ctlViewer->Document(nullptr); }, path},
        {"no pages", [&] { preview.ctlViewer->Document(std::make_shared<Document>()); }, path},
        {"cancelled",
         [&] {
             show({{612, 792}});
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        for (const auto save : {&PreviewCC::SaveAsPDF, &PreviewCC::SaveAsCSV}) {
            prompts.answerFile(c.answer);
            (preview.*save)();
        }
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
    // Three cases times two kinds of save give 6; the prompts are not cleared between the cases.
    EXPECT_EQ(prompts.savesAsked().size(), 6) << "the dialog comes first, also without a document";
}

TEST_F(PreviewExportTest, AnUnwritableTargetKeepsTheOldFileAfterTellingTheUser)
{
    show({{612, 792}});
    const FolderItem target = UnwritableFile();
    const QByteArray before = read(target.NativePath());
    // CSV: the preview's own message, and nothing is opened.
    prompts.answerFile(target.NativePath());
    preview.SaveAsCSV();
    EXPECT_EQ(prompts.messages().count("The report could not be saved."), 1) << prompts.messages().join("|").toStdString();
    EXPECT_FALSE(prompts.lastDialog().explanation.isEmpty());
    EXPECT_EQ(read(target.NativePath()), before);
    EXPECT_TRUE(opened.isEmpty());
    // PDF: the engine asks about its file error, the walk goes on and the
    // chosen file is opened as it is.
    prompts.clear();
    prompts.answerFile(target.NativePath());
    preview.SaveAsPDF();
    EXPECT_EQ(prompts.messages().count("The report could not be saved."), 0);
    QStringList asked;
    // The record also holds prompts of other kinds; only the dialogs carry the explanation that is
    // wanted.
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Shown::Kind::Dialog)
            asked.append(shown.dialog.explanation);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("File Error. ErrorCode: 1\n"))) << asked.join("|").toStdString();
    EXPECT_EQ(read(target.NativePath()), before);
    // The CSV half opened nothing, so this single path comes from the PDF save.
    EXPECT_EQ(opened, QStringList({target.NativePath()}));
}
