#pragma once

#include "platform/widgets/IDrawnCaptions.h"
#include "platform/menus/MenuItem.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// A ribbon toolbar: tabs of sections of buttons. The program builds the
// content in code; a button's pressed state (Selected) changes only when the
// program sets it, through the canvas's setters once the ribbon is on screen.
class RibbonButton {
public:
    // A separator, 8 wide.
    RibbonButton();
    RibbonButton(const QString& name, const QString& caption, const QImage& icon, const QImage& smallIcon, int defaultWidth,
                 bool horizontal, bool hasMenu, bool enabled, bool visible, const QString& helpTag, const QImage& helpPicture);

    QString Name;
    QString Caption;
    QImage Icon;
    QImage SmallIcon;
    int DefaultWidth = 0;
    bool Horizontal = false;
    bool HasMenu = false;
    bool Enabled = true;
    bool Visible = true;
    QString HelpTag;
    QImage HelpPicture;
    bool Separator = false;
    bool Selected = false;
    QString IconName;
    MenuItem::Ptr Menu;
};

class RibbonSection {
public:
    RibbonSection(const QString& name, const QString& caption, int defaultWidth = 0, bool hasOptions = false, int priority = 0,
                  const QImage& icon = {}, bool enabled = true, bool visible = true, const QString& helpTag = {},
                  const QImage& helpPicture = {});

    QString Name;
    QString Caption;
    int DefaultWidth = 0;
    bool hasOptions = false;
    int Priority = 0;
    QImage Icon;
    bool Enabled = true;
    bool Visible = true;
    QString HelpTag;
    QImage HelpPicture;
    std::vector<std::shared_ptr<RibbonButton>> Buttons;
};

class RibbonTab {
public:
    RibbonTab(const QString& name, const QString& caption, bool visible = true, const QImage& icon = {},
              const QString& iconName = {});

    QString Name;
    QString Caption;
    bool Visible = true;
    QImage Icon;
    QString IconName;
    std::vector<std::shared_ptr<RibbonSection>> Sections;

    // The character after a single "&" in the caption ("&&" is a literal
    // ampersand); a null character when there is none.
    QChar ShortcutKey() const;
    // The caption as drawn: mnemonic markers removed, "&&" shown as "&".
    QString DisplayCaption() const;
};

// A button's caption wraps onto at most two lines under its icon; a button
// with a menu keeps a strip for its drop-down arrow below those two lines.
class RibbonCanvas : public QWidget, public IDrawnCaptions {
    Q_OBJECT
public:
    explicit RibbonCanvas(QWidget* parent = nullptr);

    std::vector<std::shared_ptr<RibbonTab>> Tabs;

    // Index of the selected tab. Setting another index raises Change.
    int Value() const { return mValue; }
    void SetValue(int index);

    // The button with this identifier (ignoring case) on any tab, or null.
    std::shared_ptr<RibbonButton> GetButton(const QString& name) const;
    // Selects the first visible tab whose shortcut is `key` (ignoring case);
    // answers whether a tab has that key.
    bool SendAcceleratorKey(QChar key);
    // Set a button's flag and redraw the ribbon when it changed: the pressed or
    // greyed look shows at once, without waiting for some other repaint.
    void SetButtonSelected(RibbonButton& button, bool selected);
    void SetButtonEnabled(RibbonButton& button, bool enabled);

    int HideButtonLeft = 0;
    bool Animate = false;
    bool FullRefresh = false;
    void SetStyle(int style);
    int Style() const { return mStyle; }
    void SetHighlightColor(const QColor& c);
    QColor HighlightColor() const { return mHighlight; }
    void Refresh(bool eraseBackground = true);
    // Recomputes the layout after the content changed, then redraws.
    void Redisplay();

    bool IsMinimized() const { return mMinimized; }
    void SetMinimized(bool minimized);

    // Answered synchronously: the menu for a menu button without its own, and
    // the picture for an icon name.
    std::function<MenuItem::Ptr(const QString& sectionCaption, const QString& buttonName)> GetMenu;
    std::function<QImage(const QString& iconName)> GetIcon;

    // Geometry of the current tab's content, for drawing and tests.
    QRect TabRect(int index) const;
    QRect ButtonRect(const QString& name) const;
    QRect ButtonMenuRect(const QString& name) const;
    QRect HideButtonRect() const;
    static constexpr int kTabStripHeight = 24;
    static constexpr int kExpandedHeight = 116;

    // The captions of every tab, section and button of every tab.
    std::vector<DrawnCaption> DrawnCaptions() const override;

    // Raises Open once; called when first shown, or earlier by the window.
    void RaiseOpen();

Q_SIGNALS:
    void Open();
    void Change();
    void Action(const QString& sectionName, const QString& buttonName);
    void MenuAction(const QString& sectionName, const QString& buttonName, const MenuItem::Ptr& item);
    void Minimized();
    void Restored();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;

private:
    struct Placed {
        std::shared_ptr<RibbonSection> section;
        std::shared_ptr<RibbonButton> button;
        QRect rect;
    };
    struct PlacedSection {
        std::shared_ptr<RibbonSection> section;
        QRect rect;
    };
    void layoutContent() const;
    void layoutTab(int index, std::vector<Placed>& placed, std::vector<PlacedSection>& sections) const;
    QRect captionRect(const Placed& p) const;
    QRect menuPartRect(const Placed& p) const;
    QRect sectionCaptionRect(const PlacedSection& s) const;
    const Placed* placedButton(const QString& name) const;
    void openMenu(const Placed& p);

    int mValue = 0;
    int mStyle = 0;
    QColor mHighlight = QColor(0xFF, 0xAF, 0x00);
    bool mMinimized = false;
    bool mOpened = false;
    mutable std::vector<Placed> mPlaced;
    mutable std::vector<PlacedSection> mPlacedSections;
    mutable bool mLayoutValid = false;
};
