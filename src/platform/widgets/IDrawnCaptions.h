#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

// A caption that a widget paints itself: its text, the room it is drawn in
// (widget coordinates), the text flags handed to QPainter::drawText and the
// font. Widgets that paint their own captions report them here, so a test can
// check, as it does for labels and buttons, that each one shows whole.
struct DrawnCaption {
    QString owner; // what the caption labels, for messages ("button AddFixture")
    QString text;
    QRect room;
    int flags = 0;
    QFont font;
};

class IDrawnCaptions {
public:
    virtual ~IDrawnCaptions() = default;
    // Every caption the widget draws at its current size, on every page or
    // tab it can show, not only the visible one.
    virtual std::vector<DrawnCaption> DrawnCaptions() const = 0;
};
