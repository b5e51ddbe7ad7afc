#pragma once

#include "common/diagnostics/DebugMenuItem.h"
#include "mainwindow/MenuBar1.h"

#include <QString>
#include <memory>

// The entry of that caption in the Debug menu last built on the program's
// menu bar; null when there is no Debug menu or no such entry.
inline std::shared_ptr<DebugMenuItem> DebugMenuEntry(const QString& caption)
{
    for (const auto& top : MenuBar1::ImplicitInstance()->Children())
        if (top->Name == QLatin1String("DebugMenu"))
            for (const auto& item : top->Children())
                if (item->Text == caption)
                    return std::static_pointer_cast<DebugMenuItem>(item);
    return nullptr;
}
