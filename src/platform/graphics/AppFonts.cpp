#include "platform/graphics/AppFonts.h"

#include "platform/runtime/DebugLog.h"

#include <QApplication>
#include <QFontDatabase>

namespace AppFonts {

QString SystemFamily() { return QStringLiteral("Liberation Sans"); }

QFont SystemFont()
{
    QFont f(SystemFamily());
    f.setPointSize(kSystemPointSize);
    return f;
}

const std::vector<std::pair<QString, QString>>& Substitutions()
{
    // Liberation fonts share the advance widths of the fonts they stand for,
    // so text laid out for those names keeps its length here.
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("System"), SystemFamily()},
        {QStringLiteral("Arial"), SystemFamily()},
        {QStringLiteral("Helvetica"), SystemFamily()},
        {QStringLiteral("Times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Monaco"), QStringLiteral("DejaVu Sans Mono")},
        // The PDF output's fallback for fonts it cannot find: wide coverage.
        {QStringLiteral("Arial Unicode MS"), QStringLiteral("DejaVu Sans")},
    };
    return table;
}

bool Install()
{
    for (const auto& [requested, used] : Substitutions())
        QFont::insertSubstitution(requested, used);
    QApplication::setFont(SystemFont());
    const bool installed = QFontDatabase::hasFamily(SystemFamily());
    if (!installed)
        DebugLog::write(QStringLiteral("AppFonts - %1 is not installed (package fonts-liberation2); captions may not fit")
                            .arg(SystemFamily()));
    return installed;
}

} // namespace AppFonts
