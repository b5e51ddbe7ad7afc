/*
 * Answers the main window's questions through a set of callbacks kept in one static object. Each
 * query tests its callback first and uses a built-in answer when it is empty, so callers need no
 * checks of their own.
 */
#include "mainwindow/MainWindowServices.h"

#include "devices/camera/modCameraControl.h"

#include <QApplication>
#include <QPalette>

namespace MainWindowServices {

Links& Current()
{
    static Links links;
    return links;
}

// Assigns over the same object, so references already taken from Current() stay valid.
void Reset() { Current() = Links(); }

QList<Script> Scripts() { return Current().Scripts ? Current().Scripts() : QList<Script>(); }
bool OSCConnected() { return Current().OSCConnected && Current().OSCConnected(); }
bool TelnetConnected() { return Current().TelnetConnected && Current().TelnetConnected(); }
bool CameraConnected() { return Current().CameraConnected ? Current().CameraConnected() : modCameraControl::IsCameraConnected(); }

void CaptureNewTestShot()
{
    if (Current().CaptureNewTestShot)
        Current().CaptureNewTestShot();
    else
        modCameraControl::CaptureNewTestShot();
}

bool IsDarkMode()
{
    if (Current().IsDarkMode)
        return Current().IsDarkMode();
    // Dark when the window background is darker than its text.
    const QPalette p = QApplication::palette();
    // Equal lightness counts as light.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

} // namespace MainWindowServices
