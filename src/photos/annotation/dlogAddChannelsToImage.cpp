/*
 * Builds a modal dialog that turns a comma separated channel list into rows of check boxes, then
 * draws labels and pools for the ticked rows on the photo editor's canvas. The constructor makes
 * and wires the controls; ShowAddChannelsToImageDialog fills the rows, stores the editor and
 * blocks in exec. Add runs AddTextAndPools while the dialog is still open and then accepts; Cancel
 * only rejects. The list box holds the choices, so placing reads the ticks, pool width and shape
 * straight from the controls.
 */
#include "photos/annotation/dlogAddChannelsToImage.h"

#include "photos/annotation/BoxClass.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/desktop/AppCursor.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

// Column 0 holds the channel text; SetColumn and the placing loop rely on these two being the
// check box columns.
constexpr int kTextColumn = 1;
constexpr int kPoolColumn = 2;
constexpr int64_t kStart = 50;

} // namespace

dlogAddChannelsToImage::dlogAddChannelsToImage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAddChannelsToImage"));
    setWindowTitle(QStringLiteral("Add Channels to Image"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // The controls keep their places: a larger window only shows more margin.
    WindowFrame::Resizable(this, QSize(373, 532));
    mListChannels = new FwListBox(this);
    mListChannels->setObjectName(QStringLiteral("listChannels"));
    mListChannels->setGeometry(20, 14, 333, 413);
    mListChannels->ColumnCount(3);
    mListChannels->HasHeading(true);
    mListChannels->Heading(0, QStringLiteral("Channel"));
    mListChannels->Heading(kTextColumn, QStringLiteral("Text"));
    mListChannels->Heading(kPoolColumn, QStringLiteral("Pool"));
    mListChannels->HasBorder(true);
    mListChannels->ColumnsResizable(false);
    mListChannels->GridLinesHorizontal(FwListBox::GridThinSolid);
    mListChannels->GridLinesVertical(FwListBox::GridThinSolid);
    // Each button is a child of the dialog, which deletes it, so the raw pointers need no
    // clean-up.
    auto button = [this](const char* name, const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    auto* pushAdd = button("pushAdd", "Add", 273, 492, 80, 20);
    auto* pushCancel = button("pushCancel", "Cancel", 181, 492, 80, 20);
    struct AllNone {
        const char* name;
        const char* caption;
        const char* tip;
        int x;
        int column;
        bool ticked;
    };
    const AllNone allNone[] = {{"bevlAllText", "All", "Select all 'Text' checkboxes.", 139, kTextColumn, true},
                               {"bevlNoneText", "None", "Deselect all 'Text' checkboxes.", 188, kTextColumn, false},
                               {"bevlNonePool", "None", "Deselect all 'Pool' checkboxes.", 298, kPoolColumn, false},
                               {"bevlAllPool", "All", "Select all 'Pool' checkboxes.", 249, kPoolColumn, true}};
    for (const AllNone& a : allNone) {
        auto* b = button(a.name, a.caption, a.x, 430, 50, 18);
        QFont small = b->font();
        small.setPointSize(9);
        b->setFont(small);
        b->setToolTip(QString::fromLatin1(a.tip));
        // Column and ticked are copied into the handler because the allNone table is gone once the
        // constructor returns.
        connect(b, &QPushButton::clicked, this, [this, column = a.column, ticked = a.ticked] { SetColumn(column, ticked); });
    }
    auto* label = new QLabel(QStringLiteral("Pool Width :"), this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(20, 460, 80, 20);
    mTextPoolWidth = new QLineEdit(QStringLiteral("100"), this);
    mTextPoolWidth->setObjectName(QStringLiteral("textPoolWidth"));
    mTextPoolWidth->setGeometry(102, 459, 54, 22);
    mTextPoolWidth->setMaxLength(3);
    // Digits only: a number validator would also take a sign.
    mTextPoolWidth->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), mTextPoolWidth));
    mCkbxPoolIsOval = new QCheckBox(QStringLiteral("Pool is oval"), this);
    mCkbxPoolIsOval->setObjectName(QStringLiteral("ckbxPoolIsOval"));
    mCkbxPoolIsOval->setGeometry(171, 460, 100, 20);
    mCkbxPoolIsOval->setChecked(true);
    connect(pushAdd, &QPushButton::clicked, this, [this] { pushAdd_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogKeys::Set(this, pushAdd, pushCancel);
}

// Rows are appended without clearing the list, so a second call on the same dialog would add to
// the earlier rows.
void dlogAddChannelsToImage::ShowAddChannelsToImageDialog(const QString& channelList, dlogPhotoEdit* photoEdit)
{
    // Splitting an empty string yields one empty part, which would show up as a blank row.
    if (!channelList.isEmpty()) {
        // Parts are neither trimmed nor dropped when empty: "1,,2" gives three rows, the middle
        // one blank.
        for (const QString& channel : channelList.split(QLatin1Char(','))) {
            mListChannels->AddRow({channel});
            const int64_t row = mListChannels->ListCount() - 1;
            mListChannels->CellType(row, kTextColumn, FwListBox::TypeCheckbox);
            mListChannels->CellCheck(row, kTextColumn, true);
            mListChannels->CellType(row, kPoolColumn, FwListBox::TypeCheckbox);
            mListChannels->CellCheck(row, kPoolColumn, false);
        }
    }
    if (!photoEdit)
        return;
    // Not owned; the editor must stay alive until exec returns, since Add uses it from inside that
    // call.
    mPhotoEditDialog = photoEdit;
    exec();
}

void dlogAddChannelsToImage::SetColumn(int column, bool ticked)
{
    for (int64_t row = 0; row < mListChannels->ListCount(); ++row)
        mListChannels->CellCheck(row, column, ticked);
}

void dlogAddChannelsToImage::pushAdd_Action()
{
    AddTextAndPools();
    accept();
}

void dlogAddChannelsToImage::AddTextAndPools()
{
    if (!mPhotoEditDialog)
        return;
    // Set after the null check, so the early return leaves the cursor alone. Any new exit from the
    // loop must still reach SetStandard.
    AppCursor::Set(Qt::WaitCursor);
    BoxClass* canvas = mPhotoEditDialog->mainCanvas();
    const int64_t fs = canvas->Model().mCurrentFontSize;
    int64_t x = kStart;
    int64_t y = kStart;
    for (int64_t row = 0; row < mListChannels->ListCount(); ++row) {
        const QString channel = mListChannels->Cell(row, 0);
        // The label and the pool of a row get the same number, which ties both to one channel.
        const int64_t id = fw::ValInt(channel);
        bool placed = false;
        if (mListChannels->CellCheck(row, kTextColumn)) {
            canvas->AddText(channel, x, y, id);
            placed = true;
        }
        if (mListChannels->CellCheck(row, kPoolColumn)) {
            const int64_t width = fw::ValInt(mTextPoolWidth->text());
            // With font size 12 and width 100, an oval pool is 100 x 17 and a round one 100 x 100.
            const int64_t height = mCkbxPoolIsOval->isChecked() ? fs + 5 : width;
            // Raises the pool by half the font size, dropping the fraction: y 50 with size 13
            // gives 43.5, so 43.
            const int64_t poolY = int64_t(std::trunc(double(y) - double(fs) / 2.0));
            canvas->AddPool(width, height, x, poolY, id);
        }
        // Only a label moves the position on; a row without one leaves x and y as they were.
        if (!placed)
            continue;
        // The next row must start above the canvas's bottom edge. At size 12 on a canvas 475 high,
        // y runs 50, 62 and so on to 470; 482 would be too low, so a column takes 36 labels.
        if (y + fs < canvas->height()) {
            y += fs;
        } else {
            y = kStart;
            // Columns are four font sizes apart, whatever the label length or pool width: at size
            // 12, x goes from 50 to 98.
            if (x + 4 * fs < canvas->width())
                x += 4 * fs;
        }
    }
    canvas->update();
    AppCursor::SetStandard();
}
