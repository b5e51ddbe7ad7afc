#pragma once

#include <QWidget>

// The console patch view: the patch imported with the console data (page 8).
class cntConsolePatch : public QWidget {
public:
    explicit cntConsolePatch(QWidget* parent = nullptr);
};
