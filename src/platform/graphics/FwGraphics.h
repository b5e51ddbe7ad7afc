#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <memory>

class QImage;

// The framework's graphics context as canvases, paint hooks and report
// renderers use it: drawing state set once lasts until changed (ForeColor,
// pen size, text font, size and style), and every primitive draws with the
// state in force. Coordinates start at the context's own top-left corner;
// Width and Height are the context's size. QPainterGraphics draws on a
// QPainter; RecordingGraphics records the calls for tests.
class FwGraphics {
public:
    FwGraphics(double width = 0, double height = 0) : mWidth(width), mHeight(height) {}
    virtual ~FwGraphics();
    FwGraphics(const FwGraphics&) = delete;
    FwGraphics& operator=(const FwGraphics&) = delete;

    double Width() const { return mWidth; }
    double Height() const { return mHeight; }
    // The context's vertical scale factor (device pixels per unit; 1 on an
    // ordinary screen or picture). A clipped context keeps its parent's.
    double ScaleY() const { return mScaleY; }
    void ScaleY(double factor) { mScaleY = factor; }

    QColor ForeColor() const { return mForeColor; }
    void ForeColor(const QColor& c) { mForeColor = c; }
    // Per cent from 0 (opaque) to 100 (invisible); everything drawn until it
    // changes is drawn at opacity (100 - t) / 100.
    double Transparency() const { return mTransparency; }
    void Transparency(double percent) { mTransparency = percent; }
    // ForeColor with the transparency applied: what back ends draw shapes and
    // text with.
    QColor DrawColor() const;
    // The transparency as an opacity from 1 (opaque) to 0 (invisible): what
    // back ends draw pictures with, whose colours are their own.
    double Opacity() const;
    // Line width in pixels (the framework's PenSize / PenWidth).
    double PenSize() const { return mPenSize; }
    void PenSize(double w) { mPenSize = w; }

    // An empty font name and a size of 0 mean the platform's default font and size.
    QString TextFont() const { return mTextFont; }
    void TextFont(const QString& name)
    {
        mTextFont = name;
        mFontChanged = true;
    }
    double TextSize() const { return mTextSize; }
    void TextSize(double points)
    {
        mTextSize = points;
        mFontChanged = true;
    }
    bool Bold() const { return mBold; }
    void Bold(bool b)
    {
        mBold = b;
        mFontChanged = true;
    }
    bool Italic() const { return mItalic; }
    void Italic(bool b)
    {
        mItalic = b;
        mFontChanged = true;
    }
    bool Underline() const { return mUnderline; }
    void Underline(bool b)
    {
        mUnderline = b;
        mFontChanged = true;
    }
    // The unit of TextSize: points unless set to kTextUnitPixel, which makes
    // the size the height in the device's logical pixels, as a canvas laid out
    // in pixels needs whatever the screen's resolution.
    static constexpr int kTextUnitDefault = 0;
    static constexpr int kTextUnitPixel = 1;
    static constexpr int kTextUnitPoint = 2;
    int TextUnit() const { return mTextUnit; }
    void TextUnit(int unit)
    {
        mTextUnit = unit;
        mFontChanged = true;
    }

    // Text on one line with its baseline at y. A wrap width above 0 wraps the
    // text at that width and starts a new line at every CR LF, CR or LF;
    // condense shortens it with an ellipsis to fit.
    virtual void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false) = 0;
    // A one-line text (the framework's text shape) turned by `radians`
    // (clockwise on the screen) about (x, y): the line starts at the point and,
    // across the line, its bottom edge lies on it.
    virtual void DrawRotatedString(const QString& text, double x, double y, double radians) = 0;
    virtual void FillRect(double x, double y, double width, double height) = 0;
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    virtual void ClearRect(double x, double y, double width, double height) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void FillPolygon(const QPolygonF& points) = 0;
    virtual void DrawPolygon(const QPolygonF& points) = 0;
    virtual void FillOval(double x, double y, double width, double height) = 0;
    virtual void DrawOval(double x, double y, double width, double height) = 0;
    virtual void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
    virtual void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
    // Draws the source part of the picture scaled into the destination; a
    // negative destination or source size means the picture's own size. The
    // picture keeps its own colours but is drawn at the transparency in force.
    virtual void DrawPicture(const QImage& picture, double x, double y, double destWidth = -1, double destHeight = -1,
                             double sourceX = 0, double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1)
        = 0;

    virtual double TextWidth(const QString& text) = 0;
    // Height of the text as DrawString lays it out wrapped at the width, line
    // ends included.
    virtual double WrappedTextHeight(const QString& text, double wrapWidth) = 0;
    // A sub-context for the rectangle: its origin is the rectangle's top-left
    // corner, nothing drawn through it leaves the rectangle, and it starts with
    // this context's drawing state. This context must outlive it.
    virtual std::unique_ptr<FwGraphics> Clip(double x, double y, double width, double height) = 0;
    virtual double TextHeight() = 0;
    virtual double TextAscent() = 0;

    // Back to a fresh context: black, pen 1, default font, no text style.
    void ResetState();

    // The text with every CR LF and lone CR turned into LF, the one line end
    // Qt's text layout breaks at.
    static QString UnifyLineEnds(const QString& text);

protected:
    void CopyStateFrom(const FwGraphics& other);
    void SetSize(double width, double height)
    {
        mWidth = width;
        mHeight = height;
    }
    // True once after any font setting changed; drawing back ends rebuild their font then.
    bool TakeFontChanged()
    {
        const bool c = mFontChanged;
        mFontChanged = false;
        return c;
    }

private:
    double mWidth;
    double mHeight;
    double mScaleY = 1;
    QColor mForeColor{0, 0, 0};
    double mTransparency = 0;
    double mPenSize = 1;
    QString mTextFont;
    double mTextSize = 0;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    int mTextUnit = 0;
    bool mFontChanged = true;
};
