/*
 * Shows one or two photo panels with overlay controls that it paints and hit-tests itself. New
 * data is stored in a panel and copied into the captions and states of that panel's control tree,
 * and a repaint is requested. Each paint first moves the groups for a changed panel size, then
 * recomputes the panel rectangles, then forces the groups into bounds, and only then draws
 * pictures, groups and layout buttons. Presses either emit a control's name or start a drag or
 * resize, which changes stored offsets and sizes that the next paint applies.
 */
#include "photos/hud/PresetPhotoCanvasHUD.h"

#include "photos/hud/HUDLabel.h"
#include "photos/hud/HUDLine.h"
#include "photos/hud/HUDPictureButton.h"
#include "photos/hud/HUDRoundedRectButton.h"
#include "platform/files/AppResources.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/graphics/QPainterGraphics.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// Group offsets are measured from the panel's corner. The top margin of 27 keeps groups clear of
// the layout buttons, which end at 1 + 25 = 26.
constexpr double kLeftMargin = 1;
constexpr double kTopMargin = 27;
constexpr double kLabelGroupMinWidth = 200;
constexpr double kLabelGroupMinHeight = 70;
constexpr double kControlGroupWidth = 320;
constexpr double kControlGroupHeight = 70;
constexpr double kGroupBorder = 2;

// These names are compared in drawing, dragging and bounds checks, always with the panel prefix in
// front.
const QString kControlGroup = QStringLiteral("Control_Group");
const QString kLabelGroup = QStringLiteral("Label_Group");
const QString kResizeButton = QStringLiteral("Button_Resize");

// Index 0 gives "Panel1_", so both panels can hold the same controls and a clicked name still
// tells which panel it came from.
QString prefixed(int index, const QString& name) { return QStringLiteral("Panel%1_").arg(index + 1) + name; }

// The arrows and the resize mark are opened once and shared by every button.
std::shared_ptr<const QImage> hudPicture(const QString& name)
{
    // Lives until the program ends; the first button that asks for a name loads the picture for
    // both panels.
    static std::map<QString, std::shared_ptr<const QImage>> pictures;
    auto found = pictures.find(name);
    if (found == pictures.end())
        found = pictures.emplace(name, std::make_shared<const QImage>(AppResources::Picture(name, true))).first;
    return found->second;
}

// The position is taken relative to the parent once the result is added to a group; adding it is
// left to the caller.
template <typename T>
std::shared_ptr<T> child(const QString& name, double left, double top, double width, double height)
{
    auto c = std::make_shared<T>(name);
    c->SetLocation(left, top);
    c->SetSize(width, height);
    return c;
}

} // namespace

PresetPhotoCanvasHUD::PresetPhotoCanvasHUD(QWidget* parent) : QWidget(parent)
{
    // Tells Qt not to clear the background, which holds only because each paint starts by filling
    // the whole widget with black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(800, 600);
    updatePanelRects();
    // Must come before the trees are built, because the label group and its members take their
    // widths from this size.
    for (Panel& p : mPanels)
        p.LabelGroupSize = QSizeF(300, 70);
    buildHUDLayoutControls();
    buildHUDControls(0);
    buildHUDControls(1);
}

PresetPhotoCanvasHUD::~PresetPhotoCanvasHUD() = default;

// Panels are numbered 1 and 2 for callers and 0 and 1 inside; other numbers give null, which the
// callers turn into an empty answer.
PresetPhotoCanvasHUD::Panel* PresetPhotoCanvasHUD::panelAt(qint64 panel)
{
    return panel == 1 || panel == 2 ? &mPanels[static_cast<size_t>(panel - 1)] : nullptr;
}

const PresetPhotoCanvasHUD::Panel* PresetPhotoCanvasHUD::panelAt(qint64 panel) const
{
    return panel == 1 || panel == 2 ? &mPanels[static_cast<size_t>(panel - 1)] : nullptr;
}

// ---- Layout buttons and panels

void PresetPhotoCanvasHUD::buildHUDLayoutControls()
{
    struct Row {
        const char* name;
        const char* caption;
        double left;
    };
    // "HUD" starts at 80 and so overlaps "2 Up" by one pixel, as the buttons always have.
    for (const Row& row : {Row{"SetLayout1Up", "1 Up", 1}, Row{"SetLayout2Up", "2 Up", 41}, Row{"ShowHUD", "HUD", 80}}) {
        // These controls have no parent, so their positions are canvas positions. In the overlap
        // the press goes to "2 Up", which is tested before "HUD".
        auto b = child<HUDRectButton>(QString::fromLatin1(row.name), row.left, 1, 40, 25);
        b->Caption(QString::fromLatin1(row.caption));
        if (b->Name() == QLatin1String("SetLayout1Up"))
            b->Selected(true);
        else if (b->Name() == QLatin1String("ShowHUD"))
            b->Selected(mShowHUD);
        mHUDLayoutControls.push_back(b);
    }
}

// At 800 by 600 the double layout gives two panels of 400 by 600 side by side; at 600 by 800, or
// in a square, they are stacked. The single layout leaves the second rectangle as it was.
void PresetPhotoCanvasHUD::updatePanelRects()
{
    const double w = width();
    const double h = height();
    QRectF& p1 = mPanels[0].Rect;
    QRectF& p2 = mPanels[1].Rect;
    if (mLayoutMode == kSinglePanel) {
        p1 = QRectF(0, 0, w, h);
    } else if (mLayoutMode == kDoublePanel && h < w) {
        p1 = QRectF(0, 0, w / 2, h);
        p2 = QRectF(p1.width(), 0, w / 2, h);
    } else if (mLayoutMode == kDoublePanel) {
        p1 = QRectF(0, 0, w, h / 2);
        p2 = QRectF(0, p1.height(), w, h / 2);
    }
}

void PresetPhotoCanvasHUD::ChangeToSinglePanelLayout()
{
    mLayoutMode = kSinglePanel;
    for (const auto& b : mHUDLayoutControls) {
        if (b->Name() == QLatin1String("SetLayout1Up"))
            b->Selected(true);
        if (b->Name() == QLatin1String("SetLayout2Up"))
            b->Selected(false);
    }
    // The rectangles change here and not first in the paint, so the paint finds the size it
    // expects and does not shift the groups as it would after a resize of the widget.
    updatePanelRects();
    update();
}

void PresetPhotoCanvasHUD::ChangeToDoublePanelLayout()
{
    mLayoutMode = kDoublePanel;
    for (const auto& b : mHUDLayoutControls) {
        if (b->Name() == QLatin1String("SetLayout1Up"))
            b->Selected(false);
        if (b->Name() == QLatin1String("SetLayout2Up"))
            b->Selected(true);
    }
    updatePanelRects();
    // Fills both trees from the data stored so far, since the second panel's data may have been
    // set while it was hidden.
    updateHUDControls(0);
    updateHUDControls(1);
    update();
}

// Hides only the groups of the panels. The layout buttons stay, so the same button can bring them
// back.
void PresetPhotoCanvasHUD::SetHUDVisibility(bool visible)
{
    mShowHUD = visible;
    for (const auto& b : mHUDLayoutControls) {
        if (b->Name() == QLatin1String("ShowHUD")) {
            b->Selected(mShowHUD);
            break;
        }
    }
    update();
}

void PresetPhotoCanvasHUD::SetPhotoPanel1(std::shared_ptr<const CHUDPresetZoomData> data) { setPhoto(0, std::move(data)); }

void PresetPhotoCanvasHUD::SetPhotoPanel2(std::shared_ptr<const CHUDPresetZoomData> data) { setPhoto(1, std::move(data)); }

void PresetPhotoCanvasHUD::setPhoto(int index, std::shared_ptr<const CHUDPresetZoomData> data)
{
    // Null leaves the panel as it is. Data with a null picture is accepted and leaves the panel
    // black.
    if (!data)
        return;
    Panel& p = mPanels[static_cast<size_t>(index)];
    p.PhotoData = std::move(data);
    p.Picture = p.PhotoData->Photo;
    updateHUDControls(index);
    update();
}

// ---- Control trees

void PresetPhotoCanvasHUD::buildHUDControls(int index)
{
    // Builds two groups per panel, the photo controls and the labels, each a frame with its
    // members as direct children. Names, not pointers, connect these controls to the update,
    // resize and mouse code.
    Panel& p = mPanels[static_cast<size_t>(index)];
    for (const auto& top : p.Controls)
        if (top->GetChildCount() >= 1)
            top->RemoveAllChildren();
    p.Controls.clear();
    auto name = [index](const char* n) { return prefixed(index, QString::fromLatin1(n)); };

    auto controls = child<HUDRoundedRectBorder>(prefixed(index, kControlGroup), 0, 0, kControlGroupWidth, kControlGroupHeight);
    controls->BorderThickness(kGroupBorder);
    const double gw = controls->Width();
    // The spelling with three t's is part of the name: updateHUDControls looks it up and
    // HUDControlClicked sends it out, so it can only be changed everywhere at once.
    const std::pair<const char*, const char*> kindButtons[]
        = {{"Buttton_Preset", "Preset"}, {"Buttton_Channel", "Channel"}, {"Buttton_Cue", "Cue"}};
    // The three buttons start at 10, 75 and 140; the last ends at 200, just before the arrow at
    // 205.
    double left = 10;
    for (const auto& [n, caption] : kindButtons) {
        auto b = child<HUDRoundedRectButton>(name(n), left, 10, 60, 25);
        b->Caption(QString::fromLatin1(caption));
        b->Selected(false);
        controls->AddChild(b);
        left += 65;
    }
    auto previous = child<HUDPictureButton>(name("Buttton_PhotoPrevious"), 205, 6, 25, 25);
    previous->ButtonPicture(hudPicture(QStringLiteral("HUD_BackArrow")));
    // Both arrows start disabled, matching the "0/0" shown until data arrives. Enabled changes
    // only how they are drawn; the hit test does not look at it.
    previous->Enabled(false);
    controls->AddChild(previous);
    auto photo = child<HUDLabel>(name("Label_Photo"), 237, 8, 40, 16);
    photo->Caption(QStringLiteral("Photo"));
    controls->AddChild(photo);
    auto photoNum = child<HUDLabel>(name("Label_PhotoNum"), 237, 24, 40, 16);
    photoNum->Caption(QStringLiteral("0/0"));
    controls->AddChild(photoNum);
    auto next = child<HUDPictureButton>(name("Buttton_PhotoNext"), 280, 6, 25, 25);
    next->ButtonPicture(hudPicture(QStringLiteral("HUD_NextArrow")));
    next->Enabled(false);
    controls->AddChild(next);
    auto separator = child<HUDLine>(name("PhotoSeperator"), 0, 45, gw, 0);
    separator->BorderThickness(2);
    controls->AddChild(separator);
    controls->AddChild(child<HUDLabel>(name("Label_Description"), 10, 47, gw - 20, 18));
    p.Controls.push_back(controls);

    // The size comes from the panel and not from constants, so a rebuilt group keeps the size the
    // user gave it.
    auto labels
        = child<HUDRoundedRectBorder>(prefixed(index, kLabelGroup), 0, 0, p.LabelGroupSize.width(), p.LabelGroupSize.height());
    labels->BorderThickness(kGroupBorder);
    const double w = labels->Width();
    const double h = labels->Height();
    // The right column is 100 wide. At a group width of 300 this label runs from 5 to 200, where
    // the vertical separator stands. The same arithmetic is repeated in resizeHUDControls and must
    // stay equal to it.
    auto presetNum = child<HUDLabel>(name("Label_PresetNum"), 5, 4, w - 105, 22);
    presetNum->SetAlignment(HUDLabel::Alignment::Left);
    presetNum->Caption(QStringLiteral("Nothing Selected"));
    labels->AddChild(presetNum);
    auto presetName = child<HUDLabel>(name("Label_PresetName"), 5, 28, w - 105, 16);
    presetName->SetAlignment(HUDLabel::Alignment::Left);
    labels->AddChild(presetName);
    auto vertical = child<HUDLine>(name("LabelVertiSeperator"), w - 100, 0, 0, 51);
    vertical->BorderThickness(2);
    labels->AddChild(vertical);
    auto type = child<HUDLabel>(name("Label_PhotoType"), w - 98, 4, 96, 22);
    type->Caption(QStringLiteral("----"));
    labels->AddChild(type);
    auto typeNumber = child<HUDLabel>(name("Label_TypeNumber"), w - 98, 26, 96, 22);
    typeNumber->Caption(QStringLiteral("-"));
    labels->AddChild(typeNumber);
    auto horizontal = child<HUDLine>(name("LabelHorizSeperator"), 0, 50, w, 0);
    horizontal->BorderThickness(2);
    labels->AddChild(horizontal);
    auto note = child<HUDLabel>(name("Label_Note"), 5, 51, w - 18, 17);
    // Needs a fixed size because this label grows with the group; a size taken from its height
    // would make the text grow as well.
    note->FontSize(14);
    labels->AddChild(note);
    auto resize = child<HUDPictureButton>(prefixed(index, kResizeButton), w - 18, h - 19, 16, 16);
    resize->ButtonPicture(hudPicture(QStringLiteral("HUD_Resize")));
    labels->AddChild(resize);
    p.Controls.push_back(labels);
}

// Searches the members of each group before the group's own name, one level deep, and returns the
// first match. The name must include the panel prefix.
std::shared_ptr<IHUDControl> PresetPhotoCanvasHUD::GetHUDControl(qint64 panel, const QString& name) const
{
    const Panel* p = panelAt(panel);
    if (!p)
        return nullptr;
    for (const auto& top : p->Controls) {
        for (qint64 i = 0; i < top->GetChildCount(); ++i) {
            std::shared_ptr<IHUDControl> c = top->GetChildAtIndex(i);
            if (c && c->Name() == name)
                return c;
        }
        if (top->Name() == name)
            return top;
    }
    return nullptr;
}

// ---- Update, resizing and bounds

void PresetPhotoCanvasHUD::updateHUDControls(int index)
{
    const Panel& p = mPanels[static_cast<size_t>(index)];
    // Before the first data the captions given at build time stay in place.
    if (!p.PhotoData)
        return;
    const CHUDPresetZoomData& d = *p.PhotoData;
    const qint64 panel = index + 1;
    // Looks the control up and applies the change at once; a name that is not in the tree is
    // skipped silently.
    auto set = [&](const char* n, const auto& apply) {
        if (std::shared_ptr<IHUDControl> c = GetHUDControl(panel, prefixed(index, QString::fromLatin1(n))))
            apply(*c);
    };
    // Selects the button whose kind matches the data and deselects the others, so a panel has at
    // most one selected. With locked data the selected button turns red.
    auto kind = [&](qint64 k) {
        return [&d, k](IHUDControl& c) {
            if (d.PhotoType != k) {
                c.Selected(false);
                return;
            }
            c.Selected(true);
            // The selected colour is not part of the common interface, so the cast reaches it;
            // another type of control would only be selected.
            if (auto* rounded = dynamic_cast<HUDRoundedRectButton*>(&c)) {
                if (d.PhotoModeLocked) {
                    rounded->SelectedColor(QColor(255, 0, 0));
                    rounded->UseSelectedColor(true);
                } else {
                    rounded->UseSelectedColor(false);
                }
            }
        };
    };
    auto caption = [](const QString& text) { return [text](IHUDControl& c) { c.Caption(text); }; };
    set("Buttton_Preset", kind(CHUDPresetZoomData::kPresetPhoto));
    set("Buttton_Channel", kind(CHUDPresetZoomData::kChannelPhoto));
    set("Buttton_Cue", kind(CHUDPresetZoomData::kCuePhoto));
    set("Buttton_PhotoPrevious", [&d](IHUDControl& c) { c.Enabled(d.PhotoNumber > 1); });
    set("Buttton_PhotoNext", [&d](IHUDControl& c) { c.Enabled(d.PhotoNumber < d.NumPhotos); });
    set("Label_PhotoNum", caption(QString::number(d.PhotoNumber) + QLatin1Char('/') + QString::number(d.NumPhotos)));
    set("Label_Description", caption(d.PhotoCaption));
    set("Label_PresetNum", caption(d.PresetLabel));
    set("Label_PresetName", caption(d.PresetName));
    set("Label_Note", caption(d.PresetNote));
    set("Label_PhotoType", caption(d.ItemType));
    set("Label_TypeNumber", caption(d.ItemNumber));
}

// Repeats for a new size only what depends on it, and leaves captions and selection alone. The
// right column keeps its distance from the right edge, and the extra height goes to the note: a
// group 70 high gives it 17, one 120 high gives it 67.
void PresetPhotoCanvasHUD::resizeHUDControls(int index)
{
    const QSizeF s = mPanels[static_cast<size_t>(index)].LabelGroupSize;
    const double w = s.width();
    const double h = s.height();
    const qint64 panel = index + 1;
    auto find = [&](const QString& n) { return GetHUDControl(panel, prefixed(index, n)); };
    if (auto c = find(kLabelGroup))
        c->SetSize(w, h);
    if (auto c = find(kResizeButton))
        c->SetLocation(w - 18, h - 19);
    if (auto c = find(QStringLiteral("Label_PresetNum")))
        c->SetSize(w - 105, 22);
    if (auto c = find(QStringLiteral("Label_PresetName")))
        c->SetSize(w - 105, 16);
    if (auto c = find(QStringLiteral("LabelVertiSeperator")))
        c->SetLocation(w - 100, 0);
    if (auto c = find(QStringLiteral("Label_PhotoType")))
        c->SetLocation(w - 98, 4);
    if (auto c = find(QStringLiteral("Label_TypeNumber")))
        c->SetLocation(w - 98, 26);
    // The height of 0 must be kept, since that is what makes the line horizontal.
    if (auto c = find(QStringLiteral("LabelHorizSeperator")))
        c->SetSize(w, 0);
    if (auto c = find(QStringLiteral("Label_Note")))
        c->SetSize(w - 18, h - 53);
}

void PresetPhotoCanvasHUD::checkControlsInPanelBounds()
{
    // Checks both panels in either layout. A group that has never been drawn or placed has no
    // offset yet and is skipped.
    for (int index = 0; index < 2; ++index) {
        Panel& p = mPanels[static_cast<size_t>(index)];
        const double pw = p.Rect.width();
        const double ph = p.Rect.height();
        const qint64 panel = index + 1;
        if (p.ControlGroupPosition) {
            if (auto g = GetHUDControl(panel, prefixed(index, kControlGroup))) {
                QPointF& o = *p.ControlGroupPosition;
                // In a panel 400 wide, the control group of 320 can start no further right than
                // 80, so an offset of 100 becomes 80.
                if (o.x() > pw - g->Width())
                    o.setX(pw - g->Width());
                else if (o.x() < kLeftMargin)
                    o.setX(kLeftMargin);
                if (o.y() > ph - g->Height())
                    o.setY(ph - g->Height());
                else if (o.y() < kTopMargin)
                    o.setY(kTopMargin);
            }
        }
        if (p.LabelGroupPosition) {
            if (auto g = GetHUDControl(panel, prefixed(index, kLabelGroup))) {
                QPointF& o = *p.LabelGroupPosition;
                QSizeF& s = p.LabelGroupSize;
                // A panel too small for the usual minimum inside the margins
                // takes what fits, so the group comes to rest there too.
                const double minWidth = std::min(kLabelGroupMinWidth, pw - kLeftMargin);
                const double minHeight = std::min(kLabelGroupMinHeight, ph - kTopMargin);
                // Overflow is cut before the minimum is considered, and one pass does only one of
                // them. At x = 250, 300 wide in a panel of 400, the width becomes 150; the next
                // paint raises it to 200 and moves x back to 200.
                if (o.x() + s.width() > pw) {
                    s.setWidth(pw - o.x());
                    resizeHUDControls(index);
                } else if (s.width() < minWidth) {
                    s.setWidth(minWidth);
                    resizeHUDControls(index);
                }
                if (o.y() + s.height() > ph) {
                    s.setHeight(ph - o.y());
                    resizeHUDControls(index);
                } else if (s.height() < minHeight) {
                    s.setHeight(minHeight);
                    resizeHUDControls(index);
                }
                if (o.x() > pw - s.width())
                    o.setX(pw - s.width());
                else if (o.x() < kLeftMargin)
                    o.setX(kLeftMargin);
                // Reads the height from the control, which is current only because
                // resizeHUDControls has just run after each change of size.
                if (o.y() > ph - g->Height())
                    o.setY(ph - g->Height());
                else if (o.y() < kTopMargin)
                    o.setY(kTopMargin);
            }
        }
    }
}

// ---- Painting

void PresetPhotoCanvasHUD::recentreGroups(int index, double expectedWidth, double expectedHeight)
{
    // Compares the panel's old rectangle with the size it is about to get, so it has to run before
    // updatePanelRects overwrites the old one.
    Panel& p = mPanels[static_cast<size_t>(index)];
    const QRectF& r = p.Rect;
    if (r.width() == expectedWidth && r.height() == expectedHeight)
        return;
    // Half the growth keeps a group's place relative to the middle: when the panel goes from 800
    // to 1000 wide, a group at x = 240 moves to 340.
    const double dx = (expectedWidth - r.width()) / 2;
    const double dy = (expectedHeight - r.height()) / 2;
    // Groups resting on the left or (label group) top margin stay there.
    if (p.ControlGroupPosition) {
        QPointF& o = *p.ControlGroupPosition;
        if (o.x() != kLeftMargin)
            o.rx() += dx;
        o.ry() += dy;
    }
    if (p.LabelGroupPosition) {
        QPointF& o = *p.LabelGroupPosition;
        if (o.x() != kLeftMargin)
            o.rx() += dx;
        if (o.y() != kTopMargin)
            o.ry() -= dy;
    }
}

// Draws through the given context only, so it does not depend on a paint event. It also changes
// state: offsets, sizes and rectangles are settled here before anything is drawn.
void PresetPhotoCanvasHUD::PaintInto(FwGraphics& g)
{
    const double w = width();
    const double h = height();
    // An opaque black fill first, which also forms the bars beside a picture that does not fill
    // its panel.
    g.ForeColor(QColor(0, 0, 0));
    g.Transparency(0);
    g.FillRect(0, 0, w, h);
    if (mLayoutMode == kSinglePanel) {
        recentreGroups(0, w, h);
        updatePanelRects();
        checkControlsInPanelBounds();
        drawPanelPicture(0, g);
        HUDDrawControlsPanel1(g);
    } else if (mLayoutMode == kDoublePanel) {
        // Splits the same way as updatePanelRects, including a square being stacked. If the two
        // differed, every paint would see a changed size and shift the groups again.
        const double ew = w > h ? w / 2 : w;
        const double eh = w > h ? h : h / 2;
        recentreGroups(0, ew, eh);
        recentreGroups(1, ew, eh);
        updatePanelRects();
        checkControlsInPanelBounds();
        drawPanelPicture(0, g);
        drawPanelPicture(1, g);
        HUDDrawControlsPanel1(g);
        HUDDrawControlsPanel2(g);
    }
    // Drawn last, so the layout buttons lie over pictures and groups.
    HUDDrawLayoutControls(g);
}

void PresetPhotoCanvasHUD::drawPanelPicture(int index, FwGraphics& g)
{
    Panel& p = mPanels[static_cast<size_t>(index)];
    if (!p.Picture)
        return;
    const QImage& picture = *p.Picture;
    const double pw = picture.width();
    const double ph = picture.height();
    const QRectF& r = p.Rect;
    // A picture or panel without area has no aspect ratio to fit by.
    if (pw <= 0 || ph <= 0 || r.width() <= 0 || r.height() <= 0)
        return;
    // Fits the whole picture into the panel, enlarging small ones too. A picture of 1600 by 900 in
    // a panel of 400 by 600 is wider in proportion, so it takes the width: 400 by 225, with 187.5
    // free above and below.
    const double a = pw / ph;
    double dw = 0;
    double dh = 0;
    if (a < r.width() / r.height()) {
        dh = r.height();
        dw = dh * a;
    } else {
        dw = r.width();
        dh = dw / a;
    }
    const double x = r.width() > dw ? r.left() + (r.width() - dw) / 2 : r.left();
    const double y = r.height() > dh ? r.top() + (r.height() - dh) / 2 : r.top();

    // The first rectangle is the place on the canvas, the second the whole picture in its own
    // pixels.
    g.DrawPicture(picture, x, y, dw, dh, 0, 0, pw, ph);
}

void PresetPhotoCanvasHUD::HUDDrawLayoutControls(FwGraphics& g)
{
    for (size_t i = 0; i < mHUDLayoutControls.size(); ++i) {
        const std::shared_ptr<IHUDControl> b = mHUDLayoutControls[i];
        b->DrawControl(g);
    }
}

void PresetPhotoCanvasHUD::HUDDrawControlsPanel1(FwGraphics& g) { drawControls(0, g); }

void PresetPhotoCanvasHUD::HUDDrawControlsPanel2(FwGraphics& g) { drawControls(1, g); }

void PresetPhotoCanvasHUD::drawControls(int index, FwGraphics& g)
{
    // While hidden, the groups get no starting offset either; that happens the first time they are
    // drawn.
    if (!mShowHUD)
        return;
    Panel& p = mPanels[static_cast<size_t>(index)];
    const QString controlGroup = prefixed(index, kControlGroup);
    const QString labelGroup = prefixed(index, kLabelGroup);
    for (size_t i = 0; i < p.Controls.size(); ++i) {
        const std::shared_ptr<IHUDControl> c = p.Controls[i];
        // The offset is stored relative to the panel and the location is set on the canvas at each
        // draw, so groups follow when their panel moves. The first draw puts the control group at
        // the bottom left, at 530 in a panel 600 high, and the label group at the top left.
        if (c->Name() == controlGroup) {
            if (!p.ControlGroupPosition)
                p.ControlGroupPosition = QPointF(kLeftMargin, p.Rect.height() - c->Height());
            c->SetLocation(p.Rect.left() + p.ControlGroupPosition->x(), p.Rect.top() + p.ControlGroupPosition->y());
        } else if (c->Name() == labelGroup) {
            if (!p.LabelGroupPosition)
                p.LabelGroupPosition = QPointF(kLeftMargin, kTopMargin);
            c->SetLocation(p.Rect.left() + p.LabelGroupPosition->x(), p.Rect.top() + p.LabelGroupPosition->y());
        }
        c->DrawControl(g);
    }
}

void PresetPhotoCanvasHUD::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterGraphics g(painter);
    PaintInto(g);
}

// ---- Mouse

bool PresetPhotoCanvasHUD::MouseDown(qint64 x, qint64 y)
{
    // The layout buttons come first and work even while the overlay is hidden. A press that hits
    // nothing is still answered with true, so the widget accepts it.
    for (size_t i = 0; i < mHUDLayoutControls.size(); ++i) {
        const std::shared_ptr<IHUDControl> b = mHUDLayoutControls[i];
        if (b->IsClickInControl(x, y)) {
            Q_EMIT HUDControlClicked(b->Name());
            return true;
        }
    }
    if (!mShowHUD)
        return true;
    // Panel 2's controls are not drawn in the single-panel layout, so they take no press there.
    const int panels = mLayoutMode == kDoublePanel ? 2 : 1;
    for (int index = 0; index < panels; ++index) {
        Panel& p = mPanels[static_cast<size_t>(index)];
        const QString resizeButton = prefixed(index, kResizeButton);
        for (size_t t = 0; t < p.Controls.size(); ++t) {
            const std::shared_ptr<IHUDControl> group = p.Controls[t];
            // Members are tested before their group, and any member under the pointer ends the
            // search. A press on a label therefore sends its name and does not start a drag; only
            // the free area and the edge of the frame move the group.
            for (qint64 i = 0; i < group->GetChildCount(); ++i) {
                const std::shared_ptr<IHUDControl> c = group->GetChildAtIndex(i);
                if (!c || !c->IsClickInControl(x, y))
                    continue;
                if (c->Name() == resizeButton) {
                    // Remembers the difference between pointer and size, so the size follows the
                    // movement without a jump. Pressed at x = 290 with a width of 300, the offset
                    // is -10, and moving to 330 gives a width of 340.
                    mHUDDragOffsetX = static_cast<double>(x) - p.LabelGroupSize.width();
                    mHUDDragOffsetY = static_cast<double>(y) - p.LabelGroupSize.height();
                    p.State = Interaction::ResizingLabelGroup;
                } else {
                    Q_EMIT HUDControlClicked(c->Name());
                }
                return true;
            }
            if (!group->IsClickInControl(x, y))
                continue;
            const bool isControlGroup = group->Name() == prefixed(index, kControlGroup);
            if (isControlGroup || group->Name() == prefixed(index, kLabelGroup)) {
                // The group's location is on the canvas, as set when it was last drawn, so this is
                // the grip point inside the group.
                mHUDDragOffsetX = static_cast<double>(x) - group->Left();
                mHUDDragOffsetY = static_cast<double>(y) - group->Top();
                p.State = isControlGroup ? Interaction::DraggingControlGroup : Interaction::DraggingLabelGroup;
                return true;
            }
        }
    }
    return true;
}

void PresetPhotoCanvasHUD::MouseDrag(qint64 x, qint64 y)
{
    // Both panels share one pair of drag offsets, so only one interaction runs at a time and the
    // first panel that is not idle takes the move.
    for (int index = 0; index < 2; ++index) {
        Panel& p = mPanels[static_cast<size_t>(index)];
        switch (p.State) {
        case Interaction::Idle: continue;
        case Interaction::DraggingControlGroup:
            dragGroup(index, kControlGroup, static_cast<double>(x), static_cast<double>(y));
            return;
        case Interaction::DraggingLabelGroup:
            dragGroup(index, kLabelGroup, static_cast<double>(x), static_cast<double>(y));
            return;
        case Interaction::ResizingLabelGroup:
            // The size follows the pointer freely; the paint's bounds check restores the minimum.
            p.LabelGroupSize = QSizeF(static_cast<double>(x) - mHUDDragOffsetX, static_cast<double>(y) - mHUDDragOffsetY);
            // Carries the new size to the members at once, so hit tests before the next paint
            // already use it.
            resizeHUDControls(index);
            update();
            return;
        }
    }
}

void PresetPhotoCanvasHUD::dragGroup(int index, const QString& group, double x, double y)
{
    Panel& p = mPanels[static_cast<size_t>(index)];
    const std::shared_ptr<IHUDControl> g = GetHUDControl(index + 1, prefixed(index, group));
    if (!g)
        return;
    // The group name without its prefix decides which offset is moved; anything but the control
    // group moves the labels.
    std::optional<QPointF>& offset = group == kControlGroup ? p.ControlGroupPosition : p.LabelGroupPosition;
    if (!offset)
        offset = QPointF(g->Left() - p.Rect.left(), g->Top() - p.Rect.top());
    const QRectF& r = p.Rect;
    // Still a canvas position. In a second panel starting at 400 and 400 wide, a group 320 wide
    // may go from 400 to 480, and 450 is stored as offset 50. The margins are applied later, by
    // the bounds check of the paint.
    const double newLeft = x - mHUDDragOffsetX;
    const double newTop = y - mHUDDragOffsetY;
    // Each axis stops where the last accepted move put it while the pointer is out of the panel.
    if (newLeft >= r.left() && newLeft <= r.left() + r.width() - g->Width())
        offset->setX(newLeft - r.left());
    if (newTop >= r.top() && newTop <= r.top() + r.height() - g->Height())
        offset->setY(newTop - r.top());
    update();
}

// Ends the interaction in both panels wherever the button is released; the offsets and sizes
// reached so far stay.
void PresetPhotoCanvasHUD::MouseUp(qint64, qint64)
{
    for (Panel& p : mPanels)
        p.State = Interaction::Idle;
}

void PresetPhotoCanvasHUD::mousePressEvent(QMouseEvent* event)
{
    // Ignoring other buttons lets Qt pass the event on to the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (MouseDown(at.x(), at.y()))
        event->accept();
}

void PresetPhotoCanvasHUD::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking moves arrive only while a button is held.
    const QPoint at = event->position().toPoint();
    // A move with another button held does nothing, because only a left press takes a panel out of
    // the idle state.
    MouseDrag(at.x(), at.y());
}

void PresetPhotoCanvasHUD::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

// ---- State

const PresetPhotoCanvasHUD::ControlList& PresetPhotoCanvasHUD::HUDControls(qint64 panel) const
{
    // The function returns a reference, so an unknown panel needs an empty list that outlives the
    // call.
    static const ControlList kNone;
    const Panel* p = panelAt(panel);
    return p ? p->Controls : kNone;
}

QRectF PresetPhotoCanvasHUD::PanelRect(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->Rect : QRectF();
}

std::shared_ptr<const CHUDPresetZoomData> PresetPhotoCanvasHUD::PhotoData(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->PhotoData : nullptr;
}

// Empty for an unknown panel and also until the group has first been drawn, dragged or placed, so
// a caller saving the layout has to expect no value.
std::optional<QPointF> PresetPhotoCanvasHUD::ControlGroupPosition(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->ControlGroupPosition : std::nullopt;
}

std::optional<QPointF> PresetPhotoCanvasHUD::LabelGroupPosition(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->LabelGroupPosition : std::nullopt;
}

// The offset is relative to the panel and stored as given; the next paint moves it into bounds, so
// reading it back later may give another value.
void PresetPhotoCanvasHUD::SetControlGroupPosition(qint64 panel, QPointF offset)
{
    if (Panel* p = panelAt(panel)) {
        p->ControlGroupPosition = offset;
        update();
    }
}

void PresetPhotoCanvasHUD::SetLabelGroupPosition(qint64 panel, QPointF offset)
{
    if (Panel* p = panelAt(panel)) {
        p->LabelGroupPosition = offset;
        update();
    }
}

QSizeF PresetPhotoCanvasHUD::LabelGroupSize(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->LabelGroupSize : QSizeF();
}

// The size reaches the members immediately, but the next paint may still cut it to the panel or
// raise it to the minimum.
void PresetPhotoCanvasHUD::SetLabelGroupSize(qint64 panel, QSizeF size)
{
    if (Panel* p = panelAt(panel)) {
        p->LabelGroupSize = size;
        resizeHUDControls(static_cast<int>(panel - 1));
        update();
    }
}

// An unknown panel reads as idle, the same as a panel that is not being dragged or resized.
PresetPhotoCanvasHUD::Interaction PresetPhotoCanvasHUD::InteractionState(qint64 panel) const
{
    const Panel* p = panelAt(panel);
    return p ? p->State : Interaction::Idle;
}
