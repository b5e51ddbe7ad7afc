#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class FwGraphics;

// A light-weight control the HUD canvas draws and hit-tests itself: no widget,
// no events; the canvas decides what a press means. Geometry is in the
// canvas's logical pixels, left and top relative to the direct parent only
// (a grandparent adds nothing). Children are shared; the parent is a
// non-owning back pointer that the parent's list need not agree with.
// User-interface thread only.
class IHUDControl {
public:
    virtual ~IHUDControl() = default;

    // Draws the children first, then the control over them; leaves the
    // colour, transparency, pen and font it set on the context.
    virtual void DrawControl(FwGraphics& g) = 0;
    virtual bool IsClickInControl(qint64 x, qint64 y) const = 0;

    virtual void SetLocation(double left, double top) = 0;
    virtual void SetSize(double width, double height) = 0;
    virtual void Left(double v) = 0;
    virtual double Left() const = 0;
    virtual void Top(double v) = 0;
    virtual double Top() const = 0;
    virtual void Width(double v) = 0;
    virtual double Width() const = 0;
    virtual void Height(double v) = 0;
    virtual double Height() const = 0;
    virtual void Parent(IHUDControl* parent) = 0;
    virtual IHUDControl* Parent() const = 0;
    virtual void Enabled(bool v) = 0;
    virtual bool Enabled() const = 0;
    virtual void Caption(const QString& v) = 0;
    virtual QString Caption() const = 0;
    virtual void Name(const QString& v) = 0;
    virtual QString Name() const = 0;
    virtual void Selected(bool v) = 0;
    virtual bool Selected() const = 0;

    // Appends (again, if already there) and points the child's parent here; none is ignored.
    virtual void AddChild(const std::shared_ptr<IHUDControl>& child) = 0;
    virtual qint64 GetChildCount() const = 0;
    // None past the end; a negative index raises OutOfBoundsException.
    virtual std::shared_ptr<IHUDControl> GetChildAtIndex(qint64 index) const = 0;
    // The removed children keep their parent pointer.
    virtual void RemoveAllChildren() = 0;
};

// The drawing values every HUD control shares.
inline const QColor kHUDForeColour{255, 255, 255};
inline constexpr double kHUDEnabledTransparency = 40;
inline constexpr double kHUDDisabledTransparency = 80;
inline const QString kHUDFontName = QStringLiteral("Helvetica");

// The one implementation of the common members; each class adds its drawing.
class HUDControl : public IHUDControl {
public:
    explicit HUDControl(const QString& name) : mName(name) {}

    bool IsClickInControl(qint64 x, qint64 y) const override;

    void SetLocation(double left, double top) override
    {
        mLeft = left;
        mTop = top;
    }
    void SetSize(double width, double height) override
    {
        mWidth = width;
        mHeight = height;
    }
    void Left(double v) override { mLeft = v; }
    double Left() const override { return mLeft; }
    void Top(double v) override { mTop = v; }
    double Top() const override { return mTop; }
    void Width(double v) override { mWidth = v; }
    double Width() const override { return mWidth; }
    void Height(double v) override { mHeight = v; }
    double Height() const override { return mHeight; }
    void Parent(IHUDControl* parent) override { mParent = parent; }
    IHUDControl* Parent() const override { return mParent; }
    void Enabled(bool v) override { mEnabled = v; }
    bool Enabled() const override { return mEnabled; }
    void Caption(const QString& v) override { mCaption = v; }
    QString Caption() const override { return mCaption; }
    void Name(const QString& v) override { mName = v; }
    QString Name() const override { return mName; }
    void Selected(bool v) override { mSelected = v; }
    bool Selected() const override { return mSelected; }

    void AddChild(const std::shared_ptr<IHUDControl>& child) override;
    qint64 GetChildCount() const override { return static_cast<qint64>(mChildren.size()); }
    std::shared_ptr<IHUDControl> GetChildAtIndex(qint64 index) const override;
    void RemoveAllChildren() override { mChildren.clear(); }

    // Canvas position: own offset plus the direct parent's.
    double AbsoluteLeft() const;
    double AbsoluteTop() const;

protected:
    // Children, then the fore colour and the enabled or disabled transparency.
    void DrawPreamble(FwGraphics& g);
    // The caption centred across the control, baseline at bandTop + ¾ height − 2,
    // black on a selected control; a size of 0 or below draws nothing.
    void DrawCaption(FwGraphics& g, double x, double bandTop);

private:
    QString mCaption;
    QString mName;
    bool mEnabled = true;
    bool mSelected = false;
    double mTop = 0;
    double mLeft = 0;
    double mWidth = 0;
    double mHeight = 0;
    IHUDControl* mParent = nullptr;
    std::vector<std::shared_ptr<IHUDControl>> mChildren;
};

// Square-cornered button with a centred caption: outlined, or filled when selected.
class HUDRectButton : public HUDControl {
public:
    using HUDControl::HUDControl;
    void DrawControl(FwGraphics& g) override;
};
