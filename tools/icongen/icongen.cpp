// Draws the program's own ribbon icons, status pictures, list and toolbar
// pictures and logo. Run by hand (tools/icongen/make.sh) when the artwork
// changes; the PNGs are committed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

// One tile picture: a short white glyph on a coloured rounded square, with an optional sign in the
// lower right corner. kIcons mixes image sets and single pictures, while the rows of kToolbar are
// all single.
struct Icon {
    const char* file;  // base name (image set) or full file name (single picture)
    // True makes main write 32, 64 and 96 pixel files and add the suffixes itself. False writes
    // one 64 pixel file under the name as it stands, which must therefore end in .png, as
    // QImage::save takes the format from it.
    bool imageSet;
    // Read as UTF-8; its length in characters chooses the font size.
    const char* glyph; // short text drawn on the tile
    QRgb colour;       // tile colour
    // tile tests only for zero and '+', so any other value draws the red minus.
    char badge;        // '+', '-', or 0
};

// Shared by the rows of a group, so one edit recolours them together. The values are 0xRRGGBB
// without alpha, which QColor::fromRgb ignores, so the tiles come out opaque.
const QRgb kRig = 0x2E6DA4, kLoads = 0x7B4FA0, kPreset = 0x2F8F5B, kCue = 0xC0622B, kData = 0x4A5A6A,
           kReport = 0x9A2F3F, kMount = 0x5E6B2E, kDraw = 0x5A6470;

// The names go unchanged, spaces and spelling included, into the file names and the resource list.
// After a row is renamed, the old PNG stays in the folder and main goes on listing it until it is
// deleted.
const Icon kIcons[] = {
    {"Icon_RigData_AddFixtures", true, "Fx", kRig, '+'},
    {"Icon_RigData_DeleteFixtures", true, "Fx", kRig, '-'},
    {"Icon_RigData_DuplicateFixtures", true, "2x", kRig, 0},
    {"Icon_RigData_MenuDIP", true, "DIP", kRig, 0},
    {"Icon_RigData_Patch", true, "DMX", kRig, 0},
    {"Icon_RigData_Columns", true, "|||", kRig, 0},
    {"Icon_RigData_UpdateFromPatch", true, "Upd", kRig, 0},
    {"Icon_WheelLoads_AddLoad", true, "Ld", kLoads, '+'},
    {"Icon_WheelLoads_DeleteLoad", true, "Ld", kLoads, '-'},
    {"Icon_WheelLoads_CopyLoad", true, "Cp", kLoads, 0},
    {"Icon_WheelLoads_RenameLoad", true, "Rn", kLoads, 0},
    {"Icon_WheelLoads_AddGobo", true, "Gb", kLoads, '+'},
    {"Icon_WheelLoads_DeleteGobo", true, "Gb", kLoads, '-'},
    {"Icon_WheelLoads_EditGobo", true, "Ed", kLoads, 0},
    {"Icon_PresetDoc_Preset", true, "P", kPreset, 0},
    {"Icon_PresetDoc_Fixture", true, "F", kPreset, 0},
    {"Icon_PresetDoc_AddPresets", true, "P", kPreset, '+'},
    {"Icon_PresetDoc_DeletePresets", true, "P", kPreset, '-'},
    {"Icon_PresetDoc_AddChannels", true, "Ch", kPreset, '+'},
    {"Icon_PresetDoc_DeleteChannels", true, "Ch", kPreset, '-'},
    {"Icon_PresetDoc_ClearFocussed", true, "Clr", kPreset, 0},
    {"Icon_PresetDoc_SetFirstUsedCue", true, "1st", kPreset, 0},
    {"Icon_PresetDoc_Highlight", true, "Hi", kPreset, 0},
    {"Icon_PresetDoc_HideOthers", true, "Hd", kPreset, 0},
    {"Icon_PresetDoc_ReconcileWithConsoleData", true, "Rec", kPreset, 0},
    {"Icon_PresetDoc_FollowConsole", true, "Fol", kPreset, 0},
    {"4a Add Cue-01.png", false, "Q", kCue, '+'},
    {"4b Delete Cue-01.png", false, "Q", kCue, '-'},
    {"4c Add Part-01.png", false, "Pt", kCue, '+'},
    {"4d Delete Part-01.png", false, "Pt", kCue, '-'},
    {"4i Add Seperator-01.png", false, "--", kCue, '+'},
    {"4j Delete Separator-01.png", false, "--", kCue, '-'},
    {"Icon_CueList_CueList", true, "QL", kCue, 0},
    {"4f Add Cue List-01.png", false, "QL", kCue, '+'},
    {"4g Delete Cue List-01.png", false, "QL", kCue, '-'},
    {"Icon_MSC.png", false, "MSC", kCue, 0},
    {"Icon_CueList_Camera", true, "Cam", kCue, 0},
    {"Icon_CueList_List", true, "Lst", kCue, 0},
    {"Icon_CueList_Cue", true, "Q", kCue, 0},
    {"Icon_CueList_SelectCue", true, "Sel", kCue, 0},
    {"Icon_CueList_ShowCueParts", true, "Pt", kCue, 0},
    {"Icon_CueList_HideCueParts", true, "Pt", kCue, '-'},
    {"Icon_CueList_ShowPhotoAnnotations", true, "Ann", kCue, 0},
    {"Icon_CueList_HidePhotoAnnotations", true, "Ann", kCue, '-'},
    {"Icon_ConsoleData_CueData", true, "QD", kData, 0},
    {"Icon_ConsoleData_ChannelData", true, "ChD", kData, 0},
    {"Icon_ConsoleData_PresetData", true, "PD", kData, 0},
    {"Icon_ConsoleData_PatchData", true, "Pat", kData, 0},
    {"Icon_ConsoleData_CueLinkedCommands", true, "Cmd", kData, 0},
    {"Icon_ConsoleData_ChannelUsage", true, "Use", kData, 0},
    {"Icon_ConsoleData_ImportLog", true, "Log", kData, 0},
    {"Icon_ConsoleData_GroupData", true, "Grp", kData, 0},
    {"Icon_ConsoleData_EffectData", true, "Fx", kData, 0},
    {"Icon_Report_Print", true, "Prt", kReport, 0},
    {"Icon_Report_SavePDF", true, "PDF", kReport, 0},
    {"Icon_Report_Refresh", true, "Ref", kReport, 0},
    {"Icon_Report_EditTemplate", true, "Ed", kReport, 0},
    {"Icon_Report_NewTemplate", true, "New", kReport, '+'},
    // The photo editor's drawing tools.
    {"Icon_Draw_Select", true, "\u2196", kDraw, 0},
    {"Icon_Draw_Rotate", true, "\u21BB", kDraw, 0},
    {"Icon_Draw_Rect", true, "\u25A1", kDraw, 0},
    {"Icon_Draw_Text", true, "T", kDraw, 0},
    {"Icon_Draw_Line", true, "\u2572", kDraw, 0},
    {"Icon_Draw_Free", true, "\u223F", kDraw, 0},
    {"Icon_Draw_Oval", true, "\u25CB", kDraw, 0},
    // Mounting of a fixture, shown in the rig grid's mounting cells.
    {"Icon_Hang_Down", true, "\u2193", kMount, 0},
    {"Icon_Hang_Floor", true, "\u2191", kMount, 0},
    {"Icon_Hang_Vertical_L", true, "\u2190", kMount, 0},
    {"Icon_Hang_Vertical_R", true, "\u2192", kMount, 0},
    {"Icon_Hang_VFront", true, "VF", kMount, 0},
    {"Icon_Hang_VRear", true, "VB", kMount, 0},
};

// Every measure is a fraction of the side, so the sizes of a set share their proportions while
// each is rendered at its own resolution. The order matters: the glyph goes over the tile, and the
// badge over both.
QImage tile(const Icon& icon, int side)
{
    QImage img(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it also leaves the corners outside the rounded
    // square transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin round the tile: at side 32 it is 1.92, which leaves a square of 28.16.
    const qreal m = side * 0.06;
    const QRectF r(m, m, side - 2 * m, side - 2 * m);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor base = QColor::fromRgb(icon.colour);
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, side * 0.18, side * 0.18);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    const int len = int(QString::fromUtf8(icon.glyph).size());
    // Longer glyphs get a smaller font to fit the width. At side 64 the sizes are 35, 26 and 20
    // pixels for one, two, and three or more characters.
    f.setPixelSize(int(side * (len <= 1 ? 0.55 : len == 2 ? 0.42 : 0.32)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(icon.glyph));
    if (icon.badge) {
        const qreal d = side * 0.36;
        // The badge sticks out past the tile by half a margin but stays inside the image. At side
        // 64 it runs from 39.04 to 62.08, while the tile ends at 60.16, and its white outline adds
        // 1.28 more.
        const QRectF b(side - d - m * 0.5, side - d - m * 0.5, d, d);
        p.setBrush(icon.badge == '+' ? QColor(0x2BA84A) : QColor(0xD03A30));
        p.setPen(QPen(Qt::white, side * 0.04));
        p.drawEllipse(b);
        // A thicker pen than the outline's, with round ends, for the sign inside the circle.
        p.setPen(QPen(Qt::white, side * 0.06, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = b.center();
        const qreal a = d * 0.24;
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        // The horizontal stroke alone is the minus; the plus adds the vertical one.
        if (icon.badge == '+')
            p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    }
    return img;
}

// A status picture, either a camera or a plain disc, filled with the given colour and outlined in
// a darker shade of it. Sizes are fractions of the side, as in tile.
QImage dot(QColor c, int side, bool camera)
{
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.darker(140), side * 0.06));
    p.setBrush(c);
    if (camera) {
        const QRectF body(side * 0.08, side * 0.3, side * 0.84, side * 0.55);
        p.drawRoundedRect(body, side * 0.1, side * 0.1);
        // The viewfinder reaches down to 0.32 of the side and the body starts at 0.3, so the
        // overlap leaves no gap between them.
        p.drawRect(QRectF(side * 0.35, side * 0.18, side * 0.3, side * 0.14));
        // Only the brush changes, so the lens is white but keeps the dark outline.
        p.setBrush(Qt::white);
        p.drawEllipse(body.center(), side * 0.16, side * 0.16);
    } else {
        p.drawEllipse(QRectF(side * 0.15, side * 0.15, side * 0.7, side * 0.7));
    }
    return img;
}

// ---------------------------------------------------------------------------
// Pictures drawn as shapes. Each is drawn on a square of `units` units; an
// image set is drawn at 1, 2 and 3 pixels per unit, a single picture at
// `pixelsPerUnit`, so every size is drawn afresh rather than scaled.

using Shape = void (*)(QPainter&);

// One picture drawn by a function of its own. The function works in units and does not know the
// pixel size, which drawn sets by scaling the painter.
struct Drawn {
    const char* file; // base name (image set) or full file name (single picture)
    bool imageSet;
    // Has to match the coordinates the function uses: too small a square cuts the picture off, too
    // large a one leaves it in the upper left corner.
    int units;
    // Zero in the image set rows, where main passes 1, 2 and 3 instead. A single picture needs at
    // least 1, since 0 would give an empty image.
    int pixelsPerUnit; // single pictures only
    // Gets a fresh painter for each picture, so it may leave pen, brush and transform changed.
    Shape draw;
};

// The round ends reach half the width beyond the end points, so lines near the edge of the square
// have to stop that much earlier.
QPen line(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws with the caller's pen and brush. The direction must have length 1, as it also scales the
// head. For the tip (8, 0.8) and direction (0, -1) the side vector is (1, 0), and the base corners
// fall on (10.2, 3.4) and (5.8, 3.4).
void arrowHead(QPainter& p, QPointF tip, QPointF dir)
{
    const QPointF side(-dir.y(), dir.x());
    p.drawPolygon(QPolygonF({tip, tip - dir * 2.6 + side * 2.2, tip - dir * 2.6 - side * 2.2}));
}

// Preset types: one sign per pool of a console's presets.
void presetAll(QPainter& p)
{
    const QColor colours[] = {QColor(0xE8B52A), QColor(0x2E6DA4), QColor(0x303030), QColor(0xD03A30)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // The remainder gives the column and the integer division the row. Squares of 6 at a step
        // of 7 leave a gap of 1, and the last one ends at 14.5, so the margin is 1.5 on both
        // sides.
        p.drawRoundedRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6), 1.2, 1.2);
    }
}

// Eight rays, 45 degrees apart, round a disc. The disc with its outline reaches 4.2 from the
// centre and the round ray ends begin at 4.6, so they stay apart; outwards the rays stop at 7.6 of
// the 8 available.
void presetDimmer(QPainter& p)
{
    p.setPen(line(QColor(0xB8860B), 1.2));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(8 + 5.2 * std::cos(a), 8 + 5.2 * std::sin(a)), QPointF(8 + 7 * std::cos(a), 8 + 7 * std::sin(a)));
    }
    p.setPen(line(QColor(0xB8860B), 0.8));
    p.setBrush(QColor(0xF5C842));
    p.drawEllipse(QPointF(8, 8), 3.8, 3.8);
}

void presetPanTilt(QPainter& p)
{
    const QColor blue(0x2E6DA4);
    p.setPen(line(blue, 1.4));
    // The shafts stop at 3 and 13, under the arrow heads, which cover 0.8 to 3.4 and the mirrored
    // range, so no shaft end shows beyond a tip.
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    arrowHead(p, QPointF(8, 0.8), QPointF(0, -1));
    arrowHead(p, QPointF(8, 15.2), QPointF(0, 1));
    arrowHead(p, QPointF(0.8, 8), QPointF(-1, 0));
    arrowHead(p, QPointF(15.2, 8), QPointF(1, 0));
}

void presetBeam(QPainter& p)
{
    // The alpha falls from 240 to 90 along the beam, so it fades towards its wide end.
    QLinearGradient g(QPointF(8, 4), QPointF(8, 15));
    g.setColorAt(0, QColor(255, 226, 120, 240));
    g.setColorAt(1, QColor(255, 226, 120, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(10, 4.5), QPointF(15, 15), QPointF(1, 15)}));
    // The lamp is drawn after the beam and ends at 5, which hides the beam's top edge at 4.5.
    p.setBrush(QColor(0x404040));
    p.drawRoundedRect(QRectF(5, 1, 6, 4), 1, 1);
}

void presetFocus(QPainter& p)
{
    const QColor teal(0x1F7F7F);
    p.setPen(line(teal, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    // Each hair runs across the ring, which lies 5.5 from the centre, and stops 4 from the centre,
    // leaving room for the dot.
    p.drawLine(QPointF(8, 0.8), QPointF(8, 4));
    p.drawLine(QPointF(8, 12), QPointF(8, 15.2));
    p.drawLine(QPointF(0.8, 8), QPointF(4, 8));
    p.drawLine(QPointF(12, 8), QPointF(15.2, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawEllipse(QPointF(8, 8), 1.6, 1.6);
}

void presetControl(QPainter& p)
{
    // Heights of the three fader caps, measured from the top. The tracks stand at 3.5, 8 and 12.5,
    // so caps 4 wide keep 0.5 between them.
    const qreal knobs[] = {10, 5, 8};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 3.5 + i * 4.5;
        p.setPen(line(QColor(0x808080), 1.0));
        p.drawLine(QPointF(x, 1.5), QPointF(x, 14.5));
        p.setPen(line(QColor(0x303030), 0.6));
        p.setBrush(QColor(0x5A6470));
        p.drawRoundedRect(QRectF(x - 2, knobs[i] - 1.3, 4, 2.6), 0.6, 0.6);
    }
}

void presetShutters(QPainter& p)
{
    // Four blades cut a skewed opening out of the beam.
    p.setPen(Qt::NoPen);
    // The beam fills the whole square and the blades are painted over it, so the opening is
    // whatever they leave uncovered. The frame comes last and covers the blades' outer edges.
    p.setBrush(QColor(0xFFE27A));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(0x505860));
    // The inner edge slants from 6.5 at the left to 3 at the right; the other blades slant by
    // different amounts, which skews the opening.
    p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(14.5, 3), QPointF(1.5, 6.5)}));
    p.drawPolygon(QPolygonF({QPointF(1.5, 14.5), QPointF(14.5, 14.5), QPointF(14.5, 10.5), QPointF(1.5, 13)}));
    p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(3, 1.5), QPointF(5.5, 14.5), QPointF(1.5, 14.5)}));
    p.drawPolygon(QPolygonF({QPointF(14.5, 1.5), QPointF(11, 1.5), QPointF(12.5, 14.5), QPointF(14.5, 14.5)}));
    p.setPen(line(QColor(0x303030), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void presetVideo(QPainter& p)
{
    p.setPen(line(QColor(0x202020), 0.8));
    p.setBrush(QColor(0x3A4A5A));
    p.drawRoundedRect(QRectF(0.8, 2.5, 14.4, 10), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6, 4.8), QPointF(11, 7.5), QPointF(6, 10.2)}));
    // The screen's outline ends at 12.9, so the foot at 13 sits directly beneath it.
    p.setBrush(QColor(0x606060));
    p.drawRect(QRectF(5, 13, 6, 1.6));
}

void presetCustom(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7B4FA0));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(4.5 + i * 3.5, 8), 1.3, 1.3);
}

// A moving light: base, yoke and head.
void channel(QPainter& p)
{
    const QColor body(0x4A5A6A);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 12.5, 10, 3), 1, 1);
    p.setPen(line(body, 1.6));
    // Filling an open path closes it implicitly, so with a brush set the yoke would become a solid
    // block.
    p.setBrush(Qt::NoBrush);
    QPainterPath yoke;
    yoke.moveTo(3.2, 4.5);
    yoke.lineTo(3.2, 11);
    yoke.lineTo(12.8, 11);
    yoke.lineTo(12.8, 4.5);
    p.drawPath(yoke);
    p.drawLine(QPointF(8, 11), QPointF(8, 12.5));
    p.setPen(line(QColor(0x2A3440), 0.8));
    p.setBrush(QColor(0x6A7A8A));
    // Drawn after the yoke: with its outline the head spans 3.7 to 12.3 and slightly overlaps both
    // arms, so it looks held by them.
    p.drawEllipse(QPointF(8, 6), 3.9, 3.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFE27A));
    p.drawEllipse(QPointF(8, 6), 2, 2);
}

// The photo controls: the take-photo camera, the lock, the information sign.
void camera(QPainter& p)
{
    // Separate from the camera in dot, which has other proportions, so a change to one does not
    // reach the other.
    const QColor c(0x505860);
    p.setPen(line(c.darker(140), 0.9));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(1.3, 4.8, 13.4, 8.8), 1.6, 1.6);
    p.drawRect(QRectF(5.6, 2.9, 4.8, 2.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 9.2), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(130));
    p.drawEllipse(QPointF(8, 9.2), 1.3, 1.3);
}

// One drawing for the locked and unlocked states. The shackle comes first, because the body, whose
// top is at 7, has to hide the closed shackle's ends at 7.5.
void padlock(QPainter& p, bool open, const QColor& c)
{
    p.setPen(line(c, 1.5));
    p.setBrush(Qt::NoBrush);
    // The open padlock's shackle is lifted and swung off to the right.
    QPainterPath shackle;
    if (open) {
        shackle.moveTo(8.5, 4.2);
        // Qt counts angles anticlockwise from the right-hand side, so starting at 180 and sweeping
        // by -180 runs from the left over the top to the right.
        shackle.arcTo(QRectF(8.5, 0.8, 6, 6.5), 180, -180);
        shackle.lineTo(14.5, 6.5);
    } else {
        shackle.moveTo(4.5, 7.5);
        shackle.lineTo(4.5, 5);
        shackle.arcTo(QRectF(4.5, 1.5, 7, 7), 180, -180);
        shackle.lineTo(11.5, 7.5);
    }
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(2.5, 7, 10, 8), 1.3, 1.3);
    // The keyhole is a lighter tint of the padlock's own colour; for the pale grey of the disabled
    // one it comes out white.
    p.setBrush(c.lighter(open ? 170 : 190));
    p.drawEllipse(QPointF(7.5, 10.3), 1.2, 1.2);
    p.drawRect(QRectF(7, 10.5, 1, 2.6));
}

void lock(QPainter& p) { padlock(p, false, QColor(0x5A5A5A)); }
void unlock(QPainter& p) { padlock(p, true, QColor(0x5A5A5A)); }
void unlockDisabled(QPainter& p) { padlock(p, true, QColor(0xC8C8C8)); }

void tick(QPainter& p, const QColor& c)
{
    p.setPen(line(c, 2.4));
    // One polyline instead of two lines, so the corner gets the pen's round join.
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

void greenTick(QPainter& p) { tick(p, QColor(0, 160, 0)); }
void greyTick(QPainter& p) { tick(p, QColor(150, 150, 150)); }

void info(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.25, 1.25);
    p.drawRoundedRect(QRectF(6.9, 6.7, 2.2, 6.3), 0.6, 0.6);
}

// The report designer's add, edit and delete buttons.
void add(QPainter& p)
{
    p.setPen(line(QColor(0x2BA84A), 2.6));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
}

// Repeats the horizontal bar of add, so the two pictures match when shown together.
void remove(QPainter& p)
{
    p.setPen(line(QColor(0xD03A30), 2.6));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

void edit(QPainter& p)
{
    // The pencil is laid out along the x axis round the origin. Moving first and rotating second
    // turns it about the centre of the square: the point at (-7, 0) lands near (3, 13), at the
    // lower left, and the other end at the upper right.
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(line(QColor(0x303030), 0.7));
    p.setBrush(QColor(0xE8B52A));
    p.drawRect(QRectF(-4, -1.6, 8, 3.2));
    p.setBrush(QColor(0xD03A30));
    p.drawRect(QRectF(4, -1.6, 2, 3.2));
    p.setBrush(QColor(0xF0D8B0));
    p.drawPolygon(QPolygonF({QPointF(-4, -1.6), QPointF(-7, 0), QPointF(-4, 1.6)}));
}

// The report designer's own icon: the logo's beams on a small tile.
void appIcon(QPainter& p)
{
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(0x1B2A3A));
    g.setColorAt(1, QColor(0x2E6DA4));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    for (int i = 0; i < 3; ++i) {
        // The beams share the apex (32, 16), and their feet cover 10 to 22, 26 to 38 and 42 to 54.
        // The alpha of 110 lets them blend where they overlap near the top.
        QPainterPath beam;
        beam.moveTo(32, 16);
        beam.lineTo(10 + i * 16, 56);
        beam.lineTo(22 + i * 16, 56);
        beam.closeSubpath();
        p.setBrush(QColor(255, 200 - i * 30, 60 + i * 60, 110));
        p.drawPath(beam);
    }
    // Drawn last, so the lamp covers the apex where the beams meet.
    p.setBrush(QColor(0xF0F0F0));
    p.drawEllipse(QPointF(32, 14), 7, 7);
}

// The property list's check boxes and its header backdrop.
void checkBox(QPainter& p)
{
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.setBrush(Qt::white);
    // The half units put the outline's centre in the middle of a pixel: at one pixel per unit it
    // fills pixels 0 and 11 exactly instead of blurring over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
}

void checkBoxChecked(QPainter& p)
{
    // The box is drawn by the same function for all three states, so they differ only in the mark.
    checkBox(p);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6));
    p.drawPolyline(QPolygonF({QPointF(2.5, 6), QPointF(5, 8.5), QPointF(9.5, 3)}));
}

void checkBoxOther(QPainter& p)
{
    checkBox(p);
    // fillRect takes its own colour and ignores the pen and brush that checkBox left set, so the
    // bar has no outline.
    p.fillRect(QRectF(3, 5, 6, 2), QColor(0x20, 0x20, 0x20));
}

// The report designer's new-object rows: a letter for text, the shape for the others.
void objectText(QPainter& p)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
}

void objectImage(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    // The same rectangle as in objectRect and objectOval, so the pictures have equal size and
    // position in their rows.
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
    p.drawLine(QPointF(3.5, 11.5), QPointF(7.5, 6.5));
    p.drawLine(QPointF(7.5, 6.5), QPointF(12.5, 11.5));
}

void objectLine(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
}

void objectRect(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
}

void objectOval(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QRectF(2.5, 3.5, 11, 9));
}

void objectBarcode(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    // The bars at 4 and 5, and at 10 and 11, touch and read as thick ones, while the rest stay
    // thin. Adding 0.5 centres each line on its pixel column.
    for (int x : {2, 4, 5, 8, 10, 11, 13})
        p.drawLine(QPointF(x + 0.5, 3), QPointF(x + 0.5, 12));
}

// The units follow each function's own coordinates: appIcon draws up to 62 and so needs 64, and
// the check boxes reach 11.5 and need 12.
const Drawn kDrawn[] = {
    {"Icon_PresetAll", true, 16, 0, presetAll},
    {"Icon_PresetDimmer", true, 16, 0, presetDimmer},
    {"Icon_PresetPanTilt", true, 16, 0, presetPanTilt},
    {"Icon_PresetBeam", true, 16, 0, presetBeam},
    {"Icon_PresetFocus", true, 16, 0, presetFocus},
    {"Icon_PresetControl", true, 16, 0, presetControl},
    {"Icon_PresetShutters", true, 16, 0, presetShutters},
    {"Icon_PresetVideo", true, 16, 0, presetVideo},
    {"Icon_PresetCustom", true, 16, 0, presetCustom},
    {"Icon_Channel", true, 16, 0, channel},
    {"Icon_Camera", true, 16, 0, camera},
    {"Icon_Lock", true, 16, 0, lock},
    {"Icon_Unlock", true, 16, 0, unlock},
    {"Icon_Unlock_Disabled", true, 16, 0, unlockDisabled},
    {"Icon_Green_Tick", true, 16, 0, greenTick},
    {"Icon_Grey_Tick", true, 16, 0, greyTick},
    {"Icon_Info", true, 16, 0, info},
    // Single pictures that widgets show at 16 points are drawn at twice
    // that, so a 2x screen still gets every pixel.
    {"picAdd.png", false, 16, 2, add},
    {"picEdit.png", false, 16, 2, edit},
    {"picDelete.png", false, 16, 2, remove},
    {"picAppIcon64.png", false, 64, 1, appIcon},
    {"ChkSmallWin.png", false, 12, 1, checkBox},
    {"ChkSmallCheckedWin.png", false, 12, 1, checkBoxChecked},
    {"ChkSmallOtherWin.png", false, 12, 1, checkBoxOther},
    {"picText.png", false, 16, 1, objectText},
    {"picImage.png", false, 16, 1, objectImage},
    {"picLine.png", false, 16, 1, objectLine},
    {"picRect.png", false, 16, 1, objectRect},
    {"picOval.png", false, 16, 1, objectOval},
    {"picBarcode.png", false, 16, 1, objectBarcode},
};

// Renders one row at the given scale; picAdd.png, with 16 units at 2 pixels each, becomes 32
// pixels wide.
QImage drawn(const Drawn& d, int pixelsPerUnit)
{
    const int side = d.units * pixelsPerUnit;
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales pen widths and fonts along with the coordinates, so the proportions hold at each
    // size.
    p.scale(pixelsPerUnit, pixelsPerUnit);
    d.draw(p);
    return img;
}

// The property list's header backdrop, stretched over the header: light to a little darker.
QImage gradient()
{
    // One pixel wide is enough, as the shade changes only with height. The loop sets every pixel,
    // so the image needs no clearing first.
    QImage img(1, 15, QImage::Format_ARGB32);
    for (int y = 0; y < 15; ++y) {
        // Runs from 250 in the first row down to 250 - 14 * 3 = 208 in the last.
        const int v = 0xFA - y * 3;
        img.setPixelColor(0, y, QColor(v, v, v));
    }
    return img;
}

// The report designer's toolbar pictures: the ribbon's tiles, as single pictures.
const Icon kToolbar[] = {
    {"picDataConnect.png", false, "C", 0x2F6F8F, 0},  {"picNewReport.png", false, "N", 0x2E6DA4, 0},
    {"picOpenDocument.png", false, "O", 0x5E6B2E, 0}, {"picSave.png", false, "S", 0x2E6DA4, 0},
    {"picPage.png", false, "Pg", 0x5E6B2E, 0},        {"picPrint.png", false, "Pr", 0x4A5A6A, 0},
    {"picBand.png", false, "B", 0x7B4FA0, 0},         {"picRelations.png", false, "R", 0x2F8F5B, 0},
    {"picStyles.png", false, "St", 0xC0622B, 0},      {"picDesign.png", false, "D", 0x9A2F3F, 0},
    {"picFilter.png", false, "F", 0x3F7F8F, 0},       {"picRun.png", false, "\u25B6", 0x2F8F5B, 0},
    {"picLandscape.png", false, "L", 0x4A5A6A, 0},    {"PicPortrait.png", false, "P", 0x4A5A6A, 0},
};

// Laid out directly in pixels for a single fixed size, so a change of the image size means moving
// each part by hand.
QImage logo()
{
    QImage img(400, 207, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 400, 207);
    g.setColorAt(0, QColor(0x1B2A3A));
    g.setColorAt(1, QColor(0x2E6DA4));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, 400, 207), 18, 18);
    // Three beams from a moving light, the program's subject.
    for (int i = 0; i < 3; ++i) {
        QPainterPath beam;
        // The apexes stand at 70, 88 and 106, and the feet cover 30 to 70, 88 to 128 and 146 to
        // 186, so the beams fan out to the right.
        const qreal x = 70 + i * 18;
        beam.moveTo(x, 40);
        beam.lineTo(x - 40 + i * 40, 190);
        beam.lineTo(x + i * 40, 190);
        beam.closeSubpath();
        // Green falls and blue rises from beam to beam, from (255, 200, 60) to (255, 140, 180);
        // the low alpha lets the backdrop show through.
        p.setBrush(QColor(255, 200 - i * 30, 60 + i * 60, 90));
        p.drawPath(beam);
    }
    p.setBrush(QColor(0xF0F0F0));
    p.drawEllipse(QRectF(72, 26, 30, 30));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(54);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(150, 50, 240, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvane"));
    // The painter keeps its own copy of the font, so the changes take effect only with the next
    // setFont.
    f.setBold(false);
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(QColor(0xC8D6E5));
    p.drawText(QRectF(152, 118, 240, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Moving light paperwork"));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is built, as that is when Qt loads its platform
    // plugin. With the offscreen one the tool runs without a display, and the application object
    // is still needed for drawing text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Creates the output folder as well when it is missing, so the saves below have a place to
    // write to.
    QDir().mkpath(out + "/icons");
    QStringList files;
    // Records each path relative to the output folder, the form resources.qrc needs because it
    // lies there too. Names must differ across all tables: a repeated one would overwrite the
    // earlier picture and be listed twice.
    auto save = [&](const QImage& img, const QString& rel) {
        img.save(out + "/" + rel);
        files << rel;
    };
    for (const Icon& icon : kIcons) {
        const QString name = QString::fromUtf8(icon.file);
        if (icon.imageSet) {
            // The @2x and @3x endings are Qt's naming for high-density versions of the plain file,
            // so the sides have to be exactly two and three times 32.
            save(tile(icon, 32), "icons/" + name + ".png");
            save(tile(icon, 64), "icons/" + name + "@2x.png");
            save(tile(icon, 96), "icons/" + name + "@3x.png");
        } else {
            save(tile(icon, 64), "icons/" + name);
        }
    }
    struct Status { const char* base; QColor c; bool camera; };
    for (const Status& s : {Status{"Red_Camera", QColor(0xD03A30), true}, Status{"Green_Camera", QColor(0x2BA84A), true},
                            Status{"Red_Dot", QColor(0xD03A30), false}, Status{"Green_Dot", QColor(0x2BA84A), false}}) {
        const QString b = QString::fromLatin1(s.base);
        // Status pictures have a base side of 16, so the set is 16, 32 and 48 pixels.
        save(dot(s.c, 16, s.camera), "icons/" + b + ".png");
        save(dot(s.c, 32, s.camera), "icons/" + b + "@2x.png");
        save(dot(s.c, 48, s.camera), "icons/" + b + "@3x.png");
    }
    for (const Drawn& d : kDrawn) {
        const QString name = QString::fromUtf8(d.file);
        if (d.imageSet) {
            save(drawn(d, 1), "icons/" + name + ".png");
            save(drawn(d, 2), "icons/" + name + "@2x.png");
            save(drawn(d, 3), "icons/" + name + "@3x.png");
        } else {
            save(drawn(d, d.pixelsPerUnit), "icons/" + name);
        }
    }
    save(gradient(), "icons/picGradient.png");
    for (const Icon& icon : kToolbar)
        save(tile(icon, 64), "icons/" + QString::fromUtf8(icon.file));
    // Lies beside the icons folder, so the folder scan below does not see it; it is listed because
    // save recorded it.
    save(logo(), "SplashLogo.png");

    // Pictures drawn elsewhere for the program (status-bar gauges and the
    // like) stay in the folder and in the resource list.
    for (const QString& f : QDir(out + "/icons").entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (!files.contains("icons/" + f))
            files << "icons/" + f;
    // Sorted once the drawn and the found pictures are together, so reordering a table leaves the
    // resource list unchanged.
    files.sort();

    QFile qrc(out + "/resources.qrc");
    // By now the pictures have been written, so a failure here leaves new images beside the old
    // list or none.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    // Declared after the file and so destroyed before it, which flushes the buffered text while
    // the file is still open.
    QTextStream ts(&qrc);
    // With the prefix "/" a picture is reached by its relative path, for example
    // :/icons/Icon_Lock.png.
    ts << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files)
        ts << "    <file>" << f.toHtmlEscaped() << "</file>\n";
    ts << "</qresource>\n</RCC>\n";
    return 0;
}
