#include "reports/tbMainORV.h"

#include "reports/kit/strings/mStrings.h"

#include <QAction>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

struct Art {
    const char* glyph;
    QRgb colour;
};

// The pictures are drawn, not shipped: a rounded tile with a short glyph.
const QHash<QString, Art>& artwork()
{
    static const QHash<QString, Art> table{
        {QStringLiteral("picSave.png"), {"S", 0x2E6DA4}},      {QStringLiteral("picPage.png"), {"Pg", 0x5E6B2E}},
        {QStringLiteral("picPrint.png"), {"Pr", 0x4A5A6A}},    {QStringLiteral("picBand.png"), {"B", 0x7B4FA0}},
        {QStringLiteral("picRelations.png"), {"R", 0x2F8F5B}}, {QStringLiteral("picStyles.png"), {"St", 0xC0622B}},
        {QStringLiteral("picDesign.png"), {"D", 0x9A2F3F}},    {QStringLiteral("picFilter.png"), {"F", 0x3F7F8F}},
        {QStringLiteral("picRun.png"), {"\u25B6", 0x2F8F5B}},  {QStringLiteral("picLandscape.png"), {"L", 0x4A5A6A}},
        {QStringLiteral("PicPortrait.png"), {"P", 0x4A5A6A}},
    };
    return table;
}

QPixmap draw(const Art& art)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(art.colour));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(art.glyph));
    return pixmap;
}

} // namespace

QIcon tbMainORV::Picture(const QString& resourceName)
{
    static QHash<QString, QIcon> cache;
    const auto found = cache.constFind(resourceName);
    if (found != cache.constEnd())
        return *found;
    const auto art = artwork().constFind(resourceName);
    if (art == artwork().constEnd())
        return {};
    const QIcon icon(draw(*art));
    cache.insert(resourceName, icon);
    return icon;
}

tbMainORV::tbMainORV(QWidget* parent) : tbMain(parent, NoItems{})
{
    const auto item = [this](const char* name, Kind kind, const QString& caption, const char* picture) {
        const QString itemName = QString::fromLatin1(name);
        QAction* action = append(itemName, kind, caption);
        if (picture)
            action->setIcon(Picture(QString::fromLatin1(picture)));
        if (kind == Kind::PushButton || kind == Kind::DropDown)
            if (QWidget* button = widgetForAction(action))
                button->setObjectName(itemName);
        return action;
    };
    const QString untitled = QStringLiteral("Untitled");
    SaveReport = item("SaveReport", Kind::PushButton, mStrings::Save_Report(), "picSave.png");
    ToolItem2 = item("ToolItem2", Kind::Separator, untitled, nullptr);
    PageSetup = item("PageSetup", Kind::DropDown, mStrings::Page_Setup(), "picPage.png");
    Print = item("Print", Kind::PushButton, mStrings::Print(), "picPrint.png");
    ToolItem3 = item("ToolItem3", Kind::Separator, untitled, nullptr);
    Bands = item("Bands", Kind::PushButton, mStrings::Bands(), "picBand.png");
    Relations = item("Relations", Kind::PushButton, mStrings::Relations(), "picRelations.png");
    Styles = item("Styles", Kind::PushButton, mStrings::Styles(), "picStyles.png");
    ToolItem4 = item("ToolItem4", Kind::Separator, untitled, nullptr);
    FlexSpaceDesign = item("FlexSpaceDesign", Kind::FlexibleSpace, QString(), nullptr);
    Design = item("Design", Kind::PushButton, mStrings::Design(), "picDesign.png");
    // A fixed text in every language.
    FilterData = item("FilterData", Kind::PushButton, QStringLiteral("Filter Data"), "picFilter.png");
    Run = item("Run", Kind::PushButton, mStrings::Run(), "picRun.png");
}
