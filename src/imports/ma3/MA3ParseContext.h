#pragma once

#include "imports/ma3/modMA3XMLElementPath.h"

struct MA3ImportContext;

// What the handlers of one file's parse share: its open-element path and the
// import context the savers write through. The root handler owns it.
struct MA3ParseContext {
    modMA3XMLElementPath path;
    MA3ImportContext* import = nullptr;
};
