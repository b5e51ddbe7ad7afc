#pragma once

#include <QDateTime>
#include <QString>

class ImageWell;
class QLabel;
class QWidget;
class RecordSet;

// One side of a gobo conflict, built on the dialog at a left edge: the gobo's picture
// (fitted into its well, keeping its shape), title, manufacturer, the first four sizes
// with their references and its time stamp. The controls are named after the side
// ("imgeImageLibrary", "textRef1Show" ...).
class GoboConflictSide {
public:
    GoboConflictSide(QWidget* dialog, const QString& suffix, int left);

    // Shows the record set's current row; a set without a row (or none) clears the side.
    // True when there was a row; its time stamp is then in `timeStamp`.
    bool ShowGobo(RecordSet* row, double& timeStamp);

    ImageWell* imgeImage;
    QLabel* textTitle;
    QLabel* textCatalog;
    QLabel* textRef[4];
    QLabel* textTimeStamp;
};
