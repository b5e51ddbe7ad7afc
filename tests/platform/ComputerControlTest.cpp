#include "platform/desktop/ComputerControl.h"

#include "support/PrivateDisplay.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The form the program picks on an X11 desktop, on a private X server: what it reads
// of the desktop. What scripts do with it is tried through their commands.
TEST(ComputerControlOnX11, ListsProcessesAndFindsTheKeysOfCharacters)
{
    static PrivateDisplay display;
    ASSERT_TRUE(display.ready()) << "no X server could be started (Xvfb)";
    ComputerControl& control = ComputerControl::Current();

    const QList<ComputerControl::Process> processes = control.ProcessList();
    QFile comm(QStringLiteral("/proc/self/comm"));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString ownName = QString::fromUtf8(comm.readAll()).trimmed();
    bool found = false;
    for (qsizetype i = 0; i < processes.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(processes[i - 1].ProcessID, processes[i].ProcessID);
        }
        found |= processes[i].ProcessID == getpid() && processes[i].Name == ownName;
    }
    EXPECT_TRUE(found) << ownName.toStdString();
    // Every window listed belongs to a process (0 when it names none).
    for (const ComputerControl::Window& w : control.WindowList())
        EXPECT_GE(w.ProcessID, 0);

    const struct {
        char32_t character;
        bool typeable;
        bool shift;
    } cases[] = {{U'a', true, false},  {U'A', true, true},   {U'7', true, false},
                 {U'\t', true, false}, {U'\r', true, false}, {U'\u4e00', false, false}};
    for (const auto& c : cases) {
        ComputerControl::VirtualKey key;
        ASSERT_EQ(control.VirtualKeyForCharacter(c.character, key), c.typeable) << int(c.character);
        if (!c.typeable)
            continue;
        EXPECT_GT(key.Code, 8) << int(c.character);
        EXPECT_EQ(key.Shift, c.shift) << int(c.character);
        EXPECT_FALSE(key.Control || key.Alt) << int(c.character);
        // X11 key codes are the scan codes offset by 8.
        EXPECT_EQ(control.ScanCode(key.Code), key.Code - 8);
    }
    EXPECT_EQ(control.ScanCode(8), 0);
}

} // namespace
