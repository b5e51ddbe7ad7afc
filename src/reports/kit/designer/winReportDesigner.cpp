// winReportDesigner: construction, the two views, the designer's and the
// preview's events, the window suggestion and the close question.
#include "platform/desktop/WindowFrame.h"
#include "reports/kit/designer/winReportDesigner.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "platform/menus/MenuBarMirror.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/designer/mbReportDesigner.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 700;
// The status strip below the page panel.
constexpr int kPanelBottomGap = 37;
constexpr int kSeparatorGap = 28;
constexpr int kLabelGap = 24;

// The title as shown, with Qt's placeholder for the unsaved-changes mark at its
// end; a "[*]" of the text itself is doubled so that it shows as written.
QString markedTitle(const QString& title)
{
    QString text = title;
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return text + QStringLiteral("[*]");
}

winReportDesigner::WindowFactory gWindowFactory;

} // namespace

// The content area: it places the page panel and the status line as the
// window is resized and draws the separator above the status line.
class winReportDesigner::Content : public QWidget {
public:
    Content(winReportDesigner& owner, QWidget* parent) : QWidget(parent), mOwner(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        mOwner.LayoutStatusLine();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0xC6, 0xC6, 0xC6));
        p.drawLine(0, height() - kSeparatorGap, width(), height() - kSeparatorGap);
    }

private:
    winReportDesigner& mOwner;
};

winReportDesigner::winReportDesigner(QWidget* parent) : winReportDesigner(parent, Controls{}) {}

winReportDesigner::winReportDesigner(QWidget* parent, const Controls& controls) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("winReportDesigner"));
    setWindowTitle(markedTitle(mStrings::Doriza_Report_Designer()));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    CreateControls(controls);
    // The sizes are the content area's; the menu bar and the toolbar come on top.
    const int chrome = menuBar()->sizeHint().height() + mtbMain1->sizeHint().height();
    WindowFrame::Resizable(this, QSize(kWidth, kHeight + chrome), QSize(500, 400 + chrome));
    InstallMenuHandlers();
    // The designer opened, and asked for the toolbar to be brought up to date,
    // while it was built, before this window listened to it: that update is
    // made here, so an unconnected window starts with its connection items off.
    UpdateToolbar();
    tbMain1_Open();
    // Built centred on the screen of the window it is opened from; a template
    // opened into it may then move it to the template's own bounds.
    const QWidget* from = DialogOwner::Current();
    if (QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

winReportDesigner::~winReportDesigner()
{
    // The controls outlive nothing of ours: their events are cut first.
    mctlPreview->ReportFinished = nullptr;
    mctlPreview->ReportCancelled = nullptr;
    mctlPreview->ReportError = nullptr;
    DesignerCC* d = mctlDesigner;
    d->LoadStatusUpdate = nullptr;
    d->MouseCoordinates = nullptr;
    d->BandCoordinates = nullptr;
    d->UndoChanged = nullptr;
    d->PerformUpdateToolbar = nullptr;
    d->TitleChange = nullptr;
    d->WindowSuggestion = nullptr;
    d->TableViewAddCheck = nullptr;
    d->FieldAddCheck = nullptr;
    d->AskSaveFileName = nullptr;
}

void winReportDesigner::CreateControls(const Controls& controls)
{
    mContent = new Content(*this, this);
    mContent->setObjectName(QStringLiteral("Content"));
    setCentralWidget(mContent);

    mppView = new QStackedWidget(mContent);
    mppView->setObjectName(QStringLiteral("ppView"));
    auto* designPage = new QWidget(mppView);
    auto* previewPage = new QWidget(mppView);
    mppView->addWidget(designPage);
    mppView->addWidget(previewPage);

    mctlPreview = new PreviewCC(previewPage);
    mctlPreview->setObjectName(QStringLiteral("ctlPreview"));
    mctlPreview->setFocusPolicy(Qt::NoFocus);
    mctlDesigner = controls.designer ? controls.designer(designPage) : new DesignerCC(designPage);
    mctlDesigner->setObjectName(QStringLiteral("ctlDesigner"));
    mctlDesigner->setFocusPolicy(Qt::NoFocus);
    mppView->setCurrentIndex(0);

    mtbMain1 = controls.toolbar ? controls.toolbar(this) : new tbMain(this);
    addToolBar(mtbMain1);

    mlblLoadStatus = new QLabel(mContent);
    mlblLoadStatus->setObjectName(QStringLiteral("lblLoadStatus"));
    mlblBandCoordinates = new QLabel(mContent);
    mlblBandCoordinates->setObjectName(QStringLiteral("lblBandCoordinates"));
    for (QLabel* label : {mlblLoadStatus, mlblBandCoordinates}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    mpwStatus = new QProgressBar(mContent);
    mpwStatus->setObjectName(QStringLiteral("pwStatus"));
    mpwStatus->setRange(0, 0);
    mpwStatus->setTextVisible(false);
    mpwStatus->hide();

    // Preview events, then designer events, then the toolbar's.
    mctlPreview->ReportFinished = [this] { ctlPreview_ReportFinished(); };
    mctlPreview->ReportCancelled = [this] { ctlPreview_ReportCancelled(); };
    mctlPreview->ReportError = [this](const QString& message) { ctlPreview_ReportError(message); };
    DesignerCC* d = mctlDesigner;
    d->LoadStatusUpdate = [this](const QString& text) { ctlDesigner_LoadStatusUpdate(text); };
    d->MouseCoordinates = [this](int64_t x, int64_t y) { ctlDesigner_MouseCoordinates(x, y); };
    d->BandCoordinates = [this](const QString& band, int64_t x, int64_t y) { ctlDesigner_BandCoordinates(band, x, y); };
    d->UndoChanged = [this] { ctlDesigner_UndoChanged(); };
    d->PerformUpdateToolbar = [this] { ctlDesigner_PerformUpdateToolbar(); };
    d->TitleChange = [this](const QString& title) { ctlDesigner_TitleChange(title); };
    d->WindowSuggestion = [this](const QRect& rect) { ctlDesigner_WindowSuggestion(rect); };
    d->TableViewAddCheck = [](const QString&) { return false; };
    d->FieldAddCheck = [](const QString&, const QString&) { return false; };
    d->AskSaveFileName = [this](const QString& suggested) { return ctlDesigner_AskSaveFileName(suggested); };
    mtbMain1->Action = [this](QAction* item) { tbMain1_Action(item->objectName()); };
    mtbMain1->DropDownMenuAction = [this](QAction*, const MenuItem::Ptr& chosen) { tbMain1_DropDownMenuAction(chosen); };

    mMenuBar = controls.menuBar ? controls.menuBar() : mbReportDesigner::ImplicitInstance();
    mMenus = std::make_unique<MenuBarMirror>(
        menuBar(), mMenuBar, [this](const QString& name) { ChooseMenuItem(name); }, [this] { RefreshMenus(); },
        mbReportDesigner::Submenus());
    mMenus->Build();
    for (const char* name : {"ViewTextBorders", "ViewInvisibleItems"})
        if (QAction* action = mMenus->Action(QString::fromLatin1(name)))
            action->setCheckable(true);
    qApp->installEventFilter(this);
}

void winReportDesigner::LayoutStatusLine()
{
    const int w = mContent->width(), h = mContent->height();
    mppView->setGeometry(20, 12, std::max(0, w - 40), std::max(0, h - 12 - kPanelBottomGap));
    for (QWidget* page : {mppView->widget(0), mppView->widget(1)})
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setGeometry(0, 0, mppView->width(), mppView->height());
    mlblLoadStatus->setGeometry(20, h - kLabelGap, 658, 17);
    mlblBandCoordinates->setGeometry(w - 250, h - kLabelGap, 230, 17);
    mpwStatus->setGeometry(2, h - kLabelGap + 1, 16, 16);
}

void winReportDesigner::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!mOpened) {
        mOpened = true;
        Event_Open();
    }
}

void winReportDesigner::Event_Open()
{
    // A styles file that cannot be read is told and the window opens on the
    // styles held as they were: passed on, the failure would end the program.
    try {
        PAF_PrintKit::LoadStyles();
    } catch (const OrvException& failure) {
        Prompts::instance().MsgBox(failure.message());
    }
    UpdateToolbarMenuItems();
    RefreshMenus();
}

void winReportDesigner::SetWindowFactory(WindowFactory factory) { gWindowFactory = std::move(factory); }

winReportDesigner* winReportDesigner::MakeWindow() { return gWindowFactory ? gWindowFactory() : new winReportDesigner(); }

void winReportDesigner::ContentsChanged(bool changed)
{
    mContentsChanged = changed;
    setWindowModified(changed);
}

int winReportDesigner::View() const { return mppView->currentIndex(); }

void winReportDesigner::SwitchView(int view)
{
    if (mppView->currentIndex() == view)
        return;
    mppView->setCurrentIndex(view);
    if (view == 0) {
        mctlPreview->KillThread();
        mctlDesigner->RescanSchema(true);
        if (mdictWheres)
            mctlDesigner->RuntimeCache(*mdictWheres);
    }
    RefreshMenus();
}

// ---- events ------------------------------------------------------------------------

QString winReportDesigner::MouseCoordinatesText(int64_t x, int64_t y)
{
    return QStringLiteral("(") + QString::number(x) + QStringLiteral(", ") + QString::number(y) + QStringLiteral(")");
}

QString winReportDesigner::BandCoordinatesText(const QString& band, int64_t x, int64_t y)
{
    return QStringLiteral(" Band: ") + band + QStringLiteral("  ") + MouseCoordinatesText(x, y);
}

void winReportDesigner::ctlPreview_ReportFinished()
{
    if (mctlDesigner) {
        bool enabled = mctlDesigner->oDBWrapper != nullptr;
        if (enabled)
            enabled = mctlPreview->ctlViewer->Document() != nullptr;
        SetToolbarItem(QStringLiteral("Print"), enabled);
    }
    mpwStatus->hide();
    mlblLoadStatus->setText(QString());
    RefreshMenus();
}

void winReportDesigner::ctlPreview_ReportCancelled()
{
    HandleDesign();
    mpwStatus->hide();
    mlblLoadStatus->setText(QString());
}

void winReportDesigner::ctlPreview_ReportError(const QString& message)
{
    ShowMessageBox(QStringLiteral("Report Error"), message, this);
    mpwStatus->hide();
    mlblLoadStatus->setText(QString());
    RefreshMenus();
}

void winReportDesigner::ctlDesigner_LoadStatusUpdate(const QString& text) { mlblLoadStatus->setText(text); }

void winReportDesigner::ctlDesigner_MouseCoordinates(int64_t x, int64_t y)
{
    mlblLoadStatus->setText(MouseCoordinatesText(x, y));
}

void winReportDesigner::ctlDesigner_BandCoordinates(const QString& band, int64_t x, int64_t y)
{
    mlblBandCoordinates->setText(BandCoordinatesText(band, x, y));
}

void winReportDesigner::ctlDesigner_UndoChanged() { UpdateToolbar(); }
void winReportDesigner::ctlDesigner_PerformUpdateToolbar() { UpdateToolbar(); }
void winReportDesigner::ctlDesigner_TitleChange(const QString& title) { setWindowTitle(markedTitle(title)); }

std::optional<QRect> winReportDesigner::suggestedFrame(const QList<QRect>& screens, const QPoint& topLeft, const QRect& rect,
                                                       const QSize& minSize)
{
    for (const QRect& screen : screens) {
        // Edges count as inside: QRect::contains leaves out the far edges.
        const bool holds = screen.left() <= topLeft.x() && topLeft.x() <= screen.left() + screen.width()
                           && screen.top() <= topLeft.y() && topLeft.y() <= screen.top() + screen.height();
        if (!holds)
            continue;
        const bool fits = screen.left() <= rect.left() && rect.left() + rect.width() <= screen.left() + screen.width()
                          && screen.top() <= rect.top() && rect.top() + rect.height() <= screen.top() + screen.height();
        if (!fits)
            return std::nullopt;
        return QRect(rect.left(), rect.top(), std::max(rect.width(), minSize.width()), std::max(rect.height(), minSize.height()));
    }
    return std::nullopt;
}

void winReportDesigner::ctlDesigner_WindowSuggestion(const QRect& rect)
{
    QList<QRect> screens;
    for (QScreen* screen : QApplication::screens())
        screens << screen->geometry();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const auto frame = suggestedFrame(screens, topLeft, rect, minimumSize());
    if (!frame)
        return;
    // The suggestion is the outer frame: the borders are taken off for the
    // client geometry.
    const QRect outer = frameGeometry(), inner = geometry();
    const int left = inner.left() - outer.left(), top = inner.top() - outer.top();
    const int right = outer.right() - inner.right(), bottom = outer.bottom() - inner.bottom();
    setGeometry(frame->left() + left, frame->top() + top, std::max(minimumWidth(), frame->width() - left - right),
                std::max(minimumHeight(), frame->height() - top - bottom));
}

// ---- closing ----------------------------------------------------------------------

bool winReportDesigner::CancelClose(bool)
{
    if (mContentsChanged) {
        const QString message = fw::ReplaceAll(mStrings::Do_you_want_to_save_changes_Before_Closing(), QStringLiteral("%1"),
                                               mctlDesigner->ReportName());
        const int answer = ShowMessageBoxEx(2, message, mStrings::Do_you_want_to_save_chan_2(), mStrings::Save(),
                                            mStrings::Cancel(), mStrings::Dont_Save(), this);
        switch (answer) {
        case 1:
            // Only a completed save closes: a cancelled file choice or a
            // failed write keeps the edits and the window.
            if (!mctlDesigner->SaveReport())
                return true;
            break;
        case 3: break;
        default:
            // Cancel, and a question dismissed without a button, keep the edits.
            return true;
        }
    }
    PAF_PrintKit::GatherItemStyles(&mctlDesigner->Bands(), false);
    return false;
}

void winReportDesigner::closeEvent(QCloseEvent* event)
{
    if (CancelClose(false)) {
        event->ignore();
        return;
    }
    mctlPreview->KillThread();
    event->accept();
}

bool winReportDesigner::eventFilter(QObject* watched, QEvent* event)
{
    // A shortcut acts on the state of this moment, not the last pass's.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        RefreshMenus();
    return QMainWindow::eventFilter(watched, event);
}
