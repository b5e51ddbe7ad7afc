#include "scripting/modComputerControl.h"

#include "platform/desktop/ComputerControl.h"

namespace modComputerControl {

void ApplicationWindowToFront(const QString& processName)
{
    for (const ComputerControl::Process& p : ComputerControl::Current().ProcessList())
        if (p.Name.compare(processName, Qt::CaseInsensitive) == 0) {
            ProcessWindowsToFront(p.ProcessID);
            return;
        }
}

void ProcessWindowsToFront(int64_t processID)
{
    ComputerControl& control = ComputerControl::Current();
    for (const ComputerControl::Window& w : control.WindowList())
        if (w.ProcessID == processID && w.Visible)
            control.BringWindowToTop(w.Handle);
}

void PressKey(const QString& keyText)
{
    // An empty text has no first character: nothing is pressed.
    const QList<uint> codes = keyText.left(2).toUcs4();
    if (codes.isEmpty())
        return;
    ComputerControl& control = ComputerControl::Current();
    ComputerControl::VirtualKey key;
    if (!control.VirtualKeyForCharacter(char32_t(codes.first()), key))
        return;
    const int scan = control.ScanCode(key.Code);
    if (scan <= 0)
        return;
    if (key.Shift)
        control.PressShiftKey(true);
    if (key.Control)
        control.PressControlKey(true);
    if (key.Alt)
        control.PressOptionKey(true);
    control.PressKey(key.Code, scan);
    if (key.Shift)
        control.PressShiftKey(false);
    if (key.Control)
        control.PressControlKey(false);
    if (key.Alt)
        control.PressOptionKey(false);
}

} // namespace modComputerControl
