#pragma once

#include "profiles/exchange/GoboConflictDialog.h"

// The library's gobo against a gobo of the show being opened ("Show Document").
class dlogGoboLibraryConflict : public GoboConflictDialog {
    Q_OBJECT
public:
    explicit dlogGoboLibraryConflict(QWidget* parent = nullptr);
    // The shared instance, made on first use.
    static dlogGoboLibraryConflict* ImplicitInstance();
};
