#pragma once

#include "rig/dipswitch/DIPSwitchBank.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

class FwGraphics;

// A drawn bank of up to ten DIP switches (the model is DIPSwitchBank, the
// drawing DIPSwitchPainter) that shows a number as switch positions and, when
// Interactive, lets the user set switches with the mouse: a press puts the
// switch under it into the position pressed. A new control is configured to
// 8 switches, all address switches.
//
// AddressChanged reports the number the switches give (held at 512, with the
// overflow flag) after every change that asks for a repaint and after every
// press on an interactive bank. It is posted to the event loop, never sent
// from a paint, and posts made before it is delivered are merged into one,
// which reports the switches as they stand then. A press on a bank that is
// not interactive changes and raises nothing; MouseUp follows every press.
// Main thread only.
class DIPSwitchControl : public QWidget {
    Q_OBJECT

public:
    explicit DIPSwitchControl(QWidget* parent = nullptr);

    bool Interactive() const { return mInteractive; }
    void Interactive(bool on) { mInteractive = on; }

    // Stores both counts, refills the value texts, clears the area at the next
    // paint and repaints.
    void ConfigureDIPSwitchControl(int64_t numSwitches, int64_t numAddressSwitches);
    // Sets the switches for the number (DIPSwitchBank::DisplayAddress) and repaints.
    void DisplayAddress(int64_t number);
    // Raises AddressChanged at once with the bank's number.
    void PostAddressChange();
    // Both only store the convention; the next repaint shows it.
    void SetAllOffIsOne(bool on) { mBank.SetAllOffIsOne(on); }
    void SetOffIsOn(bool on) { mBank.SetOffIsOn(on); }
    // The number the switches give, not held at 512.
    int64_t GetSwitchAddress() const { return mBank.GetSwitchAddress(); }
    // The control drawn into a new picture of its size.
    QImage GetCanvasAsPicture();
    void SetDIPValues() { mBank.SetDIPValues(); }
    void ShowDipValues();
    void HideDIPValues();
    bool GetSwitchState(int64_t n) const { return mBank.GetSwitchState(n); }
    void PaintToGraphics(FwGraphics& g);

    const DIPSwitchBank& Bank() const { return mBank; }

    // The framework's handlers of the control's own notifications.
    void Event_Open();
    bool Event_MouseDown(int64_t x, int64_t y);

Q_SIGNALS:
    void AddressChanged(qint64 address, bool overflow);
    void MouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Asks for a repaint and posts one AddressChanged.
    void requestRepaint();

    DIPSwitchBank mBank{10, 8};
    bool mInteractive = false;
    bool mAddressChangePosted = false;
};
