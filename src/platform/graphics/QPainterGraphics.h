#pragma once

#include "platform/graphics/FwGraphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QHash>
#include <QStaticText>

class QPainter;
class QRectF;
class StaticTextCache;

// FwGraphics drawing on a QPainter. One instance can serve many cells of a
// list in turn: SetArea moves its origin and clip to the next cell, keeping
// the painter (and its cached font) across cells.
class QPainterGraphics : public FwGraphics {
public:
    // Draws on the painter's whole device, or on `area` of it (origin and clip).
    explicit QPainterGraphics(QPainter& painter, const QFont& defaultFont = QFont());
    QPainterGraphics(QPainter& painter, const QRectF& area, const QFont& defaultFont = QFont());
    ~QPainterGraphics() override;

    void SetArea(const QRectF& area);
    // One-line texts are drawn from this cache of laid-out texts (not owned).
    void SetTextCache(StaticTextCache* cache);

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false) override;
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
    double TextWidth(const QString& text) override;
    double WrappedTextHeight(const QString& text, double wrapWidth) override;
    // Saves the painter's state for the sub-context's life and restores it after.
    std::unique_ptr<FwGraphics> Clip(double x, double y, double width, double height) override;
    double TextHeight() override;
    double TextAscent() override;

protected:
    // Measures every text at the device's own resolution, point sizes too (a
    // device that is no screen, whose points are not the screen's).
    void SetMeasureOnDevice(bool onDevice) { mMeasureOnDevice = onDevice; }

private:
    void ApplyFont();
    void drawPicture(const QImage& picture, double x, double y, double destWidth, double destHeight, double sourceX,
                     double sourceY, double sourceWidth, double sourceHeight);
    void UsePen();
    void UseBrush();
    double deviceDpi() const;
    QFontMetricsF metrics() const;

    QPainter& mPainter;
    QFont mDefaultFont;
    QFont mFont;
    bool mFontApplied = false;
    QPen mPen;
    bool mPenValid = false;
    StaticTextCache* mTextCache = nullptr;
    QHash<QString, QStaticText>* mTextBucket = nullptr;
    double mAscent = 0;
    bool mRestorePainter = false;
    QString mAppliedFamily;
    double mAppliedSize = 0;
    bool mAppliedBold = false;
    bool mAppliedItalic = false;
    bool mAppliedUnderline = false;
    int mAppliedUnit = 0;
    bool mMeasureOnDevice = false;
};
