#pragma once

#include <QWidget>

class QLabel;
class RecordSet;

// One side of a gobo conflict: the gobo's picture (fitted, keeping its shape),
// title, manufacturer, the first four sizes with their references and its time stamp.
class GoboConflictSide : public QWidget {
    Q_OBJECT
public:
    explicit GoboConflictSide(QWidget* parent = nullptr);

    // Shows the record set's current row; a set without a row (or none) clears the side.
    void ShowGobo(RecordSet* row);

    QLabel* canvasImage;
    QLabel* labelTitle;
    QLabel* labelManufacturer;
    QLabel* labelRef[4];
    QLabel* labelTimeStamp;
};
