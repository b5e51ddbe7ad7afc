/*
 * Works out which kind of grandMA2 export a file holds and puts a batch of files into import
 * order. DeterminMA2FileType decodes the file and hands the text to scanTypes; after a syntax
 * error it logs the failure and scans once more with control characters stripped. Type, sequence
 * label and show file travel together in one Found, so they reach the caller only from a scan that
 * read the whole text.
 */
#include "imports/ma2/MA2ExportFiles.h"

#include "common/text/modTextParsing.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma2/modMA2.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <optional>

namespace modMA2 {

namespace {

const QString kSeparator = QStringLiteral("----------------------------------");

// Result of one scan. After a failure only error, token and node are filled.
struct Found {
    bool ok = false; // the whole text read without a syntax error
    QString type;
    QString label;
    QString error, token, node;
    std::optional<QString> showFile; // from the last "Info" before the type, not naming "orv"
};

// Reads the whole text as one document, as the import thread later reads it,
// and types it by the root's children in order, up to the first export element.
// No tree is built: only the root's children are looked at.
Found scanTypes(const QString& text)
{
    // A patch export holds its layers in a "Layers" element or, as the console
    // itself writes them, as "Layer" elements straight under the root.
    static const std::pair<const char*, const char*> kTypes[]
        = {{"Layers", "Patch"}, {"Layer", "Patch"}, {"Sequ", "Sequence"}, {"Preset", "Preset"},    {"FixtureType", "FixtureType"},
           {"Group", "Group"},  {"Form", "Form"},   {"Effect", "Effect"}, {"Timecode", "Timecode"}};
    Found found;
    QXmlStreamReader reader(text);
    XmlDoc::PrepareReader(reader);
    QString lastNode;
    // Raising the error on the reader makes hasError true, so the failure branch below reports
    // this message like any syntax error.
    auto refuseEntity
        = [&reader] { reader.raiseError(QStringLiteral("Unresolved entity reference: ") + reader.name().toString()); };
    bool ok = XmlDoc::ToDocumentElement(reader);
    if (ok) {
        lastNode = reader.qualifiedName().toString();
        // Counts the open elements; the root is already open here, so its end tag brings the count
        // to 0 and ends the loop.
        int depth = 1;
        bool typed = false;
        // Goes on after the type is found, because a syntax error further down must still fail the
        // file.
        while (ok && depth > 0 && !reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                continue;
            }
            if (token == QXmlStreamReader::EntityReference) {
                refuseEntity();
                ok = false;
                break;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QString name = reader.qualifiedName().toString();
            lastNode = name;
            // Tests the depth before raising it: a child of the root sees 1 and leaves 2, while an
            // element inside that child sees 2 and is skipped. The increment must happen for every
            // start tag, or the end tags would no longer balance.
            if (depth++ != 1 || typed)
                continue;
            // Element names match in any letter case, but the attribute name must be exactly
            // "showfile".
            if (name.compare(QLatin1String("Info"), Qt::CaseInsensitive) == 0) {
                const QString showFile = reader.attributes().value(QLatin1String("showfile")).toString();
                if (!showFile.contains(QLatin1String("orv"), Qt::CaseInsensitive))
                    found.showFile = showFile;
                continue;
            }
            for (const auto& [element, type] : kTypes) {
                if (name.compare(QLatin1String(element), Qt::CaseInsensitive) != 0)
                    continue;
                found.type = QLatin1String(type);
                // The label has to be taken while the reader still stands on this start tag; the
                // next readNext moves past it.
                if (found.type == QLatin1String("Sequence"))
                    found.label = MA2_GetSequenceLabel(XmlDoc::StartTag(reader).get());
                typed = true;
                break;
            }
        }
        // The loop also stops when the reader ends early, for example on a truncated text, and
        // then the depth is still above 0.
        ok = ok && depth == 0;
        // After the document element only comments, processing instructions and blanks may follow.
        while (ok && !reader.atEnd())
            reader.readNext();
        ok = ok && !reader.hasError();
    }
    // Drops whatever was gathered before the error, so a type seen early in a broken file is not
    // returned.
    if (!ok) {
        found = Found{};
        found.error = reader.hasError() ? reader.errorString() : QStringLiteral("No document element");
        found.token = reader.tokenString();
        found.node = lastNode;
        return found;
    }
    found.ok = true;
    return found;
}

} // namespace

// Answers the type name, or an empty text when the file cannot be read or parsed or holds no known
// element. A missing file and a readable one without a known element are not logged.
QString DeterminMA2FileType(const QString& path, QString& sequenceLabel, const LogLine& log,
                            const std::function<void(const QString&)>& writeShowFile)
{
    // Cleared first, so each early return leaves the caller without a label from a previous file.
    sequenceLabel.clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        log(kSeparator, false);
        log(QStringLiteral("ERROR - File: ") + name, true);
        log(QStringLiteral("Exception Occured during file type determination. File not Processed"), true);
        log(QStringLiteral("RunTime Exception: ") + file.errorString(), true);
        return {};
    }
    const QString text = XmlDoc::DecodeBytes(file.readAll());
    file.close();
    if (text.isEmpty()) {
        log(kSeparator, false);
        log(QStringLiteral("ERROR - File: ") + name, true);
        log(QStringLiteral("File type determination - File contains no data."), true);
        return {};
    }
    auto logXmlFailure = [&](const Found& f, const QString& what) {
        log(kSeparator, false);
        log(QStringLiteral("ERROR - File: ") + name, true);
        log(what, true);
        log(QStringLiteral("XML Exception: ") + f.error, true);
        log(QStringLiteral("XML Token: ") + f.token, true);
        log(QStringLiteral("XML Node: ") + f.node, true);
    };
    Found found = scanTypes(text);
    // The first failure is logged even when the retry succeeds, so an error block in the log does
    // not by itself mean the file was rejected.
    if (!found.ok) {
        logXmlFailure(found, QStringLiteral("Exception Occured during file type determination. Striping invalid "
                                            "characters and retrying."));
        found = scanTypes(StripControlCharacters(text));
        if (!found.ok) {
            logXmlFailure(found, QStringLiteral("Exception Occured during file type determination. File not Processed"));
            return {};
        }
    }
    // Only a file that was read through records its show file.
    if (found.showFile && writeShowFile)
        writeShowFile(*found.showFile);
    // Empty for types other than "Sequence", as the scan sets a label for that type alone.
    sequenceLabel = found.label;
    return found.type;
}

// Moves patch and fixture type files ahead of the rest, judged by file name alone, not by folder
// or content. Each is put at the very front, so these come out in reverse order while the others
// keep theirs: cues.xml, patch_a.xml, fixture_type_b.xml becomes fixture_type_b.xml, patch_a.xml,
// cues.xml. Empty paths are dropped.
QStringList MA2ImportOrder(const QStringList& files)
{
    QStringList order;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        const QString name = QFileInfo(file).fileName();
        if (name.contains(QLatin1String("patch"), Qt::CaseInsensitive)
            || name.contains(QLatin1String("fixture_type"), Qt::CaseInsensitive))
            order.prepend(file);
        else
            order.append(file);
    }
    return order;
}

// Asks about CueList only; CueData is not consulted.
bool SequenceIsInShow(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID)
{
    return ConsoleDataOps::HasImportedSequence(db, QStringLiteral("CueList"), sequenceID);
}

} // namespace modMA2
