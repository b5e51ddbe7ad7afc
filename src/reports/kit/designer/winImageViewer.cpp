#include "reports/kit/designer/winImageViewer.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/files/FolderItem.h"
#include "platform/widgets/ImageWell.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"
#include "platform/desktop/SystemLinks.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include <QFile>
#include <QImageReader>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kBottomGap = 47;

} // namespace

winImageViewer::winImageViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("winImageViewer"));
    setWindowTitle(mStrings::Stored_Images());
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(904, 644));

    lst = new AlternatingList(this);
    lst->setObjectName(QStringLiteral("lst"));
    lst->ColumnCount(1);
    lst->HasHeading(true);
    lst->Heading(0, mStrings::Images());
    lst->HasVerticalScrollbar(true);
    lst->HasBorder(true);
    lst->Change = [this] { lst_Change(); };

    segAddEditDelete1 = new QWidget(this);
    segAddEditDelete1->setObjectName(QStringLiteral("segAddEditDelete1"));
    segAdd = new QToolButton(segAddEditDelete1);
    segAdd->setObjectName(QStringLiteral("segAdd"));
    segAdd->setText(QStringLiteral("+"));
    segAdd->setGeometry(0, 0, 45, 24);
    segDelete = new QToolButton(segAddEditDelete1);
    segDelete->setObjectName(QStringLiteral("segDelete"));
    segDelete->setText(QString::fromUtf8("\u2212"));
    segDelete->setGeometry(45, 0, 45, 24);
    connect(segAdd, &QToolButton::clicked, this, [this] { segAddEditDelete1_Action(0); });
    connect(segDelete, &QToolButton::clicked, this, [this] { segAddEditDelete1_Action(1); });

    imgDisplay = new ImageWell(this);
    imgDisplay->setObjectName(QStringLiteral("imgDisplay"));
    // The well is the last stop of the focus, after the list and its buttons.
    imgDisplay->setFocusPolicy(Qt::TabFocus);
    setTabOrder(lst, segAdd);
    setTabOrder(segAdd, segDelete);
    setTabOrder(segDelete, imgDisplay);

    layoutControls();
    // With no window manager X11 would open every one in the screen's corner, over the
    // show window's menus and over the one opened before.
    WindowFrame::PlaceStaggered(this);
    LoadList();
}

void winImageViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void winImageViewer::layoutControls()
{
    const int listHeight = std::max(0, height() - 20 - kBottomGap);
    lst->setGeometry(20, 20, 300, listHeight);
    segAddEditDelete1->setGeometry(20, height() - 44, 90, 24);
    imgDisplay->setGeometry(332, 20, std::max(0, width() - 332 - 20), listHeight);
}

void winImageViewer::LoadList()
{
    lst->DeleteAllRows();
    const FolderItem folder = PreferencesModule::ImagesFolder();
    for (const FolderItem& entry : PAF_PrintKit::StoredImageFiles(folder)) {
        lst->AddRow({entry.Name()});
        lst->RowTag(lst->LastIndex(), entry.NativePath());
    }
    if (lst->ListCount() > 0)
        lst->ListIndex(0);
}

void winImageViewer::lst_Change()
{
    const int64_t row = lst->ListIndex();
    if (row < 0)
        return;
    // A file that cannot be shown leaves the preview as it was.
    QImageReader reader(lst->RowTag(row).toString());
    const QImage image = reader.read();
    if (!image.isNull())
        imgDisplay->SetImage(image);
}

void winImageViewer::segAddEditDelete1_Action(int index)
{
    if (index == 0)
        Handle_Add();
    else if (index == 1)
        Handle_Delete();
}

void winImageViewer::Handle_Add()
{
    try {
        PAF_PrintKit::AddStoredImageFromFile();
    } catch (const IOException& failure) {
        // An old image that cannot be deleted or a new one that cannot be
        // written (a locked file, a full disk) would otherwise end the program.
        Prompts::instance().MsgBox(failure.message());
    }
    LoadList();
}

void winImageViewer::Handle_Delete()
{
    const int64_t row = lst->ListIndex();
    if (row < 0)
        return;
    // "Delete" sits on the cancel button: Escape and the close box answer
    // nothing, never "Delete".
    const int answer = ShowMessageBoxEx(4, mStrings::Remove_Image(), mStrings::Do_wish_to_delete_the_im(), mStrings::Cancel(),
                                        mStrings::Delete(), mStrings::Go_To_Images_Folder(), this, 0);
    switch (answer) {
    case 1: return;
    case 2: {
        // Only the file itself goes, never a folder's contents.
        if (!QFile::remove(lst->RowTag(row).toString()))
            Prompts::instance().MsgBox(QStringLiteral("The image could not be deleted."));
        break;
    }
    case 3: SystemLinks::ShowURL(QUrl::fromLocalFile(PreferencesModule::ImagesFolder().NativePath())); break;
    default: break;
    }
    LoadList();
}
