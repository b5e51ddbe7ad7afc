#pragma once

#include <QWidget>

// The notice shown while a show document is rebuilt; it offers no action.
class windRebuildingShowDocument : public QWidget {
    Q_OBJECT
public:
    static windRebuildingShowDocument* ImplicitInstance();

private:
    windRebuildingShowDocument();
};
