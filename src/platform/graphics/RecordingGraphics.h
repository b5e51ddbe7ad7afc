#pragma once

#include "platform/graphics/FwGraphics.h"

#include <QList>
#include <QRectF>
#include <QSize>

// FwGraphics that draws nothing and records every primitive with the state in
// force at the call, so tests can assert what a canvas or paint hook drew.
class RecordingGraphics : public FwGraphics {
public:
    struct Op {
        QString name;       // "DrawString", "FillRect", "DrawLine", "FillPolygon", "DrawPicture" ...
        QList<double> args; // coordinates and sizes in call order
        QString text;       // DrawString only
        QPolygonF points;   // polygons only
        QSize pictureSize;  // DrawPicture only
        QRectF clip;        // drawn through Clip: the sub-context's rectangle in the root's coordinates
        QColor color;
        double penSize = 1;
        double transparency = 0;
        QString font;
        double size = 0;
        int unit = 0; // TextUnit
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    RecordingGraphics(double width, double height) : FwGraphics(width, height) {}

    const QList<Op>& Ops() const { return mOps; }
    void Clear() { mOps.clear(); }
    // The recorded calls of one kind, in order.
    QList<Op> OpsNamed(const QString& name) const;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false) override;
    // Recorded as "DrawRotatedString" with args x, y, radians.
    void DrawRotatedString(const QString& text, double x, double y, double radians) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRect(double x, double y, double width, double height) override;
    void ClearRect(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillPolygon(const QPolygonF& points) override;
    void DrawPolygon(const QPolygonF& points) override;
    void FillOval(double x, double y, double width, double height) override;
    void DrawOval(double x, double y, double width, double height) override;
    void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
    void DrawPicture(const QImage& picture, double x, double y, double destWidth = -1, double destHeight = -1, double sourceX = 0,
                     double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1) override;
    // Measures with a fixed advance per character and a fixed line (7 and 16
    // pixels, ascent 12, unless a test sets others), so layouts are the same
    // on every machine. Clipped contexts measure as their parent.
    void SetMetrics(double advance, double lineHeight, double ascent)
    {
        mAdvance = advance;
        mLineHeight = lineHeight;
        mAscent = ascent;
    }
    double TextWidth(const QString& text) override { return mAdvance * double(text.size()); }
    double TextHeight() override { return mLineHeight; }
    // One 16-pixel line per started wrap width of each line of the
    // fixed-advance text; CR LF, CR and LF each end a line.
    double WrappedTextHeight(const QString& text, double wrapWidth) override;
    // Records into this context's list, each call marked with the clip rectangle.
    std::unique_ptr<FwGraphics> Clip(double x, double y, double width, double height) override;
    double TextAscent() override { return mAscent; }

private:
    Op& Record(const QString& name, QList<double> args);

    QList<Op> mOps;
    RecordingGraphics* mRoot = this;
    QRectF mClip;
    double mAdvance = 7;
    double mLineHeight = 16;
    double mAscent = 12;
};
