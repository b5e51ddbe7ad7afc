// The cue list view in a show window as start-up builds it: the window's own
// host, the dialogs start-up installs and the windows they open, driven by
// clicks, keys and menu commands.

#include "app/AppTestFixture.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogCuePhotoZoom.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "photos/display/PhotoDisplayCanvasHUD.h"
#include "photos/resize/dlogResizeImages.h"
#include "photos/resize/dlogResizeProgress.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "records/cues/CCueList_CueInfo.h"
#include "support/ListClicks.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// A patterned photo: a second encoding or a rough scaling changes its pixels.
QImage patterned(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return img;
}

QSize sizeOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return QImageReader(&b).size();
}

class CueListWindow : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        openFromLaunchWindow();
        CommandHistory::ClearCommandHistory();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* zoom = dynamic_cast<windCuePhotoZoom*>(w))
                zoom->close();
        closeShowWindow();
        CommandHistory::ClearCommandHistory();
        AppTestFixture::TearDown();
    }

    // Cues 1 to `cues` of list 1, cue 2 documented with `photos` photos
    // captioned "Pk"; the cue list shows list 1.
    void showCues(int cues, int photos)
    {
        for (int c = 1; c <= cues; ++c)
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '%1', '', "
                               "'C%1')")
                    .arg(c));
        CCueList_CueInfo info(window->ShowDB(), CCueList_CueInfo::kTableName);
        info.SequenceID = "1";
        info.CueNumber = "2";
        for (int k = 1; k <= photos; ++k) {
            info.SetFieldValue(QStringLiteral("Image%1").arg(k), FwPicture::fromImage(patterned(120 + 20 * k, 90)).bytes());
            info.SetFieldValue(QStringLiteral("Image%1Caption").arg(k), QStringLiteral("P%1").arg(k));
        }
        info.Save();
        ASSERT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
        window->BuildSequenceArray();
        view().InitView();
        window->UserActionDispatch(QStringLiteral("View Cue List"));
        window->show();
        ASSERT_TRUE(view().isVisible());
    }
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    QVariant stored(const QString& column)
    {
        auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '2'").arg(column));
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant(QStringLiteral("<none>"));
    }
    cntCueList& view() { return *window->viewCueList(); }
    ListSheet& grid() { return *view().listCueList(); }
    QPushButton* button(const char* name) { return view().findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return view().findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // Clicks the cue number of a row, as a user picks a cue.
    void pick(int64_t row, Qt::KeyboardModifiers keys = {}) { ClickCell(grid(), row, view().CueListColumn("CueNumber"), keys); }
    // A push button in its middle, a radio button or check box on its mark.
    static void click(QWidget* w)
    {
        const bool marked = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, marked ? QPoint(8, w->height() / 2) : w->rect().center());
    }
    template <typename T>
    static T* child(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs `work` on the modal dialog the action opens, once its loop runs.
    template <typename D>
    void whileOpen(const std::function<void()>& action, const std::function<void(D&)>& work)
    {
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ran = true;
            work(*d);
        });
        action();
        EXPECT_TRUE(ran);
    }
};

TEST_F(CueListWindow, ActivatingTheWindowSetsThePhotoButtonsForOneCueAndLeavesThemLockedForSeveral)
{
    showCues(3, 2);
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    const auto activate = [&](QWidget* w) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    };
    const QStringList photoButtons{"bevlPhotoPrev",   "bevlPhotoNext", "bevlPhotoZoom", "bevlPhotoEdit",
                                   "bevlPhotoRemove", "bevlTakePhoto", "bevlPhotoAdd",  "bevlPhotoCopy"};
    const auto states = [&] {
        std::string s;
        for (const QString& name : photoButtons)
            s += button(name.toLatin1().constData())->isEnabled() ? '1' : '0';
        return s;
    };

    // Cue 2 on its first photo of two: the buttons something else moved
    // while the window was in the back are set again.
    pick(1);
    ASSERT_EQ(states(), "01111111");
    activate(other);
    for (const QString& name : photoButtons)
        button(name.toLatin1().constData())->setEnabled(false);
    activate(window);
    EXPECT_EQ(states(), "01111111");

    // Several cues share no photo places: every photo button stays locked.
    pick(0, Qt::ShiftModifier);
    ASSERT_EQ(states(), "00000000");
    activate(other);
    activate(window);
    EXPECT_EQ(states(), "00000000");
    other->close();
}

// Clearing the selection leaves the panel showing the cue it showed. A plain
// click inside a selection of several rows keeps them all, so that a check box
// clicked in it acts on each; an arrow key leaves the one row next to the
// block, and moves nothing at the list's end.
TEST_F(CueListWindow, ClicksAndArrowKeysOnTheGridAndASelectionClearedByControlClick)
{
    showCues(5, 1);
    const auto selected = [&] {
        std::vector<int64_t> rows;
        const auto selection = grid().GetListSelection();
        for (const auto& row : selection->SelectedRows)
            rows.push_back(row->RowIndex);
        return rows;
    };
    pick(1);
    ASSERT_EQ(label("textPhotoDescription"), "P1");
    pick(1, Qt::ControlModifier);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(label("textPhotoDescription"), "P1");
    EXPECT_EQ(label("textPhotoNumber"), "1/1");
    EXPECT_TRUE(button("bevlPhotoCopy")->isEnabled());

    pick(1);
    pick(2, Qt::ShiftModifier);
    pick(2);
    EXPECT_EQ(selected(), (std::vector<int64_t>{1, 2}));
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(selected(), (std::vector<int64_t>{3}));
    pick(1, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(selected(), (std::vector<int64_t>{0}));
    pick(4, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(selected(), (std::vector<int64_t>{0, 1, 2, 3, 4}));
}

TEST_F(CueListWindow, AltClickOnZoomOpensTheZoomDialogOnTheShownPhotoAndDoneClosesIt)
{
    showCues(2, 2);
    pick(1);
    click(button("bevlPhotoNext"));
    ASSERT_EQ(label("textPhotoNumber"), "2/2");
    whileOpen<dlogCuePhotoZoom>([&] { QTest::mouseClick(button("bevlPhotoZoom"), Qt::LeftButton, Qt::AltModifier); },
                                [&](dlogCuePhotoZoom& d) {
                                    EXPECT_EQ(d.textPhotoNumber()->text(), "2");
                                    EXPECT_EQ(d.textDescription()->text(), "P2");
                                    click(d.pushDone());
                                    EXPECT_FALSE(d.isVisible());
                                });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(CommandHistory::CanUndo()) << "nothing was changed in the dialog";
}

TEST_F(CueListWindow, CopyIntoAPlaceOfTheCueShownPutsTheSameBytesAndCaptionThere)
{
    showCues(2, 2);
    pick(1);
    const QByteArray first = stored("Image1").toByteArray();
    const QByteArray second = stored("Image2").toByteArray();
    whileOpen<dlogCopyCuePhoto>([&] { click(button("bevlPhotoCopy")); },
                                [&](dlogCopyCuePhoto& d) {
                                    // The cue's first photo onto its second place, picture and caption.
                                    EXPECT_EQ(d.CurrentPhoto(), 1);
                                    click(d.radoDstPhoto[1]);
                                    click(d.pushOK);
                                });
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Cue Image To Cue");
    EXPECT_EQ(stored("Image2").toByteArray(), first) << "the copy is not encoded again";
    EXPECT_EQ(stored("Image2Caption").toString(), "P1");
    EXPECT_EQ(stored("Image1").toByteArray(), first);
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("Image2").toByteArray(), second);
    EXPECT_EQ(stored("Image2Caption").toString(), "P2");
}

TEST_F(CueListWindow, TheResizeMenuShrinksThePhotoOnShowAsOneUndoableStep)
{
    showCues(2, 2);
    pick(1);
    click(button("bevlPhotoNext"));
    const QByteArray first = stored("Image1").toByteArray();
    const QByteArray second = stored("Image2").toByteArray();
    ASSERT_EQ(sizeOf(second), QSize(160, 90));
    QAction* resize = window->MenuAction(QStringLiteral("EditResizeImages"));
    ASSERT_TRUE(resize);
    whileOpen<dlogResizeImages>([&] { resize->trigger(); },
                                [&](dlogResizeImages& d) {
                                    // A look at the selection first, then back to the photo on show.
                                    auto* selected = child<QRadioButton>(d, "radoSelected");
                                    click(selected);
                                    EXPECT_TRUE(selected->isChecked());
                                    click(child<QRadioButton>(d, "radoCurrentlyViewed"));
                                    auto* scale = child<QComboBox>(d, "popmScaleBy");
                                    scale->setCurrentIndex(scale->findText("50%"));
                                    click(child<QPushButton>(d, "pushOK"));
                                });
    EXPECT_EQ(sizeOf(stored("Image2").toByteArray()), QSize(80, 45));
    EXPECT_EQ(stored("Image1").toByteArray(), first);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Resize Cue Photo");
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored("Image2").toByteArray(), second);

    // Cancel changes nothing and runs nothing.
    CommandHistory::ClearCommandHistory();
    whileOpen<dlogResizeImages>([&] { resize->trigger(); },
                                [&](dlogResizeImages& d) { click(child<QPushButton>(d, "pushCancel")); });
    EXPECT_EQ(stored("Image2").toByteArray(), second);
    EXPECT_FALSE(CommandHistory::CanUndo());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<dlogResizeProgress*>(w), nullptr);
}

TEST_F(CueListWindow, TheZoomWindowFollowsTheAnnotationSwitchAndRefitsOnEachResizeStep)
{
    showCues(2, 1);
    pick(1);
    click(button("bevlPhotoZoom"));
    windCuePhotoZoom* zoom = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* z = dynamic_cast<windCuePhotoZoom*>(w); z && z->isVisible())
            zoom = z;
    ASSERT_NE(zoom, nullptr);
    PhotoDisplayCanvasHUD* canvas = zoom->photoCanvas();
    for (const char* action : {"Hide Photo Annotations", "Show Photo Annotations"}) {
        view().UserActionDispatch(QString::fromLatin1(action), QString());
        EXPECT_EQ(canvas->VectorObjectsShown(), QLatin1String(action).startsWith(QLatin1String("Show"))) << action;
    }

    // A resize step fits the full photo to the canvas at once, and nothing fits it again later.
    zoom->resize(900, 700);
    const QImage fitted
        = canvas->AdjustImage(ListBoxGraphics::SizePicture(zoom->CurrentInfo().Photo, canvas->width(), canvas->height(), true));
    EXPECT_EQ(canvas->AdjustedPhoto(), fitted);
    QTest::qWait(300);
    EXPECT_EQ(canvas->AdjustedPhoto(), fitted);

    // The panel's full-screen button enters full screen and leaves it again.
    canvas->grab();
    const QPoint fullScreen = canvas->ButtonRect(2).center().toPoint();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, fullScreen);
    EXPECT_TRUE(zoom->isFullScreen());
    canvas->grab();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->ButtonRect(2).center().toPoint());
    EXPECT_FALSE(zoom->isFullScreen());
}

} // namespace
