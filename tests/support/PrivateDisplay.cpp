/*
 * Starts Xvfb as a child process and learns from a pipe which display it took. The constructor
 * blocks until that number arrives or the pipe ends, then sets DISPLAY; any failure leaves mServer
 * at 0, which is what ready() reports.
 */
#include "support/PrivateDisplay.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

PrivateDisplay::PrivateDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // "-displayfd 1" makes the server write to its descriptor 1, which is the pipe's write end
    // here.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("1"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        const_cast<char*>("-screen"),
                    const_cast<char*>("0"),         const_cast<char*>("640x480x24"), nullptr};
    const bool spawned = posix_spawnp(&mServer, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the read below would never see the end of the pipe if
    // the server died early.
    close(fds[1]);
    if (!spawned)
        mServer = 0;
    // The server writes its display number once it listens.
    std::string number;
    char c;
    while (mServer > 0 && number.find('\n') == std::string::npos && read(fds[0], &c, 1) == 1)
        number += c;
    close(fds[0]);
    // The shortest full answer is a digit and a newline: "7\n" becomes DISPLAY ":7".
    if (number.size() < 2) {
        stop();
        return;
    }
    number.pop_back();
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() { stop(); }

void PrivateDisplay::stop()
{
    if (mServer <= 0)
        return;
    kill(mServer, SIGTERM);
    // Reaps the child, so that no zombie is left behind.
    waitpid(mServer, nullptr, 0);
    mServer = 0;
}
