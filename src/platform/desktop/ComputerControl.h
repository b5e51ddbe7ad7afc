#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The desktop's processes, windows and simulated key presses, as scripts use
// them to raise another program's windows or type a key into it. Main thread
// only. Calls that cannot be carried out do nothing: on Linux the X11 form
// needs an X11 display with the XTest extension, and without one the no-op
// form stands in (Current picks). A recording form lets tests see each call.
class ComputerControl {
public:
    struct Process {
        int64_t ProcessID = 0;
        QString Name;
    };
    struct Window {
        uint64_t Handle = 0;
        int64_t ProcessID = 0;
        bool Visible = false;
    };
    // The key that types a character on the current layout and the
    // modifiers it needs.
    struct VirtualKey {
        int Code = 0;
        bool Shift = false;
        bool Control = false;
        bool Alt = false;
    };

    virtual ~ComputerControl() = default;

    virtual QList<Process> ProcessList() = 0;
    // The desktop's windows at this moment, in stacking-list order.
    virtual QList<Window> WindowList() = 0;
    // Raises the window and gives it the focus.
    virtual void BringWindowToTop(uint64_t handle) = 0;
    // False when the layout cannot type the character.
    virtual bool VirtualKeyForCharacter(char32_t character, VirtualKey& key) = 0;
    // 0 when the key has none.
    virtual int ScanCode(int virtualKey) = 0;
    virtual void PressShiftKey(bool down) = 0;
    virtual void PressControlKey(bool down) = 0;
    virtual void PressOptionKey(bool down) = 0;
    // One press and release.
    virtual void PressKey(int virtualKey, int scanCode) = 0;

    // The installed form, else the platform's (made on first use).
    static ComputerControl& Current();
    // Not owned; nullptr goes back to the platform's form.
    static void Install(ComputerControl* control);
};

// Does nothing: a desktop without an X11 display.
class NoComputerControl : public ComputerControl {
public:
    QList<Process> ProcessList() override { return {}; }
    QList<Window> WindowList() override { return {}; }
    void BringWindowToTop(uint64_t) override {}
    bool VirtualKeyForCharacter(char32_t, VirtualKey&) override { return false; }
    int ScanCode(int) override { return 0; }
    void PressShiftKey(bool) override {}
    void PressControlKey(bool) override {}
    void PressOptionKey(bool) override {}
    void PressKey(int, int) override {}
};

// Records every raise and key event as a line ("Raise 7", "ShiftDown",
// "Key 97", "ShiftUp" ...). Processes and windows are what the test sets;
// printable ASCII is typeable (capitals and shifted symbols with Shift),
// other characters only as set with SetKey.
class RecordingComputerControl : public ComputerControl {
public:
    QList<Process> Processes;
    QList<Window> Windows;
    QStringList Events;
    void SetKey(char32_t character, VirtualKey key);

    QList<Process> ProcessList() override { return Processes; }
    QList<Window> WindowList() override { return Windows; }
    void BringWindowToTop(uint64_t handle) override;
    bool VirtualKeyForCharacter(char32_t character, VirtualKey& key) override;
    int ScanCode(int virtualKey) override { return virtualKey > 0 ? virtualKey + 8 : 0; }
    void PressShiftKey(bool down) override;
    void PressControlKey(bool down) override;
    void PressOptionKey(bool down) override;
    void PressKey(int virtualKey, int scanCode) override;

private:
    QList<std::pair<char32_t, VirtualKey>> mKeys;
};
