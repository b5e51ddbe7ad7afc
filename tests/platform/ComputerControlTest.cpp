#include "platform/desktop/ComputerControl.h"

#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Where the suite runs without a desktop, a private X server of its own on the
// first free display. It lives as long as the process: the platform's form keeps
// its connection to the end and closes it as the process ends, before the
// server goes.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        char* argv[] = {const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("1"),
                        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        const_cast<char*>("-screen"),
                        const_cast<char*>("0"),         const_cast<char*>("640x480x24"), nullptr};
        const bool spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it listens.
        std::string number;
        char c;
        while (spawned && number.find('\n') == std::string::npos && read(fds[0], &c, 1) == 1)
            number += c;
        close(fds[0]);
        if (!spawned || number.size() < 2) {
            stop();
            return;
        }
        number.pop_back();
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~PrivateDisplay() { stop(); }
    static bool ready() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

private:
    void stop()
    {
        if (server <= 0)
            return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = 0;
    }
    pid_t server = 0;
};

// The form the program picks on an X11 desktop, as scripts reach it. Only what reads
// the desktop is tried: a test must not type into, or raise windows on, the desktop
// it happens to run on.
TEST(ComputerControlOnX11, ListsProcessesAndFindsTheKeysOfCharacters)
{
    static PrivateDisplay display;
    ASSERT_TRUE(PrivateDisplay::ready()) << "no X server could be started (Xvfb)";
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
