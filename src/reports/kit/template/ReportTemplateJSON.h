#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The pieces of a report template's JSON document that the designer and the
// report engine both read: the layout version, the page size and margins, and
// the template text itself; plus the Base64 form that the writer stores opaque
// platform data in.
// Plain functions without state; any thread.
namespace ReportTemplateJSON {

// The version the designer writes into "DorizaVersion".
inline constexpr char kDorizaVersion[] = "2.0.9";
// The version the writer gives the data-source part ("FileVersion").
inline constexpr int kFileVersion = 2;

// "DorizaVersion" as a number: a JSON number as it is, a text by the decimal
// number it begins with ("2.0.9" reads 2.0), 0 for a missing key or a text
// that does not begin with a number.
double DorizaVersion(const QJsonValue& value);

// "PageLayout": page size and margins in points.
struct PageLayout {
    double PageWidth = 0;
    double PageHeight = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;
};
// What each side takes of the older combined keys. The designer gives each
// side half of them and the report engine the whole, and templates stored
// with those keys rely on both readings, so each reader keeps its own.
enum class CombinedMargins { Halved, Whole };
// Reads the six keys (0 for a missing one). When all four margins are 0 the
// older combined keys are read instead: "PageLeftRightMargin" for the left and
// right margins and "PageTopBottomMargin" for the top and bottom, each side
// taking its share as `combined` says.
PageLayout ReadPageLayout(const QJsonObject& layout, CombinedMargins combined);

// The template text as a JSON object. Empty text or white space only reads as
// an empty object; text that is not JSON gives none, and so does JSON whose
// top level is no object (an array, a number, a text).
std::optional<QJsonObject> ParseTemplate(const QString& text);

// Standard Base64 with a line feed after every 76 characters.
QString Base64Lines(const QByteArray& bytes);
// Decodes Base64, ignoring line breaks and other white space.
QByteArray DecodeBase64Lines(const QString& text);

} // namespace ReportTemplateJSON
