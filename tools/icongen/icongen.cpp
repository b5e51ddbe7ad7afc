// Draws the program's own ribbon icons, status pictures and logo.
// Run by hand (tools/icongen/make.sh) when the artwork changes; the PNGs are committed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

struct Icon {
    const char* file;  // base name (image set) or full file name (single picture)
    bool imageSet;
    const char* glyph; // short text drawn on the tile
    QRgb colour;       // tile colour
    char badge;        // '+', '-', or 0
};

const QRgb kRig = 0x2E6DA4, kLoads = 0x7B4FA0, kPreset = 0x2F8F5B, kCue = 0xC0622B, kData = 0x4A5A6A,
           kReport = 0x9A2F3F, kMount = 0x5E6B2E, kDraw = 0x5A6470;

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

QImage tile(const Icon& icon, int side)
{
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    f.setPixelSize(int(side * (len <= 1 ? 0.55 : len == 2 ? 0.42 : 0.32)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(icon.glyph));
    if (icon.badge) {
        const qreal d = side * 0.36;
        const QRectF b(side - d - m * 0.5, side - d - m * 0.5, d, d);
        p.setBrush(icon.badge == '+' ? QColor(0x2BA84A) : QColor(0xD03A30));
        p.setPen(QPen(Qt::white, side * 0.04));
        p.drawEllipse(b);
        p.setPen(QPen(Qt::white, side * 0.06, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = b.center();
        const qreal a = d * 0.24;
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        if (icon.badge == '+')
            p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    }
    return img;
}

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
        p.drawRect(QRectF(side * 0.35, side * 0.18, side * 0.3, side * 0.14));
        p.setBrush(Qt::white);
        p.drawEllipse(body.center(), side * 0.16, side * 0.16);
    } else {
        p.drawEllipse(QRectF(side * 0.15, side * 0.15, side * 0.7, side * 0.7));
    }
    return img;
}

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
        const qreal x = 70 + i * 18;
        beam.moveTo(x, 40);
        beam.lineTo(x - 40 + i * 40, 190);
        beam.lineTo(x + i * 40, 190);
        beam.closeSubpath();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out + "/icons");
    QStringList files;
    auto save = [&](const QImage& img, const QString& rel) {
        img.save(out + "/" + rel);
        files << rel;
    };
    for (const Icon& icon : kIcons) {
        const QString name = QString::fromUtf8(icon.file);
        if (icon.imageSet) {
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
        save(dot(s.c, 16, s.camera), "icons/" + b + ".png");
        save(dot(s.c, 32, s.camera), "icons/" + b + "@2x.png");
        save(dot(s.c, 48, s.camera), "icons/" + b + "@3x.png");
    }
    save(logo(), "SplashLogo.png");

    // Pictures drawn elsewhere for the program (status-bar gauges and the
    // like) stay in the folder and in the resource list.
    for (const QString& f : QDir(out + "/icons").entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (!files.contains("icons/" + f))
            files << "icons/" + f;
    files.sort();

    QFile qrc(out + "/resources.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream ts(&qrc);
    ts << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files)
        ts << "    <file>" << f.toHtmlEscaped() << "</file>\n";
    ts << "</qresource>\n</RCC>\n";
    return 0;
}
