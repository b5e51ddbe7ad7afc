/*
 * Keeps one process-wide dictionary of print styles, keyed by name, and fills it from the JSON
 * list in the "Styles" file or from the formatting of the items in a report's bands. Both routes
 * obtain the dictionary through EnsureStyles, which creates it on first need; until then dStyles
 * returns null. Records and gathered styles are added only under names still free, so the earlier
 * entry wins. The StyleFrom functions build a style and write its name into the item, but leave
 * storing it to their caller.
 */
#include "reports/kit/styles/PrintKitStyles.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace PAF_PrintKit {

namespace {

std::unique_ptr<StyleDictionary>& theStyles()
{
    static std::unique_ptr<StyleDictionary> styles;
    return styles;
}

// The kind lets a caller tell a file that could not be read (IO) from one whose content is
// unusable (Generic).
[[noreturn]] void failLoad(const QString& reason, OrvException::Kind kind = OrvException::Kind::Generic)
{
    throw OrvException(QStringLiteral("PAF_PrintKit.LoadStyles - ") + reason, 0, kind);
}

// Builds the name from the formatting alone, so items that look the same arrive at the same key
// and share one style. Bold Arial at size 10, left aligned, black and without fill becomes
// "Arial_10_Left_Bold_Black".
QString textStyleName(const PrintStyle& s)
{
    QString name = s.TextFont + QLatin1Char('_') + QString::number(s.TextSize) + QLatin1Char('_') + s.TextAlign;
    if (s.Bold)
        name += QStringLiteral("_Bold");
    if (s.Italic)
        name += QStringLiteral("_Italic");
    if (s.Underline)
        name += QStringLiteral("_Underline");
    if (s.TextColor.ToInteger() == 0)
        name += QStringLiteral("_Black");
    else
        name += QLatin1Char('_') + s.TextColor.ToHexText();
    if (!IsNoFillColor(s.FillColor))
        name += QLatin1Char('_') + s.FillColor.ToHexText();
    return name;
}

// The first "<prefix><n>", n from 1, that is not a key of the dictionary.
QString freeShapeName(const QString& prefix)
{
    const StyleDictionary& styles = EnsureStyles();
    // Gaps are reused: with numbers 1 and 3 taken, the answer is 2. The name is not reserved, so a
    // second call before the style is stored returns the same one.
    for (int n = 1;; ++n) {
        const QString name = prefix + QString::number(n);
        if (!styles.HasKey(name))
            return name;
    }
}

} // namespace

StyleDictionary* dStyles() { return theStyles().get(); }

// The reference holds only until DiscardStyles destroys the dictionary.
StyleDictionary& EnsureStyles()
{
    if (!theStyles())
        theStyles() = std::make_unique<StyleDictionary>();
    return *theStyles();
}

void DiscardStyles() { theStyles().reset(); }

void LoadStyles()
{
    StyleDictionary& styles = EnsureStyles();
    const FolderItem file = PreferencesModule::AppDataFolder().Child(QStringLiteral("Styles"));
    if (!file.Exists()) {
        auto fallback = std::make_shared<PrintStyle>();
        fallback->Name = QStringLiteral("DefaultStyle");
        fallback->TextFont = QStringLiteral("Arial");
        fallback->TextSize = 10;
        // Unlike the records of a file, this replaces a "DefaultStyle" already in the dictionary.
        styles.SetValue(fallback->Name, fallback);
        return;
    }

    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly))
        failLoad(in.errorString(), OrvException::Kind::IO);
    const QByteArray text = in.readAll();
    // readAll returns whatever it got before a failure, so without this check a partly read file
    // would reach the parser.
    if (in.error() != QFileDevice::NoError)
        failLoad(in.errorString(), OrvException::Kind::IO);
    // Empty or blank text counts as an empty object: nothing to load.
    if (text.trimmed().isEmpty())
        return;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        failLoad(parseError.errorString());
    // "{}" counts as no styles, while an object with members is refused.
    if (document.isObject()) {
        if (!document.object().isEmpty())
            failLoad(QStringLiteral("the styles are not a list"));
        return;
    }
    if (!document.isArray())
        failLoad(QStringLiteral("the styles are not a list"));

    const QJsonArray records = document.array();
    // Records are stored one by one, so when the third is not an object the first two stay in the
    // dictionary as the exception leaves. The message counts from 1.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!records.at(i).isObject())
            failLoad(QStringLiteral("style %1 is not an object").arg(i + 1));
        auto style = std::make_shared<PrintStyle>(records.at(i).toObject());
        // Neither a repeated name in the file nor one already loaded replaces the existing style.
        if (!styles.HasKey(style->Name))
            styles.SetValue(style->Name, style);
    }
}

void GatherItemStyles(const BandList* bands, bool reset)
{
    if (reset)
        DiscardStyles();
    // Taken after the reset, since a reference from before it would point to the destroyed
    // dictionary. Null bands still leave a dictionary in place.
    StyleDictionary& styles = EnsureStyles();
    if (!bands)
        return;
    for (const std::shared_ptr<PrintBand>& band : *bands) {
        if (!band || !band->Items())
            continue;
        for (const std::shared_ptr<PrintItem>& item : *band->Items()) {
            std::shared_ptr<PrintStyle> candidate;
            if (auto* text = dynamic_cast<PrintText*>(item.get())) {
                // An item whose style is already known keeps its name; the others get a new name
                // from the StyleFrom call.
                if (!styles.HasKey(text->DorizaStyle))
                    candidate = StyleFromText(*text);
            } else if (auto* rect = dynamic_cast<PrintRect*>(item.get())) {
                if (!styles.HasKey(rect->DorizaStyle))
                    candidate = StyleFromRect(*rect);
            } else if (auto* oval = dynamic_cast<PrintOval*>(item.get())) {
                if (!styles.HasKey(oval->DorizaStyle))
                    candidate = StyleFromOval(*oval);
            }
            // A text style can match one stored earlier; the copy is dropped and the item already
            // carries the shared name. Shapes must be stored before the next item is handled,
            // because freeShapeName looks only at the stored keys: two new rectangles thus get
            // numbers 1 and 2.
            if (candidate && !styles.HasKey(candidate->Name))
                styles.SetValue(candidate->Name, candidate);
        }
    }
}

std::shared_ptr<PrintStyle> StyleFromText(PrintText& item)
{
    auto style = std::make_shared<PrintStyle>();
    style->Type = QStringLiteral("Text");
    style->TextFont = item.TextFont;
    style->TextSize = item.TextSize;
    style->Bold = item.Bold;
    style->Italic = item.Italic;
    style->Underline = item.Underline;
    style->FillColor = item.FillColor;
    style->TextColor = item.ForeColor;
    style->TextAlign = AlignmentText(item.Alignment);
    // Comes after the other fields, because the name is put together from them.
    style->Name = textStyleName(*style);
    item.DorizaStyle = style->Name;
    return style;
}

std::shared_ptr<PrintStyle> StyleFromRect(PrintRect& item)
{
    auto style = std::make_shared<PrintStyle>();
    style->Type = QStringLiteral("Shape");
    style->FillColor = item.FillColor;
    style->LineColor = item.LineColor;
    style->LineWidth = item.LineWidth;
    style->CornerHeight = item.CornerHeight;
    style->CornerWidth = item.CornerWidth;
    // Numbered instead of derived from the look, so two identical rectangles get separate styles.
    style->Name = freeShapeName(QStringLiteral("ShapeStyle_Rect_"));
    item.DorizaStyle = style->Name;
    return style;
}

std::shared_ptr<PrintStyle> StyleFromOval(PrintOval& item)
{
    auto style = std::make_shared<PrintStyle>();
    style->Type = QStringLiteral("Shape");
    style->FillColor = item.FillColor;
    style->LineColor = item.LineColor;
    style->LineWidth = item.LineWidth;
    // Ovals count under their own prefix, independently of the rectangles.
    style->Name = freeShapeName(QStringLiteral("ShapeStyle_Oval_"));
    item.DorizaStyle = style->Name;
    return style;
}

// Returned without being stored. It differs from the fallback in LoadStyles, which is Arial at
// size 10.
std::shared_ptr<PrintStyle> NewDefaultStyle()
{
    auto style = std::make_shared<PrintStyle>();
    style->Name = QStringLiteral("DefaultStyle");
    style->Type = QStringLiteral("Text");
    style->TextFont = QStringLiteral("Verdana");
    style->TextSize = 11;
    return style;
}

// Each value gives exactly one string, so positions in the result match those in `values`.
QStringList VariantArrayToStrings(const QVariantList& values)
{
    QStringList out;
    out.reserve(values.size());
    for (const QVariant& v : values) {
        switch (v.typeId()) {
        case QMetaType::QString: out << v.toString(); break;
        case QMetaType::Bool: out << (v.toBool() ? QStringLiteral("True") : QStringLiteral("False")); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong: out << fw::Str(int64_t(v.toLongLong())); break;
        case QMetaType::Double:
        case QMetaType::Float: out << fw::Str(v.toDouble()); break;
        default:
            // The id of a custom type is no compile-time constant, so it cannot be a case label
            // and is compared here.
            if (v.metaType() == QMetaType::fromType<FwColor>())
                out << v.value<FwColor>().ToHexText();
            else
                out << v.toString();
        }
    }
    return out;
}

QString AlignmentText(int64_t alignment)
{
    switch (alignment) {
    case 2: return QStringLiteral("Center");
    case 3: return QStringLiteral("Right");
    case 4: return QStringLiteral("Justify");
    // Covers 0, 1 and every other value not listed.
    default: return QStringLiteral("Left");
    }
}

// White counts as no fill when the top byte is 0x00 or 0xFF; 0x80FFFFFF is still a fill. In
// textStyleName such a white adds no suffix.
bool IsNoFillColor(FwColor fill) { return fill.ToInteger() == 0x00FFFFFFu || fill.ToInteger() == 0xFFFFFFFFu; }

} // namespace PAF_PrintKit
