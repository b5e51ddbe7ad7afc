#pragma once

#include <QString>
#include <functional>

// Runs `check` where file permissions bind, and returns what it returned. As
// root (CI runs as root) that is a child process forked from this one whose
// capabilities lose CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, so a refused
// read or write is refused there too; the check's text comes back through a
// pipe, and nothing it changes reaches this process. Otherwise it runs in
// place. The child is a copy of the calling thread alone: the check must not
// wait for another thread.
QString WithFilePermissionsBinding(const std::function<QString()>& check);
