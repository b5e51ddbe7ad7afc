#pragma once

#include "profiles/exchange/GoboConflictDialog.h"

// The library's gobo against a gobo of an imported gobo library file ("Imported Library").
class dlogImportGoboLibraryConflict : public GoboConflictDialog {
    Q_OBJECT
public:
    explicit dlogImportGoboLibraryConflict(QWidget* parent = nullptr);
    // The shared instance, made on first use.
    static dlogImportGoboLibraryConflict* ImplicitInstance();
};
