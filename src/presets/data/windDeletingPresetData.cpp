/*
 * Hands out one shared notice window, held in a function-local QPointer that the static methods
 * read. ImplicitInstance fills it on demand, ShowPainted builds on that and forces the first
 * paint, and closeEvent empties it so that the next request makes a new window.
 */
#include "presets/data/windDeletingPresetData.h"

#include "platform/desktop/WindowFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<windDeletingPresetData>& instance()
{
    // A QPointer turns null by itself when its widget is destroyed in some other way, so the slot
    // cannot be left dangling.
    static QPointer<windDeletingPresetData> window;
    return window;
}

} // namespace

windDeletingPresetData::windDeletingPresetData()
    : QWidget(nullptr), mStaticText1(new QLabel(QStringLiteral("Deleting Preset Data."), this))
{
    setObjectName(QStringLiteral("windDeletingPresetData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Deleting Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(218, 64));
    mStaticText1->setObjectName(QStringLiteral("StaticText1"));
    mStaticText1->setGeometry(20, 14, 178, 20);
    mStaticText1->setAlignment(Qt::AlignCenter);
}

windDeletingPresetData* windDeletingPresetData::ImplicitInstance()
{
    if (!instance()) {
        instance() = new windDeletingPresetData();
        WindowFrame::PlaceStaggered(instance());
        instance()->show();
    }
    return instance();
}

windDeletingPresetData* windDeletingPresetData::OpenInstance() { return instance(); }

windDeletingPresetData* windDeletingPresetData::ShowPainted()
{
    windDeletingPresetData* w = ImplicitInstance();
    WindowFrame::ShowPainted(w);
    return w;
}

void windDeletingPresetData::closeEvent(QCloseEvent* event)
{
    // Only an accepted close empties the slot, and the comparison with this leaves another
    // window's entry alone.
    QWidget::closeEvent(event);
    // Closed is gone at once, though the object itself goes a turn later.
    if (event->isAccepted() && instance() == this)
        instance().clear();
}

void windDeletingPresetData::CloseInstance()
{
    if (instance())
        instance()->close();
}
