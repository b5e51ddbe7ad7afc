/*
 * Joins a DIPSwitchBank to a widget. Changes that must show at once go through requestRepaint,
 * which schedules the drawing and one AddressChanged for the event loop. The screen and
 * GetCanvasAsPicture share one drawing path, PaintToGraphics. Since the signal arrives later, a
 * caller that needs the number immediately reads GetSwitchAddress.
 */
#include "rig/dipswitch/DIPSwitchControl.h"

#include "platform/runtime/EventGuard.h"
#include "platform/graphics/QPainterGraphics.h"
#include "rig/dipswitch/DIPSwitchPainter.h"

#include <QMouseEvent>
#include <QPainter>

DIPSwitchControl::DIPSwitchControl(QWidget* parent) : QWidget(parent)
{
    // The background picture covers the whole bank, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Posts a first AddressChanged, delivered once the event loop runs, so a listener connected
    // right after construction still gets it.
    Event_Open();
}

void DIPSwitchControl::Event_Open() { ConfigureDIPSwitchControl(8, 8); }

void DIPSwitchControl::requestRepaint()
{
    update();
    if (mAddressChangePosted)
        return;
    mAddressChangePosted = true;
    // With this as the context object, Qt drops the pending call if the control is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Taken down before the signal goes out, so a listener that changes the bank causes a
            // new post instead of having its change go unreported.
            mAddressChangePosted = false;
            EventGuard::Run(QStringLiteral("DIPSwitchControl.AddressChanged"), [this] { PostAddressChange(); });
        },
        Qt::QueuedConnection);
}

void DIPSwitchControl::ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches)
{
    mBank.ConfigureDIPSwitchControl(numSwitches, numAddressSwitches);
    requestRepaint();
}

void DIPSwitchControl::DisplayAddress(int64_t number)
{
    mBank.DisplayAddress(number);
    requestRepaint();
}

void DIPSwitchControl::PostAddressChange()
{
    const auto [address, overflow] = mBank.ReportedAddress();
    Q_EMIT AddressChanged(address, overflow);
}

void DIPSwitchControl::ShowDipValues()
{
    mBank.ShowDIPValues(true);
    requestRepaint();
}

void DIPSwitchControl::HideDIPValues()
{
    mBank.ShowDIPValues(false);
    requestRepaint();
}

QImage DIPSwitchControl::GetCanvasAsPicture()
{
    QImage picture(width(), height(), QImage::Format_ARGB32_Premultiplied);
    // A control of zero width or height gives a null picture, which cannot be painted on.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QPainterGraphics g(painter, font());
    PaintToGraphics(g);
    return picture;
}

void DIPSwitchControl::PaintToGraphics(FwGraphics& g) { DIPSwitchPainter::PaintToGraphics(g, mBank); }

bool DIPSwitchControl::Event_MouseDown(int64_t x, int64_t y)
{
    if (!mInteractive)
        return true;
    mBank.Press(x, y);
    requestRepaint();
    return true;
}

void DIPSwitchControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterGraphics g(painter, font());
    PaintToGraphics(g);
}

void DIPSwitchControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    EventGuard::Run(QStringLiteral("DIPSwitchControl.Event_MouseDown"), [&] { Event_MouseDown(p.x(), p.y()); });
    event->accept();
}

void DIPSwitchControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseUp(p.x(), p.y());
    event->accept();
}
