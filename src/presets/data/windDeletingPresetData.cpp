#include "presets/data/windDeletingPresetData.h"

#include "platform/desktop/WindowFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<windDeletingPresetData>& instance()
{
    static QPointer<windDeletingPresetData> window;
    return window;
}

} // namespace

windDeletingPresetData::windDeletingPresetData() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("windDeletingPresetData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Deleting Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(218, 64));
    StaticText1 = new QLabel(QStringLiteral("Deleting Preset Data."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 178, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
}

windDeletingPresetData* windDeletingPresetData::ImplicitInstance()
{
    if (!instance())
        instance() = new windDeletingPresetData();
    return instance();
}

windDeletingPresetData* windDeletingPresetData::ShowPainted()
{
    windDeletingPresetData* w = ImplicitInstance();
    w->show();
    w->repaint();
    // Lets the window system map it; input stays with the deletion that follows.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return w;
}

void windDeletingPresetData::closeEvent(QCloseEvent* event)
{
    // A closed window is on its way out: the next accessor call makes a new one.
    if (instance() == this)
        instance() = nullptr;
    QWidget::closeEvent(event);
}

void windDeletingPresetData::CloseInstance()
{
    if (instance())
        instance()->close();
}
