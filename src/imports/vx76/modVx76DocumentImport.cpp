#include "imports/vx76/modVx76DocumentImport.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/ReplacedKinds.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/Vx76ReplacedKinds.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/files/XmlDoc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <optional>
#include <utility>
#include <vector>

namespace modVx76DocumentImport {

namespace {

const QString kSeparator = QString(34, QLatin1Char('-'));
const QString kRestNotImported
    = QStringLiteral("The rest of the file is not imported, the rows it replaces could not be deleted.");

void setLine(const Vx76ImportContext& ctx, int line, const QString& text)
{
    if (!ctx.progress)
        return;
    if (line == 1)
        ctx.progress->SetLine1(text);
    else if (line == 2)
        ctx.progress->SetLine2(text);
    else
        ctx.progress->SetLine3(text);
}

void setProgress(const Vx76ImportContext& ctx, int64_t maximum, int64_t value)
{
    if (!ctx.progress)
        return;
    if (maximum >= 0)
        ctx.progress->SetProgressMaximum(maximum);
    if (value >= 0)
        ctx.progress->SetProgressValue(value);
}

void logError(const Vx76ImportContext& ctx, const QString& text) { ctx.LogText(QStringLiteral("ERROR: ") + text); }

// What the run's refused commits kept goes in before the run reports its end;
// refused once more, none of it is stored, and the log says so. The lists
// whose refused commit a later one stored are named after their save error
// lines, which would otherwise stand for rows the show holds. Then how the
// run ended: the rows the show refused and the kinds it keeps with their old
// rows are told (the window's box says the same).
void endKeptRows(Vx76ImportContext& ctx, Vx76ReplacedKinds& kinds)
{
    const QString lost = ctx.EndKeptRows();
    kinds.KeptRowsEnded(lost.isEmpty());
    if (!lost.isEmpty())
        logError(ctx, lost);
    if (const QString storedLater = kinds.StoredLaterText(); !storedLater.isEmpty())
        ctx.LogText(storedLater);
    ctx.NoteKinds(kinds);
    if (ctx.tookNone && kinds.Brought() > 0)
        ctx.LogText(ConsoleDataOps::NothingStoredText());
    for (const QString& line : ctx.RunEndLines())
        logError(ctx, line);
}

// A select that fails writes its line to the debug log and counts as no rows.
bool hasRows(SQLiteDatabase& db, const QString& sql, const QVariantList& values)
{
    const auto statement = db.Prepare(sql);
    const auto rs = statement ? statement->SQLSelect(values) : nullptr;
    if (!rs) {
        ShowDBQuery::LogSelectError(db, sql);
        return false;
    }
    return rs->RecordCount() > 0;
}

// What a list importer removes before its entries and says about it.
struct ListKind {
    const char* table;
    const char* presetType; // only rows of this PresetType; null: every row
    // Merge mode's kind of the rows, whose removal waits for the first of them.
    QString (*kind)();
    // Whether Replace mode's removal empties the rows of the kind.
    bool replaced;
    const char* conflictLine;
    const char* deleteError;
    const char* saveError;
    // How the line of rows a later commit stored names a list of the kind.
    const char* step;
};

const ListKind kPatchList{"Patch",
                          nullptr,
                          Vx76Kind::Patch,
                          true,
                          "Import Patch conflict - Deleting Patch Data",
                          "Patch Import Error - Deleting conflicted Patch layer. Error : ",
                          "Patch Import Error - Saving Patch. Error : ",
                          "Patch"};
const ListKind kPresetList{"PresetData",
                           "Preset",
                           Vx76Kind::Presets,
                           true,
                           "Import Preset conflict - Deleting Preset Data",
                           "Preset Import Error - Deleting conflicted Preset Data. Error : ",
                           "Presets Import Error - Saving Presets. Error : ",
                           "Presets"};
const ListKind kColorList{"PresetData",
                          "Color",
                          Vx76Kind::ColourPalettes,
                          true,
                          "Import Color conflict - Deleting Color Data",
                          "Color Import Error - Deleting conflicted Color Data. Error : ",
                          "Color Import Error - Saving Colors. Error : ",
                          "Colors"};
const ListKind kBeamList{"PresetData",
                         "Beam",
                         Vx76Kind::BeamPalettes,
                         true,
                         "Import Beam conflict - Deleting Beam Data",
                         "Beam Import Error - Deleting conflicted Beam Data. Error : ",
                         "Beam Import Error - Saving Beams. Error : ",
                         "Beams"};
const ListKind kGroupList{"Groups",
                          nullptr,
                          Vx76Kind::Groups,
                          false,
                          "Import Group conflict - Deleting Group Data",
                          "Group Import Error - Deleting conflicted Group Data. Error : ",
                          "Group Import Error - Saving Groups. Error : ",
                          "Groups"};
const ListKind kStackList{"CueData",
                          nullptr,
                          Vx76Kind::CueRows,
                          true,
                          "Import Stack conflict - Deleting Stack Data",
                          "Stack Import Error - Deleting conflicted Stack Data. Error : ",
                          "Stack Import Error - Saving Stack. Error : ",
                          "Stack"};

// A removal the show refused ends the walk: the rest of the file would stand
// beside the rows it was to replace.
struct ReplaceRefused {};

// The rows of the kind the show held before the run go in one statement,
// whatever the section holds; a later section of the kind adds to the first.
// In a run, the removal is tried here and then waits for the first of the
// file's rows of its kind that the show takes; on its own (a list importer
// called alone) it is committed here. A removal the show refuses is taken
// back, logged with its reason, and ends the walk (ReplaceRefused); rows kept
// from earlier refused commits keep waiting. In Replace mode the tables its
// removal empties count as empty here: their old rows wait for that removal.
void removeConflicting(Vx76ImportContext& ctx, const ListKind& kind)
{
    const QString kindKey = QLatin1String(kind.table) + QLatin1Char('/') + QLatin1String(kind.presetType);
    if (ctx.clearedKinds.contains(kindKey))
        return;
    ctx.clearedKinds << kindKey;
    if (ctx.replaced && ctx.replaceData && kind.replaced)
        return;
    SQLiteDatabase& db = *ctx.doc.db;
    const QString table = QLatin1Char('"') + QLatin1String(kind.table) + QLatin1Char('"');
    QVariantList values;
    QString where;
    if (kind.presetType) {
        where = QStringLiteral(" WHERE PresetType = ?");
        values << QString::fromLatin1(kind.presetType);
    }
    if (!hasRows(db, QStringLiteral("SELECT 1 FROM ") + table + where + QStringLiteral(" LIMIT 1"), values))
        return;
    const QString remove = QStringLiteral("DELETE FROM ") + table + where;
    const auto removal = [&db, remove, values](QString& reason) {
        const auto statement = db.Prepare(remove);
        if (statement && statement->SQLExecute(values))
            return true;
        reason = db.ErrorMessage();
        return false;
    };
    QString error;
    QStringList lines;
    bool removed = false;
    if (ctx.replaced) {
        // The conflict line names the removal: it stands where the removal
        // goes in, with the first of the file's rows of its kind the show
        // takes, and not at all when the show keeps the old rows.
        const QString conflictLine = QString::fromLatin1(kind.conflictLine);
        removed = ctx.replaced->Defer(
            kind.kind(),
            [removal, conflictLine](QStringList& done, QString& reason) {
                done << conflictLine;
                return removal(reason);
            },
            error, lines);
    } else {
        ctx.LogText(QString::fromLatin1(kind.conflictLine));
        removed = ConsoleDataOps::RemoveReplacedRows(ctx.doc, removal, error, ctx.RowsOfAStep(), QString::fromLatin1(kind.table));
    }
    if (removed)
        return;
    for (const QString& line : std::as_const(lines))
        ctx.LogText(line);
    ctx.LogText(QString::fromLatin1(kind.deleteError) + error);
    throw ReplaceRefused();
}

// Replace mode's snapshot of the presets and removal of the console data,
// given before the walk: each kind's removal is tried here and then waits
// for the first of the file's rows of its kind that the show takes (the
// snapshot with the presets', so it copies the presets the show held). Its
// lines ("Deleted all ...") are logged once it stood. False when the show
// refused any of it (told): the file is kept out and the show is as it was.
bool replaceConsoleData(Vx76ImportContext& ctx)
{
    using Step = bool (*)(DocContext&, QStringList&, QStringList&);
    const auto removal = [&ctx](Step step, bool snapshot) {
        return [&ctx, step, snapshot](QStringList& lines, QString& reason) {
            if (snapshot && ctx.doc.buildPresetLastImport)
                ctx.doc.buildPresetLastImport(ctx.doc.db);
            QStringList done, errors;
            if (step(ctx.doc, done, errors)) {
                lines += done;
                return true;
            }
            lines += errors;
            reason = errors.value(0);
            return false;
        };
    };
    const std::pair<QString, ReplacedKinds::Removal> kinds[]
        = {{Vx76Kind::CueRows(), removal(&ConsoleDataOps::DeleteAllConsoleCueDataInStep, false)},
           {Vx76Kind::PresetsAndPalettes(), removal(&ConsoleDataOps::DeleteAllConsolePresetDataInStep, true)},
           {Vx76Kind::Patch(), removal(&ConsoleDataOps::DeleteAllConsolePatchDataInStep, false)}};
    for (const auto& [kind, remove] : kinds) {
        QString error;
        QStringList lines;
        if (ctx.replaced->Defer(kind, remove, error, lines))
            continue;
        for (const QString& line : std::as_const(lines))
            ctx.doc.log->LogText(line, true);
        ctx.keptOutReason = error;
        return false;
    }
    return true;
}

// One transaction around a list's (or a stack's) entries, committed when they
// are written; one the show refuses is logged with the kind's save error and
// the run goes on. A refused commit keeps the rows on the connection: they go
// in with the run's next commit, and what is still kept when the run ends is
// committed then (endKeptRows), which names them by `step`. An exception from
// the body rolls the open list back and passes on; what earlier lists
// committed or kept stays.
template <class Fn>
void inTransaction(Vx76ImportContext& ctx, const ListKind& kind, const QString& step, Fn&& body)
{
    SQLiteTransaction tx(ctx.doc.db, SQLiteTransaction::RefusedCommit::Keep);
    QString failure = tx.Began() ? QString() : ctx.doc.db->ErrorMessage();
    ctx.refusedRow.clear();
    const int64_t takenBefore = ctx.replaced ? ctx.replaced->Taken() : 0;
    const int64_t heldBefore = ctx.replaced ? ctx.replaced->Held() : 0;
    body();
    // The file's rows the level holds, counted among those the show refused
    // when its commit is lost (now, or when it is refused again at the end).
    const int64_t rows = ctx.replaced ? ctx.replaced->Held() - heldBefore : 0;
    if (failure.isEmpty() && ctx.replaced && ctx.replaced->Taken() == takenBefore && tx.Changed()) {
        // The level holds only what the show's refused rows took back (the
        // removals tried with them): committed, it would mark the show with
        // the file's console while holding nothing of the file.
        tx.Rollback();
    } else if (failure.isEmpty()) {
        KeptImportRows::Landed landed = KeptImportRows::Landed::Stored;
        bool toTheFile = true;
        if (ctx.cueRows) {
            const bool held = ctx.cueRows->Holding();
            landed = ctx.cueRows->Commit(tx, step, rows);
            toTheFile = !held || !ctx.cueRows->Holding();
        } else {
            landed = ctx.rows.Commit(tx, *ctx.doc.db, step, rows);
        }
        if (toTheFile && ctx.replaced)
            ctx.replaced->Committed(landed);
        if (landed != KeptImportRows::Landed::Stored)
            failure = ctx.rows.Refusal();
    }
    // The check after the commit also reports a row the show refused inside
    // it, which tells no line of its own in the import log.
    if (failure.isEmpty())
        failure = std::exchange(ctx.refusedRow, QString());
    if (!failure.isEmpty())
        ctx.LogText(QString::fromLatin1(kind.saveError) + failure);
}

// The end of the run's cue rows: the unit that held them is committed, or,
// when the show took no cue row of the file with its cue data (or no row of
// the file at all), taken back whole with the removals it held; the file's
// rows before its stacks stay as their lists committed them.
void endCueRows(Vx76ImportContext& ctx)
{
    CueRowsUnit* unit = std::exchange(ctx.cueRows, nullptr);
    if (!unit)
        return;
    Vx76ReplacedKinds& kinds = *ctx.replaced;
    switch (kinds.EndCueRows(*unit)) {
    case CueRowsUnit::Ended::Earlier: return;
    case CueRowsUnit::Ended::TakenBack:
        // The cue rows it held are rows of the file the show does not hold,
        // counted beside their cue data it refused. The line says that the
        // rows they replace are kept only where there are such rows.
        ctx.rows.RowsRefused(kinds.HeldInCueRows(), kinds.Refusal());
        kinds.TakenBack();
        if (!kinds.TookNone())
            logError(ctx, CueRowsUnit::TakenBackText(kinds.KeepsOldRows(Vx76Kind::CueRows())));
        return;
    case CueRowsUnit::Ended::Committed: break;
    }
    // The unit holds the stacks' rows: a commit of it the show refuses is a
    // stack's, told as the stack list tells its own.
    kinds.Committed(unit->Landed());
    if (unit->Landed() != KeptImportRows::Landed::Stored)
        ctx.LogText(QString::fromLatin1(kStackList.saveError) + ctx.rows.Refusal());
}

void importEntries(Vx76ImportContext& ctx, const XmlNode* section, const ListKind& kind, const char* entryName,
                   void (*importEntry)(Vx76ImportContext&, const XmlNode*))
{
    removeConflicting(ctx, kind);
    if (!section)
        return;
    const int n = section->ChildCount();
    setProgress(ctx, n, 0);
    const QString name = QString::fromLatin1(entryName);
    inTransaction(ctx, kind, QString::fromLatin1(kind.step), [&] {
        for (int i = 0; i < n; ++i) {
            ctx.Checkpoint();
            const XmlNode* child = section->Child(i);
            if (child->IsElement() && child->NameIs(name))
                importEntry(ctx, child);
            setProgress(ctx, -1, i);
        }
    });
}

// The bytes of a file with the control characters 1 to 8, 11, 12 and 14 to 31
// left out, read piece by piece: the retry of a refused file reads through it,
// so the file is never held whole.
class ControlByteFilter : public QIODevice {
public:
    explicit ControlByteFilter(QIODevice& source) : mSource(source) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + mSource.bytesAvailable(); }
    bool atEnd() const override { return QIODevice::bytesAvailable() == 0 && mSource.atEnd(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        while (true) {
            const qint64 n = mSource.read(data, maxSize);
            if (n <= 0)
                return n;
            qint64 kept = 0;
            for (qint64 i = 0; i < n; ++i) {
                const auto u = static_cast<unsigned char>(data[i]);
                if (!((u >= 1 && u <= 8) || u == 11 || u == 12 || (u >= 14 && u <= 31)))
                    data[kept++] = data[i];
            }
            if (kept > 0)
                return kept;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& mSource;
};

// Where each pass reads the file from: the file itself, or, once a first read
// was refused, the same bytes without control characters. Each pass opens its
// own, so no pass ever holds the file (or its decoded text) whole.
class DocumentSource {
public:
    DocumentSource(const QString& path, bool stripped) : mFile(path)
    {
        if (!mFile.open(QIODevice::ReadOnly))
            return;
        if (stripped)
            mFilter = std::make_unique<ControlByteFilter>(mFile);
        mOpen = true;
    }
    bool IsOpen() const { return mOpen; }
    // Puts the reader at the start of the file.
    void Attach(QXmlStreamReader& reader)
    {
        reader.clear();
        reader.setDevice(mFilter ? static_cast<QIODevice*>(mFilter.get()) : &mFile);
        XmlDoc::PrepareReader(reader);
    }
    bool ReadFailed() const { return !mOpen || mFile.error() != QFileDevice::NoError; }

private:
    QFile mFile;
    std::unique_ptr<ControlByteFilter> mFilter;
    bool mOpen = false;
};

enum class FileContent { Unreadable, Empty, Text };

// Whether the file holds any byte at all, read up to its first one.
FileContent fileContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileContent::Unreadable;
    char byte = 0;
    const qint64 n = file.read(&byte, 1);
    if (n < 0 || file.error() != QFileDevice::NoError)
        return FileContent::Unreadable;
    return n == 0 ? FileContent::Empty : FileContent::Text;
}

// Child nodes as a document tree keeps them: elements, comments, and each run
// of text that is not only white space (instructions drop out).
class NodeCounter {
public:
    void Text(const QXmlStreamReader& reader)
    {
        if (!reader.isWhitespace())
            mPendingText = true;
    }
    // At an element's start or end: a pending text run counts as one node.
    bool Flush() { return std::exchange(mPendingText, false); }

private:
    bool mPendingText = false;
};

// What one pass over the whole file learns before the show is touched: that
// it is well-formed with a root, the root's attributes, its child nodes (a
// text node named "#text") and the show-file information.
struct Listing {
    QString rootName;
    QString version, build, format, controlType;
    QStringList children;
    std::vector<std::pair<QString, QString>> showfileInfo; // exported, name
};

bool isName(QStringView name, const char* wanted) { return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; }

enum class ListResult { Ok, Refused, ReadFailed };

ListResult list(DocumentSource& source, Listing& out)
{
    QXmlStreamReader reader;
    source.Attach(reader);
    // A parse that ends because the file could not be read is no refusal of its text.
    auto failed = [&] { return source.ReadFailed() ? ListResult::ReadFailed : ListResult::Refused; };
    if (!XmlDoc::ToDocumentElement(reader))
        return failed();
    out.rootName = reader.name().toString();
    const QXmlStreamAttributes root = reader.attributes();
    out.version = root.value(QLatin1String("version")).toString();
    out.build = root.value(QLatin1String("build")).toString();
    out.format = root.value(QLatin1String("format")).toString();
    out.controlType = root.value(QLatin1String("control_type")).toString();
    // One entry per open element, the root first.
    struct Open {
        QString name;
        NodeCounter text;
    };
    std::vector<Open> open(1);
    open[0].name = out.rootName;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::Characters) {
            open.back().text.Text(reader);
        } else if (token == QXmlStreamReader::Comment) {
            // Below the root a comment is a child node of its own, ending the text before it.
            if (open.size() > 1)
                open.back().text.Flush();
        } else if (token == QXmlStreamReader::EntityReference) {
            reader.raiseError(QStringLiteral("Unresolved entity reference"));
        } else if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) {
            if (open.back().text.Flush() && open.size() == 1)
                out.children << QStringLiteral("#text");
            if (token == QXmlStreamReader::EndElement) {
                open.pop_back();
                if (open.empty())
                    break;
                continue;
            }
            // Only the root's children are ever asked for by name: the millions
            // of elements below them make no text.
            const QString name = open.size() == 1 ? reader.name().toString() : QString();
            if (open.size() == 1) {
                out.children << name;
                if (isName(name, "showfile_info"))
                    out.showfileInfo.emplace_back(reader.attributes().value(QLatin1String("exported")).toString(),
                                                  reader.attributes().value(QLatin1String("name")).toString());
            }
            open.push_back(Open{name, {}});
        }
    }
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    return reader.hasError() || source.ReadFailed() ? failed() : ListResult::Ok;
}

// Whether the file is well-formed with a "vx76" root, or false with the refusal
// logged; `stripped` tells the later passes to read without control characters.
bool loadDocument(Vx76ImportContext& ctx, const QString& path, Listing& listing, bool& stripped)
{
    const QString unreadable = QStringLiteral("Unable to read the xml file.");
    auto readFailed = [&] {
        modAppGlobals::WriteDebugLog(QStringLiteral("An Exception occured reading the xml file."));
        logError(ctx, unreadable);
        return false;
    };
    switch (fileContent(path)) {
    case FileContent::Unreadable: return readFailed();
    case FileContent::Empty: return false;
    case FileContent::Text: break;
    }
    stripped = false;
    ListResult result = ListResult::Refused;
    {
        DocumentSource source(path, false);
        result = source.IsOpen() ? list(source, listing) : ListResult::ReadFailed;
    }
    if (result == ListResult::Refused) {
        stripped = true;
        listing = Listing();
        DocumentSource source(path, true);
        result = source.IsOpen() ? list(source, listing) : ListResult::ReadFailed;
    }
    if (result == ListResult::ReadFailed)
        return readFailed();
    if (result != ListResult::Ok) {
        ctx.LogText(QStringLiteral("XML file is not a Vx76 file."));
        return false;
    }
    // Another root ends the import without a word; the show is not emptied before this.
    if (!isName(listing.rootName, "vx76"))
        return false;
    return true;
}

// Where the walk reads the file: the same bytes the listing accepted.
struct DocumentFile {
    QString path;
    bool stripped = false;
};

// A file that changed under the run since the listing read it cannot be read
// as the listing found it: its parse error ends the run, and the list being
// read is rolled back.
void throwIfRefused(const QXmlStreamReader& reader, const DocumentSource& source)
{
    if (reader.hasError())
        throw XmlReaderException(reader.errorString(), int(reader.error()), reader.lineNumber());
    if (source.ReadFailed())
        throw XmlReaderException(QStringLiteral("Unable to read the xml file."), int(QXmlStreamReader::CustomError),
                                 reader.lineNumber());
}

// How many root children of that name the listing found.
int64_t sectionCount(const Listing& listing, const char* name)
{
    int64_t n = 0;
    for (const QString& child : listing.children)
        if (isName(child, name))
            ++n;
    return n;
}

// Calls fn with the tree of each root child element of that name, one at a
// time, so only one section is ever held whole. The read stops after the last
// of them (the listing has already read the whole file), so a section near the
// start never costs a walk through the cue data behind it.
template <class Fn>
void eachRootSection(Vx76ImportContext& ctx, const DocumentFile& file, const Listing& listing, const char* name, Fn&& fn)
{
    int64_t remaining = sectionCount(listing, name);
    DocumentSource source(file.path, file.stripped);
    QXmlStreamReader reader;
    source.Attach(reader);
    XmlDoc::ToDocumentElement(reader);
    while (remaining > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            return; // the root's end
        if (token != QXmlStreamReader::StartElement)
            continue;
        ctx.Checkpoint();
        if (!isName(reader.name(), name)) {
            reader.skipCurrentElement();
            continue;
        }
        const std::unique_ptr<XmlNode> section = XmlDoc::ReadElement(reader, XmlDoc::Comments::Keep);
        if (!section)
            throw XmlReaderException(reader.errorString(), int(reader.error()), reader.lineNumber());
        --remaining;
        fn(*section);
    }
    if (remaining > 0)
        throwIfRefused(reader, source);
}

// The kinds go in this order whatever the file's order; each section is read
// from the file when its turn comes.
void walk(Vx76ImportContext& ctx, const DocumentFile& file, const Listing& listing)
{
    const Vx76DocumentImportOptions& options = ctx.documentOptions;
    auto has = [&listing](const char* name) {
        for (const QString& child : listing.children)
            if (isName(child, name))
                return true;
        return false;
    };
    ctx.LogText(QStringLiteral("XML Nodes in file."));
    for (const QString& child : listing.children)
        ctx.LogText(QStringLiteral("Node: ") + child);
    ctx.LogText(kSeparator);
    for (const auto& [exported, name] : listing.showfileInfo) {
        ctx.LogText(QStringLiteral("Processing Showfile Info."));
        ctx.LogText(QStringLiteral("Name: ") + name);
        ctx.LogText(QStringLiteral("Exported: ") + exported);
    }
    ctx.LogText(kSeparator);
    for (const QString& child : listing.children)
        if (isName(child, "profiles"))
            ctx.LogText(QStringLiteral("Processing Profiles."));
    ctx.LogText(kSeparator);
    if (options.ImportPatch && has("patch"))
        eachRootSection(ctx, file, listing, "patch", [&](const XmlNode& patch) {
            ctx.LogText(QStringLiteral("Processing Patch."));
            setLine(ctx, 2, QStringLiteral("Importing Patch..."));
            ImportPatchList(ctx, &patch);
        });
    ctx.LogText(kSeparator);
    if (has("referenced_data"))
        eachRootSection(ctx, file, listing, "referenced_data", [&](const XmlNode& data) {
            ctx.LogText(QStringLiteral("Processing Referenced Data."));
            ImportReferencedData(ctx, data);
        });
    ctx.LogText(kSeparator);
    if (options.ImportCueData && has("stacks") && ctx.beginCueRows)
        ctx.beginCueRows();
    if (options.ImportCueData && has("stacks"))
        eachRootSection(ctx, file, listing, "stacks", [&](const XmlNode& stacks) {
            ctx.LogText(QStringLiteral("Processing Stacks."));
            setLine(ctx, 2, QStringLiteral("Importing Stacks..."));
            ImportStackList(ctx, &stacks);
        });
}

} // namespace

Vx76DocumentImportOptions& Options()
{
    static Vx76DocumentImportOptions options;
    return options;
}

QHash<QString, QString>& ChannelDeviceTypes()
{
    static QHash<QString, QString> types;
    return types;
}

Outcome ImportVx76XMLFile(Vx76ImportContext& ctx, const QString& path)
{
    if (!ctx.doc.db) {
        logError(ctx, QStringLiteral("ImportVx76XMLFile recieved a nil database."));
        return Outcome::NilDatabase;
    }
    if (path.isEmpty())
        return Outcome::NoFile;
    // The run reads and extends the device types of every earlier run; what it
    // records stays for the next one, also when it raises.
    ctx.channelDeviceTypes = ChannelDeviceTypes();
    const auto keepDeviceTypes = qScopeGuard([&ctx] { ChannelDeviceTypes() = ctx.channelDeviceTypes; });
    ctx.clearedKinds.clear();
    ctx.cueEntry = 0;
    ctx.showWritten = false;
    ctx.rows = KeptImportRows();
    ctx.ClearOutcome();
    const QString name = QFileInfo(path).fileName();
    QElapsedTimer clock;
    clock.start();
    auto logTime = [&] {
        ctx.LogText(QStringLiteral("Import took : ") + fw::Str(double(clock.elapsed()) / 1000.0) + QStringLiteral(" Seconds"));
    };
    ctx.LogText(kSeparator);
    ctx.LogText(QStringLiteral("Importing Vx76 xml file - ") + name);
    setLine(ctx, 1, QStringLiteral("Importing Vx76 xml file - ") + name);
    ctx.LogText(ctx.replaceData ? QStringLiteral("Replace Import Mode.") : QStringLiteral("Merge Import Mode"));
    setLine(ctx, 2, QStringLiteral("Loading XML File..."));

    Listing listing;
    DocumentFile file{path, false};
    if (!loadDocument(ctx, path, listing, file.stripped)) {
        logTime();
        return Outcome::Refused;
    }
    const QString controlType = listing.controlType;
    ctx.LogText(QStringLiteral("Vx76 Version: ") + listing.version);
    ctx.LogText(QStringLiteral("Vx76 Build: ") + listing.build);
    ctx.LogText(QStringLiteral("Vx76 Format: ") + listing.format);
    ctx.LogText(QStringLiteral("Vx76 Control Type: ") + controlType);

    // From here on the run writes to the show: each removal and each list is
    // committed on its own, and what is committed stays when a later part
    // fails. The show's console and the file's name go with the first of them
    // that stores rows, so the show never holds the file's rows under another
    // console's format or none; a show that will not take them keeps the file
    // out before anything is removed.
    ctx.controlType
        = fw::TextEquals(controlType, QStringLiteral("Tracking")) ? QStringLiteral("tracking") : QStringLiteral("intensity");
    ctx.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    ctx.doc.consoleControlType = ctx.controlType;
    if (!ConsoleDataOps::StoreConsoleWithRows(ctx.doc, ctx.rows, name, ctx.consoleRefusal)) {
        logError(ctx, ConsoleDataOps::ConsoleKeptOutText());
        logError(ctx, ctx.consoleRefusal);
        logTime();
        return Outcome::KeptOut;
    }
    // Each removal waits for the first of the file's rows of its kind that the
    // show takes; its lines go to the run's log once it stood.
    Vx76ReplacedKinds kinds(ctx.doc.db, ctx.rows, [&ctx](const QStringList& lines) {
        for (const QString& line : lines)
            ctx.LogText(line);
    });
    ctx.replaced = &kinds;
    const auto leaveKinds = qScopeGuard([&ctx] { ctx.replaced = nullptr; });
    // The file's cue rows are held, with the removal of the rows they replace,
    // until the show took a cue row of the file with its cue data: committed
    // stack by stack, the file's cue data would stand without the cue lists
    // the show refused (or its cue lists without their cue data), and the old
    // cue lists would be gone. The unit begins at the stacks, after the
    // file's other lists committed on their own.
    std::optional<CueRowsUnit> cueRows;
    const bool unitWanted = ctx.documentOptions.ImportCueData && sectionCount(listing, "stacks") > 0;
    ctx.beginCueRows = [&ctx, &cueRows, &kinds, unitWanted] {
        if (!unitWanted || cueRows)
            return;
        cueRows.emplace(ctx.doc.db, ctx.rows, QString());
        ctx.cueRows = &*cueRows;
        kinds.CueRowsBegan();
    };
    const auto leaveCueRows = qScopeGuard([&ctx] {
        ctx.cueRows = nullptr;
        ctx.beginCueRows = {};
    });
    if (ctx.replaceData) {
        if (!replaceConsoleData(ctx)) {
            logError(ctx, ConsoleDataOps::FileKeptOutText());
            logTime();
            return Outcome::KeptOut;
        }
    }
    ctx.showWritten = true;
    // The end of the file's rows: the unit, then the removals of the kinds
    // the file brought no row of, then what refused commits kept.
    const auto endRows = [&] {
        endCueRows(ctx);
        kinds.End();
        endKeptRows(ctx, kinds);
    };
    try {
        walk(ctx, file, listing);
    } catch (const ReplaceRefused&) {
        logError(ctx, kRestNotImported);
    } catch (...) {
        // What the walk wrote before the failure stays, as each list's commit
        // would have kept it.
        endRows();
        throw;
    }
    endRows();
    logTime();
    return ctx.StoredNothing() ? Outcome::NotStored : Outcome::Stored;
}

void ImportPatchList(Vx76ImportContext& ctx, const XmlNode* section)
{
    removeConflicting(ctx, kPatchList);
    if (!section)
        return;
    for (int d = 0; d < section->ChildCount(); ++d) {
        const XmlNode* devices = section->Child(d);
        if (!devices->IsElement() || !devices->NameIs(QStringLiteral("devices")))
            continue;
        const int n = devices->ChildCount();
        setProgress(ctx, n, -1);
        inTransaction(ctx, kPatchList, QString::fromLatin1(kPatchList.step), [&] {
            for (int j = 0; j < n; ++j) {
                ctx.Checkpoint();
                const XmlNode* device = devices->Child(j);
                if (device->IsElement() && device->NameIs(QStringLiteral("device")))
                    ImportPatchDevice(ctx, device);
                setProgress(ctx, -1, j);
            }
        });
    }
}

void ImportPresetList(Vx76ImportContext& ctx, const XmlNode* section)
{
    importEntries(ctx, section, kPresetList, "preset", ImportPreset);
}

void ImportColorList(Vx76ImportContext& ctx, const XmlNode* section)
{
    importEntries(ctx, section, kColorList, "color", ImportColor);
}

void ImportBeamList(Vx76ImportContext& ctx, const XmlNode* section)
{
    importEntries(ctx, section, kBeamList, "beam", ImportBeam);
}

void ImportGroupList(Vx76ImportContext& ctx, const XmlNode* section)
{
    importEntries(ctx, section, kGroupList, "group", ImportGroup);
}

void BeginStackList(Vx76ImportContext& ctx, int64_t childCount)
{
    removeConflicting(ctx, kStackList);
    setProgress(ctx, childCount, 0);
}

void ImportReferencedData(Vx76ImportContext& ctx, const XmlNode& data)
{
    const Vx76DocumentImportOptions& options = ctx.documentOptions;
    for (int i = 0; i < data.ChildCount(); ++i) {
        ctx.Checkpoint();
        const XmlNode* entry = data.Child(i);
        if (!entry->IsElement())
            continue;
        if (entry->NameIs(QStringLiteral("presets"))) {
            if (options.ImportPresets) {
                setLine(ctx, 2, QStringLiteral("Importing Presets..."));
                ImportPresetList(ctx, entry);
            }
        } else if (entry->NameIs(QStringLiteral("colors"))) {
            if (options.ImportColorPalettes) {
                setLine(ctx, 2, QStringLiteral("Importing Colors..."));
                ImportColorList(ctx, entry);
            }
        } else if (entry->NameIs(QStringLiteral("beams"))) {
            if (options.ImportBeamPalettes) {
                setLine(ctx, 2, QStringLiteral("Importing Beams..."));
                ImportBeamList(ctx, entry);
            }
        } else if (entry->NameIs(QStringLiteral("groups"))) {
            if (options.ImportGroups) {
                setLine(ctx, 2, QStringLiteral("Importing Groups..."));
                ImportGroupList(ctx, entry);
            }
        }
    }
}

void ImportStackList(Vx76ImportContext& ctx, const XmlNode* section)
{
    if (!section) {
        removeConflicting(ctx, kStackList);
        return;
    }
    const int n = section->ChildCount();
    BeginStackList(ctx, n);
    for (int i = 0; i < n; ++i) {
        ctx.Checkpoint();
        const XmlNode* stack = section->Child(i);
        if (stack->IsElement() && stack->NameIs(QStringLiteral("stack")))
            inTransaction(ctx, kStackList,
                          QLatin1String(kStackList.step) + QLatin1Char(' ') + stack->GetAttribute(QLatin1String("num")),
                          [&] { ImportStack(ctx, stack); });
        setProgress(ctx, -1, i);
    }
}

QString JoinStackLabels(const QString& label1, const QString& label2, const QString& label3)
{
    QStringList parts;
    for (const QString& label : {label1, label2, label3})
        if (!label.isEmpty())
            parts << label;
    return parts.join(QLatin1Char(' '));
}

QString NumberText(const QString& text) { return fw::Str(fw::Val(text)); }

} // namespace modVx76DocumentImport
