#include "reports/kit/dialogs/imSplitter.h"

imSplitter::imSplitter(QWidget* parent) : WindowSplitter(WindowSplitter::Bar::Upright, parent) {}

void imSplitter::Event_Open()
{
    if (mOpened)
        return;
    mOpened = true;
    if (Open)
        Open(this);
}
