#pragma once

#include <QPointer>
#include <QScrollBar>

#include <cstdint>

class ScrollCanvas;

// A scroll bar that tells one ScrollCanvas (its client) of every change of its
// value, by the user or by code, except the changes its client makes through
// SetValues: that is what keeps the canvas and its bars from feeding each other.
// The bar's owner gets no notification of its own. The client link is a plain
// link between two controls of one window: the bar never owns or destroys the
// canvas, and the link drops by itself when the canvas goes. Main thread only.
class SCScrollBar : public QScrollBar {
public:
    explicit SCScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The canvas told of value changes; set by the canvas that binds the bar.
    ScrollCanvas* client() const;
    void setClient(ScrollCanvas* canvas);

    // While true, value changes are not reported to the client.
    bool noReportChange = false;

    // Sets the maximum, then the value, without reporting either change to the
    // client. The minimum and the line and page steps stay as they are. Values
    // past the range of a Qt scroll bar are held to it.
    virtual void SetValues(int64_t value, int64_t maximum);

protected:
    // The bar's own value-changed handler: passes a change to the client.
    virtual void Event_ValueChanged();

private:
    QPointer<ScrollCanvas> mClient;
};
