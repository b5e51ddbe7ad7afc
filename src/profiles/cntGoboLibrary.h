#pragma once

#include <QWidget>

// The gobo library pane: the gobos of one library, narrowed by category and search text.
class cntGoboLibrary : public QWidget {
    Q_OBJECT
public:
    explicit cntGoboLibrary(QWidget* parent = nullptr);

    // The pane's own string commands; any other string is ignored.
    virtual void UserActionDispatch(const QString& action);
};
