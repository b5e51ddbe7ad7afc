#include "app/App.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/DragData.h"
#include "platform/widgets/FGSourceList.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/gobos/windGoboEntry.h"
#include "profiles/wheelloads/WheelCanvas.h"
#include "profiles/wheelloads/WheelPositionList.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"
#include "support/ShowWindowFixture.h"
#include "support/PlatformDrag.h"
#include "support/PictureChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

namespace {

QByteArray jpeg(QColor colour) { return SolidJpeg(colour, QSize(40, 40)); }

// A new show's window as start-up builds it, over three library files of a private
// folder, showing its wheel load page. The profile library's "Spot A" has a gobo wheel of
// 8 positions sized "size m" (open position 1) and an effect wheel of 4 sized "L" drawn
// as an animation wheel, and an empty default load; the gobo library holds "Stars" (pair "m"/"R2" fits the gobo wheel).
class WheelLoadPage : public ShowWindowTest {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(LibraryFiles::OpenLibraryFiles(dir.filePath("Library Files")));
        DatabaseRecord spot;
        spot.Column("UUID", "SPOT");
        spot.Column("Name", "Spot A");
        spot.Column("Manufacturer", "Acme");
        spot.BooleanColumn("Gobo_HasWheel1", true);
        spot.IntegerColumn("Gobo_PositionsWheel1", 8);
        spot.Column("Gobo_SizeWheel1", "size m");
        spot.IntegerColumn("Gobo_CentreToPositionPixels1", 450);
        spot.IntegerColumn("Gobo_OpenPosition1", 3);
        spot.BooleanColumn("Effect_HasWheel1", true);
        spot.IntegerColumn("Effect_PositionsWheel1", 4);
        spot.Column("Effect_SizeWheel1", "L");
        spot.BooleanColumn("Effect_IsAnimationWheel1", true);
        // The position lists are filled only for a profile with a default load.
        spot.Column("Wheel_DefaultLoad", "Default");
        ASSERT_TRUE(ProfileDBTools::ProfileDB()->InsertRecord("FixtureProfiles", spot));
        DatabaseRecord defaultLoad;
        defaultLoad.Column("UUID", "DEFAULT");
        defaultLoad.Column("WheelLoad_Name", "Default");
        defaultLoad.Column("WheelLoad_ProfileName", "Spot A");
        defaultLoad.IntegerColumn("GoboLoad_Wh1_NumPositions", 8);
        defaultLoad.IntegerColumn("EffectLoad_Wh1_NumPositions", 4);
        ASSERT_TRUE(ProfileDBTools::ProfileDB()->InsertRecord("WheelLoad", defaultLoad));
        ProfileCacheTools::CreateProfileCache();
        DatabaseRecord stars;
        stars.Column("UUID", "STARS");
        stars.Column("Title", "Stars");
        stars.Column("Manufacturer", "Rosco");
        stars.Column("Size1", "L");
        stars.Column("Reference1", "R1");
        stars.Column("Size2", "m");
        stars.Column("Reference2", "R2");
        stars.DoubleColumn("TimeStamp", 1000);
        stars.BlobColumn("Image", jpeg(Qt::white));
        ASSERT_TRUE(GoboDBTools::GoboDB()->InsertRecord("GoboLib", stars));

        openWindow();
        showWindow(1500, 950);
        window->UserActionDispatch(QStringLiteral("Change View to WheelLoads"), QString());
        prompts.clear();
    }
    void TearDown() override
    {
        closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibraryFiles::CloseLibraryFiles();
        ResetProgramState();
    }

    cntWheelLoad& view() { return *window->viewWheelLoad(); }
    cntGoboLibrary& library() { return *view().viewGoboLibrary(); }
    WheelCanvas& canvas() { return *view().whcvWheel(); }
    SQLiteDatabase& show() { return *window->ShowDB(); }

    // A show load of "Spot A" named `name`: gobo positions 1 to 8 hold M/G1 .. M/G8, the
    // effect wheel 4 empty positions.
    void addLoad(const QString& name)
    {
        CWheelLoad l(window->ShowDB(), "WheelLoad");
        l.WheelLoad_Name = name;
        l.WheelLoad_ProfileName = "Spot A";
        l.GoboLoad_Wh1_NumPositions = 8;
        l.EffectLoad_Wh1_NumPositions = 4;
        for (int p = 1; p <= 8; ++p) {
            l.SetGoboManufacturer("M", p, 1);
            l.SetGoboID("G" + QString::number(p), p, 1);
        }
        l.Save();
        ASSERT_FALSE(l.Error()) << l.ErrorMessage().toStdString();
        window->DisplayWheelLoads();
    }
    // Chooses the heading of that kind under the load, as a click in the source list does.
    void choose(const QString& name, const QString& kind)
    {
        const auto section = view().sourceListLoads()->GetSection("LOAD");
        ASSERT_TRUE(section);
        for (size_t i = 0; i < section->ChildCount(); ++i)
            if (section->Child(i)->Name == name + " (Spot A)")
                for (size_t k = 0; k < section->Child(i)->ChildCount(); ++k)
                    if (section->Child(i)->Child(k)->Name == kind) {
                        view().sourceListLoads()->SelectItem(section->Child(i)->Child(k));
                        // The drawing records where its positions are.
                        canvas().repaint();
                        return;
                    }
        FAIL() << "no " << kind.toStdString() << " under " << name.toStdString();
    }
    QString stored(const QString& column)
    {
        auto rs = show().SQLSelect("SELECT " + column + " FROM WheelLoad");
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<none>");
    }
    QString showGobos()
    {
        QStringList out;
        for (auto rs = show().SQLSelect("SELECT Title || '/' || Reference2 FROM Gobo_GoboLib"); rs && !rs->AfterLastRow();
             rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out.join(',');
    }

    // Presses on the gobo's row in the library list and moves past the drag distance, as
    // the user starts a drag; what the drag that starts carries.
    std::unique_ptr<QMimeData> dragFromLibrary(const QString& title)
    {
        ListBoxAltRows& list = *library().listLibrary;
        int64_t row = -1;
        for (int64_t r = 0; r < list.ListCount(); ++r)
            if (list.Cell(r, 2) == title)
                row = r;
        if (row < 0)
            return nullptr;
        QWidget* surface = list.viewport();
        const QPoint at(60, int(row * list.RowHeight() + list.RowHeight() / 2));
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(surface, at + QPoint(QApplication::startDragDistance() + 4, 0));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at);
        return PlatformDrag::TakeStartedDrag(&library());
    }
    QPoint centreOf(int position) { return PlatformDrag::Over::at(&canvas(), canvas().renderer.positionRect(position).center()); }
};

// What a drag over the wheel drawing meets, from the gobo library's own drag.
struct DropCase {
    const char* name;
    const char* kind; // the load's heading chosen
    bool goboDrag;    // false: a drag of plain text
    int over;         // the position moved over, 0 for the hub
    bool leaveFirst;  // the drag goes out of the window before it is dropped
    int expectedRing; // the position ringed while the drag is over the wheel
    const char* column;
    const char* storedAfter; // the column after the drop
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class WheelDrop : public WheelLoadPage, public ::testing::WithParamInterface<DropCase> {};

TEST_P(WheelDrop, TheWheelTakesTheLibrarysGoboOnlyWhereAPositionMayHoldIt)
{
    const DropCase& c = GetParam();
    addLoad("Spot A");
    choose("Spot A", c.kind);
    ASSERT_TRUE(canvas().isVisible());
    std::unique_ptr<QMimeData> data;
    if (c.goboDrag) {
        data = dragFromLibrary("Stars");
        ASSERT_TRUE(data);
        ASSERT_EQ(data->formats(), QStringList{DragData::kGoboMimeType});
    } else {
        data = std::make_unique<QMimeData>();
        data->setText("STARS");
    }
    const QString before = stored(c.column);
    const QPoint point = c.over > 0 ? centreOf(c.over) : PlatformDrag::Over::at(&canvas(), canvas().rect().center());
    {
        PlatformDrag::Over drag(window, data.get());
        // In over the wheel's corner, then to the point.
        drag.MoveTo(PlatformDrag::Over::at(&canvas(), QPoint(2, 2)));
        const bool accepted = drag.MoveTo(point);
        EXPECT_EQ(accepted, c.goboDrag);
        EXPECT_EQ(canvas().GetHighlightPosition(), c.expectedRing);
        if (c.leaveFirst)
            drag.Leave();
        drag.Drop(point);
    }
    EXPECT_EQ(canvas().GetHighlightPosition(), 0);
    EXPECT_EQ(stored(c.column), c.storedAfter ? QString::fromLatin1(c.storedAfter) : before);
    if (c.storedAfter) {
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Load");
        // The dropped gobo is the show's own now, and the list shows it.
        EXPECT_EQ(showGobos(), "Stars/R2");
        CommandHistory::UndoCommand();
        EXPECT_EQ(stored(c.column), before);
    } else {
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(showGobos(), "");
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

const char* const kPos3 = "GoboLoad_Wh1_Pos3_Man || '/' || GoboLoad_Wh1_Pos3_ID || '/' || GoboLoad_Wh1_Pos3_Title";
const char* const kPos1 = "GoboLoad_Wh1_Pos1_Man || '/' || GoboLoad_Wh1_Pos1_ID";
const char* const kEffect1 = "EffectLoad_Wh1_Pos1_Man || '/' || EffectLoad_Wh1_Pos1_ID";

INSTANTIATE_TEST_SUITE_P(Drops, WheelDrop,
                         ::testing::Values(DropCase{"OnAGoboPosition", "Gobo", true, 3, false, 3, kPos3, "Rosco/R2/Stars"},
                                           DropCase{"OnTheOpenPosition", "Gobo", true, 1, false, 1, kPos1, nullptr},
                                           DropCase{"OnTheHub", "Gobo", true, 0, false, 0, kPos3, nullptr},
                                           DropCase{"AfterLeavingTheWindow", "Gobo", true, 3, true, 3, kPos3, nullptr},
                                           DropCase{"OfPlainText", "Gobo", false, 3, false, 0, kPos3, nullptr},
                                           // An animation wheel's open position takes the gobo, by its pair for size "L".
                                           DropCase{"OnAnAnimationWheelsOpenPosition", "Effect", true, 1, false, 1, kEffect1,
                                                    "Rosco/R1"}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(WheelLoadPage, ADragLeavingTheWheelForTheLibraryClearsTheRing)
{
    addLoad("Spot A");
    choose("Spot A", "Gobo");
    std::unique_ptr<QMimeData> data = dragFromLibrary("Stars");
    ASSERT_TRUE(data);
    PlatformDrag::Over drag(window, data.get());
    EXPECT_TRUE(drag.MoveTo(centreOf(5)));
    EXPECT_EQ(canvas().GetHighlightPosition(), 5);
    // Over the library list, which takes no gobo: the wheel hears its leave.
    EXPECT_FALSE(drag.MoveTo(PlatformDrag::Over::at(library().listLibrary, QPoint(30, 30))));
    EXPECT_EQ(canvas().GetHighlightPosition(), 0);
    EXPECT_FALSE(drag.Drop(PlatformDrag::Over::at(library().listLibrary, QPoint(30, 30))));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(WheelLoadPage, APressOnTheWheelHandsOverAJpegFileNamedAfterTheLoadInThePrivateFolder)
{
    // The press itself writes the file and starts the drag.
    auto dragWheel = [this] {
        const QPoint at = canvas().rect().center();
        QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, at);
        return PlatformDrag::TakeStartedDrag(&canvas());
    };
    addLoad("../Tour/Spot");
    choose("../Tour/Spot", "Gobo");
    std::unique_ptr<QMimeData> data = dragWheel();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->urls().size(), 1);
    const QFileInfo file(data->urls()[0].toLocalFile());
    EXPECT_EQ(file.absolutePath(), QFileInfo(DragData::PrivateTempFolder()).absoluteFilePath());
    EXPECT_FALSE(file.fileName().contains('/'));
    EXPECT_TRUE(file.fileName().endsWith("- Gobo Wheel 1.jpg")) << file.fileName().toStdString();
    QImageReader reader(file.absoluteFilePath());
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(1500, 1500));
    QFile::remove(file.absoluteFilePath());

    // The load's own heading shows no wheel: nothing to drag.
    const auto section = view().sourceListLoads()->GetSection("LOAD");
    view().sourceListLoads()->SelectItem(section->Child(0));
    EXPECT_FALSE(dragWheel());
}

TEST_F(WheelLoadPage, DoubleClickingAGoboOpensTheOneUnderThePointer)
{
    DatabaseRecord moon;
    moon.Column("UUID", "MOON");
    moon.Column("Title", "Moon");
    moon.Column("Manufacturer", "Rosco");
    moon.Column("Reference1", "M1");
    moon.DoubleColumn("TimeStamp", 1000);
    ASSERT_TRUE(GoboDBTools::GoboDB()->InsertRecord("GoboLib", moon));
    library().UserActionDispatch("Command UpdateLibrayList");
    ListBoxAltRows& list = *library().listLibrary;
    ASSERT_EQ(list.ListCount(), 2);
    auto openEntries = [] {
        QList<windGoboEntry*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<windGoboEntry*>(w); e && e->isVisible())
                out << e;
        return out;
    };
    auto rowY = [&list](int64_t row) { return int(row * list.RowHeight() + list.RowHeight() / 2); };
    list.ListIndex(0);
    const int64_t other = 1;
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(other)));
    ASSERT_EQ(openEntries().size(), 1);
    EXPECT_EQ(openEntries()[0]->editTitle->text(), list.Cell(other, 2));
    openEntries()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Below the last row: nothing opens.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(5)));
    EXPECT_TRUE(openEntries().isEmpty());
    // The press that began the drag is kept in the pane's own coordinates.
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(0)));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(0)));
    EXPECT_EQ(library().mMouseDownX, 60);
    EXPECT_EQ(library().mMouseDownY, rowY(0) + list.HeaderHeight() + 174);
}

} // namespace
