/*
 * Exercises the folder rows of a list box and the data its row drags carry. Opening a folder runs
 * a hook, or the expandRow signal, which adds the children; the list places them under the folder
 * and one level deeper. Closing throws them away, so each opening builds them again. The drag
 * tests ask for the MIME data directly, without moving the mouse.
 */
#include "platform/widgets/FwListBox.h"

#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A tree list that builds two children under every top-level folder it opens,
// the second of them a folder itself, and one leaf under that one.
class TreeList : public FwListBox {
public:
    // Rows whose hook ran, in call order; a missing or repeated build shows up here.
    QList<int64_t> expanded;
    FwDragItem lastDrag;

protected:
    void Event_ExpandRow(int64_t row) override
    {
        expanded << row;
        // Depth ends the tree: A at depth 0 gets A.a and the folder A.b, and A.b at depth 1 gets
        // only A.b.leaf.
        if (RowDepth(row) == 0) {
            AddRow({Cell(row, 0) + ".a"});
            AddFolder(Cell(row, 0) + ".b");
        } else {
            AddRow({Cell(row, 0) + ".leaf"});
        }
    }
    bool Event_DragRowItem(int64_t row, FwDragItem& item) override
    {
        item.Text = Cell(row, 0);
        // The unusual size of 8 by 4 lets the test recognise this picture in the drag data.
        QImage picture(8, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        item.DragPicture = picture;
        item.AddData(QStringLiteral("application/x-test-row"), QByteArray::number(row));
        lastDrag = item;
        return true;
    }
};

QStringList texts(const FwListBox& list)
{
    QStringList all;
    // One leading space per level makes depth part of the comparison.
    for (int64_t row = 0; row < list.ListCount(); ++row)
        all << QString(int(list.RowDepth(row)), QLatin1Char(' ')) + list.Cell(row, 0);
    return all;
}

TEST(FwListBoxFolders, ExpandingAddsChildrenBelowTheFolderAndCollapsingDropsThemAll)
{
    TreeList list;
    list.AddFolder("A");
    list.AddFolder("B");
    ASSERT_TRUE(list.RowIsFolder(0));
    EXPECT_FALSE(list.Expanded(0));

    list.Expanded(0, true);
    EXPECT_EQ(texts(list), (QStringList{"A", " A.a", " A.b", "B"}));
    // Adding a row moves LastIndex to it, here A.b at 2, although B stands below it at 3.
    EXPECT_EQ(list.LastIndex(), 2);
    EXPECT_TRUE(list.RowIsFolder(2));

    // A folder opened inside the open one adds its rows one level deeper.
    list.Expanded(2, true);
    EXPECT_EQ(texts(list), (QStringList{"A", " A.a", " A.b", "  A.b.leaf", "B"}));

    // Closing the outer folder drops every deeper row, its open subfolder's too.
    list.Expanded(0, false);
    EXPECT_EQ(texts(list), (QStringList{"A", "B"}));
    EXPECT_FALSE(list.Expanded(0));

    // Opened again, the children are built afresh.
    list.Expanded(0, true);
    EXPECT_EQ(texts(list), (QStringList{"A", " A.a", " A.b", "B"}));
    EXPECT_EQ(list.expanded, (QList<int64_t>{0, 2, 0}));
}

TEST(FwListBoxFolders, OnlyFoldersOpenAndOpeningTwiceBuildsOnce)
{
    TreeList list;
    list.AddRow({"leaf"});
    list.AddFolder("F");
    // Row 0 is no folder, so this neither opens it nor runs the hook.
    list.Expanded(0, true);
    EXPECT_FALSE(list.Expanded(0));
    list.Expanded(1, true);
    list.Expanded(1, true);
    // The rows are leaf, F, F.a and F.b; a second build would make it 6.
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.expanded, (QList<int64_t>{1}));
}

TEST(FwListBoxFolders, ASignalTellsAPlainListWhichFolderOpens)
{
    FwListBox list;
    list.AddFolder("F");
    QList<qint64> rows;
    // The slot runs inside the call that opens the folder, so a plain AddRow lands one level below
    // it.
    QObject::connect(&list, &FwListBox::expandRow, [&rows, &list](qint64 row) {
        rows << row;
        list.AddRow({"child"});
    });
    list.Expanded(0, true);
    EXPECT_EQ(rows, (QList<qint64>{0}));
    EXPECT_EQ(list.RowDepth(1), 1);
}

TEST(FwListBoxFolders, ClickingTheTriangleOfAFolderTogglesIt)
{
    TreeList list;
    list.Hierarchical(true);
    list.resize(200, 200);
    list.AddFolder("A");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Middle of row 0. At x 8 the click hits the triangle, at x 80 the text.
    const int y = int(list.RowHeight() / 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(8, y));
    EXPECT_TRUE(list.Expanded(0));
    // A click on the text selects the row and leaves the folder open.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(80, y));
    EXPECT_TRUE(list.Expanded(0));
    EXPECT_TRUE(list.Selected(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(8, y));
    EXPECT_FALSE(list.Expanded(0));
}

TEST(FwListBoxDragItems, ARowDragCarriesItsPictureAndExtraDataBesidesTheText)
{
    TreeList list;
    list.AddRow({"row zero"});
    list.AddRow({"row one"});
    const std::unique_ptr<QMimeData> data = list.DragData(1);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "row one");
    EXPECT_EQ(data->data("application/x-test-row"), QByteArray("1"));
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(8, 4));
}

TEST(FwListBoxDragItems, APlainTextHookStillGivesATextOnlyDrag)
{
    FwListBox list;
    list.AddRow({"x"});
    list.SetDragRowHandler([](int64_t, QString& text) {
        text = "payload";
        return true;
    });
    FwDragItem item;
    ASSERT_TRUE(list.MakeDragItem(0, item));
    EXPECT_EQ(item.Text, "payload");
    EXPECT_TRUE(item.DragPicture.isNull());
    const std::unique_ptr<QMimeData> data = list.MimeDataOf(item);
    EXPECT_FALSE(data->hasImage());
    // No picture and no extra data means text/plain is the only format.
    EXPECT_EQ(data->formats(), QStringList{"text/plain"});
}

} // namespace
