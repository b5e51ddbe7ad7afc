#include "common/progress/windImportLog.h"

#include "platform/desktop/WindowFrame.h"
#include "common/progress/IImportLogSource.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextViewPlace.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<windImportLog>& openInstance()
{
    static QPointer<windImportLog> window;
    return window;
}

} // namespace

windImportLog::windImportLog()
    : QWidget(nullptr), mEditLog(new QPlainTextEdit(this)), mBevlClear(new QPushButton(QStringLiteral("Clear"), this))
{
    setObjectName(QStringLiteral("windImportLog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ImportLog"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    mEditLog->setObjectName(QStringLiteral("editLog"));
    mEditLog->setReadOnly(true);
    mEditLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    mEditLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mEditLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mBevlClear->setObjectName(QStringLiteral("bevlClear"));
    mBevlClear->setAutoDefault(false);
    setTabOrder(mEditLog, mBevlClear);
    connect(mBevlClear, &QPushButton::clicked, this, [this] { bevlClear_Action(); });
    WindowFrame::Resizable(this, QSize(470, 547));
    layoutControls();
    // With no window manager X11 would open it in the screen's corner, over the show window's menus.
    WindowFrame::PlaceStaggered(this);
}

windImportLog* windImportLog::ImplicitInstance()
{
    QPointer<windImportLog>& window = openInstance();
    if (!window)
        window = new windImportLog();
    return window;
}

void windImportLog::LogText(const QString& text, bool alwaysLog)
{
    if (const std::shared_ptr<IImportLogSource> source = IImportLogSource::Current())
        source->Append(text, alwaysLog);
}

void windImportLog::DisplayLog()
{
    if (const std::shared_ptr<IImportLogSource> source = IImportLogSource::Current())
        TextViewPlace::ShowLog(mEditLog, source->Text(), mShownLog);
    show();
    raise();
    activateWindow();
}

void windImportLog::bevlClear_Action()
{
    if (!IImportLogSource::Current())
        return;
    Prompts::Dialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Are you sure you wish to clear the import log ?");
    dialog.explanation = QStringLiteral("You will not be able to undo this action.");
    dialog.actionCaption = QStringLiteral("OK");
    dialog.cancelVisible = true;
    dialog.alternateVisible = false;
    dialog.parent = this;
    if (Prompts::instance().ShowDialog(dialog) != Prompts::Button::Action)
        return;
    // The open show's log, whichever show the window last showed; with no
    // show left open there is no log to clear.
    if (const std::shared_ptr<IImportLogSource> current = IImportLogSource::Current())
        current->Clear();
    DisplayLog();
}

void windImportLog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void windImportLog::layoutControls()
{
    // The text grows with the window; Clear keeps to the bottom left corner.
    mEditLog->setGeometry(20, 20, std::max(0, width() - 40), std::max(0, height() - 74));
    mBevlClear->setGeometry(20, height() - 42, 60, 22);
}

void windImportLog::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed is gone at once, though the object itself goes a turn later.
    if (event->isAccepted() && openInstance() == this)
        openInstance().clear();
}
