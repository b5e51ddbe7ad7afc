#include "platform/desktop/ComputerControl.h"

#include <memory>

// The X11 form (ComputerControlX11.cpp); null without a usable display.
std::unique_ptr<ComputerControl> MakeX11ComputerControl();

namespace {

ComputerControl*& installed()
{
    static ComputerControl* control = nullptr;
    return control;
}

} // namespace

ComputerControl& ComputerControl::Current()
{
    if (installed())
        return *installed();
    static const std::unique_ptr<ComputerControl> platform = [] {
        std::unique_ptr<ComputerControl> x11 = MakeX11ComputerControl();
        return x11 ? std::move(x11) : std::unique_ptr<ComputerControl>(std::make_unique<NoComputerControl>());
    }();
    return *platform;
}

void ComputerControl::Install(ComputerControl* control) { installed() = control; }

// ===================================================================

void RecordingComputerControl::SetKey(char32_t character, VirtualKey key) { mKeys.append({character, key}); }

void RecordingComputerControl::BringWindowToTop(uint64_t handle) { Events << QStringLiteral("Raise %1").arg(handle); }

bool RecordingComputerControl::VirtualKeyForCharacter(char32_t character, VirtualKey& key)
{
    for (const auto& [c, k] : mKeys)
        if (c == character) {
            key = k;
            return true;
        }
    if (character < 0x20 || character > 0x7E)
        return false;
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    const QChar ch{char16_t(character)};
    key = VirtualKey{};
    key.Shift = ch.isUpper() || shifted.contains(ch);
    key.Code = int(ch.toLower().unicode());
    return true;
}

void RecordingComputerControl::PressShiftKey(bool down) { Events << (down ? "ShiftDown" : "ShiftUp"); }

void RecordingComputerControl::PressControlKey(bool down) { Events << (down ? "ControlDown" : "ControlUp"); }

void RecordingComputerControl::PressOptionKey(bool down) { Events << (down ? "AltDown" : "AltUp"); }

void RecordingComputerControl::PressKey(int virtualKey, int) { Events << QStringLiteral("Key %1").arg(virtualKey); }
