#pragma once

#include "reports/kit/designer/tbMain.h"

// The toolbar of the program's report designer window: thirteen named items
// in a fixed order (nine buttons, three separators and one flexible space)
// with the program's own icons. It has no connection, new or open buttons: a
// template here always works on the report database it was opened with.
// Each item is a QAction named after the item; each button's QToolButton
// carries the same name. The window does everything else by those names.
//
// Main thread only.
class tbMainORV : public tbMain {
public:
    explicit tbMainORV(QWidget* parent = nullptr);
};
