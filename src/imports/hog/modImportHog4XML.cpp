#include "imports/hog/modImportHog4XML.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "common/text/modTextTimeUtils.h"
#include "cues/CCueList_Cue.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "common/progress/ImportProgressState.h"
#include "imports/hog/Hog4ImportContext.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/console/CConsolePatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

namespace modImportHog4XML {

namespace {

const QString kSeparator = QString(34, QLatin1Char('-'));

bool named(const QXmlStreamReader& xml, QLatin1String name) { return xml.name().compare(name, Qt::CaseInsensitive) == 0; }

QString attr(const QXmlStreamReader& xml, const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); }

// Whether the current token is a child node as a document tree keeps it:
// elements, comments, instructions and text that is not only white space.
bool isNode(const QXmlStreamReader& xml)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction: return true;
    case QXmlStreamReader::Characters: return !xml.isWhitespace();
    default: return false;
    }
}

QString nodeName(const QXmlStreamReader& xml)
{
    switch (xml.tokenType()) {
    case QXmlStreamReader::StartElement: return xml.name().toString();
    case QXmlStreamReader::Comment: return QStringLiteral("#comment");
    case QXmlStreamReader::ProcessingInstruction: return xml.processingInstructionTarget().toString();
    default: return xml.isCDATA() ? QStringLiteral("#cdata-section") : QStringLiteral("#text");
    }
}

// The text the import reads: the file's bytes, or its text once control
// characters were stripped for a second try.
struct Source {
    QByteArray bytes;
    QString text;
    bool stripped = false;
    void open(QXmlStreamReader& xml) const
    {
        if (stripped)
            xml.addData(text);
        else
            xml.addData(bytes);
    }
};

// What the checking pass learns: the root's name and child nodes, and the
// number of child nodes of each cue list and schedule of a Show, in order.
struct Scan {
    bool wellFormed = false;
    QString rootName;
    QStringList rootChildren;
    std::vector<int64_t> listChildren;
};

Scan scan(const Source& source, Hog4ImportContext& ctx)
{
    Scan result;
    QXmlStreamReader xml;
    source.open(xml);
    int depth = 0;
    bool inShow = false;
    bool counting = false;
    bool lastWasText = false;
    int64_t items = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Adjacent text tokens are one text node.
        bool countsAsNode = false;
        if (isNode(xml)) {
            const bool text = xml.tokenType() == QXmlStreamReader::Characters;
            countsAsNode = !(text && lastWasText);
            lastWasText = text;
        } else if (xml.tokenType() != QXmlStreamReader::Characters) {
            lastWasText = false;
        }
        if (depth == 1 && countsAsNode)
            result.rootChildren << nodeName(xml);
        if (depth == 3 && counting && countsAsNode)
            ++items;
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 1)
                result.rootName = xml.name().toString();
            else if (depth == 2)
                inShow = named(xml, QLatin1String("Show"));
            else if (depth == 3 && inShow && (named(xml, QLatin1String("Cuelist")) || named(xml, QLatin1String("Schedule")))) {
                counting = true;
                items = 0;
            }
        } else if (xml.isEndElement()) {
            if (depth == 3 && counting) {
                result.listChildren.push_back(items);
                counting = false;
            }
            --depth;
        }
        if (ctx.checkpoint && xml.isStartElement() && depth <= 3)
            ctx.checkpoint();
    }
    result.wellFormed = !xml.hasError() && !result.rootName.isEmpty();
    return result;
}

void setLine(Hog4ImportContext& ctx, int line, const QString& text)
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

void setProgress(Hog4ImportContext& ctx, int64_t value, int64_t maximum = -1)
{
    if (!ctx.progress)
        return;
    if (maximum >= 0)
        ctx.progress->SetProgressMaximum(maximum);
    else
        ctx.progress->SetProgressValue(value);
}

void checkpoint(Hog4ImportContext& ctx)
{
    if (ctx.checkpoint)
        ctx.checkpoint();
}

// Walks the child tokens of the current element, calling `child` for each
// child node (the reader on its token; an element child must be consumed by
// it or is skipped after), until the element's end.
template <class Fn>
void forEachChild(QXmlStreamReader& xml, Fn&& child)
{
    bool lastWasText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            return;
        if (!isNode(xml)) {
            if (xml.tokenType() != QXmlStreamReader::Characters)
                lastWasText = false;
            continue;
        }
        // Adjacent text tokens are one text node.
        const bool text = xml.tokenType() == QXmlStreamReader::Characters;
        if (text && lastWasText)
            continue;
        lastWasText = text;
        const bool element = xml.isStartElement();
        if (!child(xml) && element)
            xml.skipCurrentElement();
    }
}

void importCue(Hog4ImportContext& ctx, QXmlStreamReader& xml, const QString& label, int64_t listIndex)
{
    CCueList_Cue cue(ctx.doc.db, QStringLiteral("CueList"));
    cue.SequenceID = label;
    cue.SequenceIndex = listIndex;
    cue.CueNumber = NormaliseCueNumber(attr(xml, "number"));
    cue.CueNumberAsNumeric = fw::Val(cue.CueNumber);
    cue.Name = attr(xml, "name");
    cue.InfoText = attr(xml, "comment");
    cue.Trigger = attr(xml, "trigger");
    const QString trigger = cue.Trigger.toLower();
    if (trigger == QLatin1String("wait") || trigger == QLatin1String("follow")) {
        cue.TriggerTime = modTextTimeUtils::FormatDurationText(attr(xml, "milliseconds"));
    } else if (trigger == QLatin1String("timecode")) {
        cue.TriggerTime = attr(xml, "time");
        cue.Timecode = cue.TriggerTime;
    } else if (trigger == QLatin1String("clock")) {
        cue.TriggerTime = attr(xml, "starttime");
    }
    QString effect, wait, trail;
    bool force = false, mib = false, block = false;
    forEachChild(xml, [&](QXmlStreamReader& c) {
        if (!c.isStartElement())
            return false;
        if (named(c, QLatin1String("out")))
            cue.OutfadeTime = attr(c, "time");
        else if (named(c, QLatin1String("effect")))
            effect = attr(c, "num");
        else if (named(c, QLatin1String("force")))
            force = true;
        else if (named(c, QLatin1String("macro")))
            cue.Macro = attr(c, "num");
        else if (named(c, QLatin1String("mib")))
            mib = true;
        else if (named(c, QLatin1String("snapshot")))
            cue.Snapshot = attr(c, "num");
        else if (named(c, QLatin1String("wait")))
            wait = attr(c, "time");
        else if (named(c, QLatin1String("trail")))
            trail = attr(c, "time");
        else if (named(c, QLatin1String("block")))
            block = true;
        else if (named(c, QLatin1String("cue_time"))) {
            cue.FadeTime = attr(c, "fade");
            cue.DelayTime = attr(c, "delay");
            cue.DownTime = attr(c, "down_fade");
        } else if (named(c, QLatin1String("link"))) {
            const QString stack = attr(c, "stack");
            const QString target = attr(c, "cue");
            // A link into another list keeps its list, in the stack-cue form.
            cue.Link = stack.isEmpty() ? target : stack + QLatin1Char('-') + target;
        } else if (named(c, QLatin1String("loop")))
            cue.LoopCount = attr(c, "count");
        checkpoint(ctx);
        return false;
    });
    if (!effect.isEmpty())
        cue.Effects = QStringLiteral("e") + effect;
    if (!wait.isEmpty())
        cue.Follow = QStringLiteral("W ") + wait;
    else if (!trail.isEmpty())
        cue.Follow = QStringLiteral("T ") + trail;
    if (block)
        cue.Block = QStringLiteral("Yes");
    if (force)
        cue.Assert = QStringLiteral("Yes");
    if (mib)
        cue.MIB = QStringLiteral("Yes");
    cue.Save();
    if (cue.Error())
        throw DatabaseException(QStringLiteral("Cue Save Object Error: ") + cue.ErrorMessage());
}

void importCuelist(Hog4ImportContext& ctx, QXmlStreamReader& xml, int64_t childCount)
{
    const QString number = attr(xml, "number");
    const QString label = CuelistLabel(number, attr(xml, "name"));
    LogText(ctx, QStringLiteral("Cuelist: ") + number + QStringLiteral(" Name: ") + label);
    setLine(ctx, 3, label);
    if (childCount == 0) {
        xml.skipCurrentElement();
        return;
    }
    setProgress(ctx, 0, childCount);
    const int64_t listIndex = modTextTimeUtils::WholePart(fw::Val(number));
    int64_t i = 0;
    forEachChild(xml, [&](QXmlStreamReader& c) {
        bool consumed = false;
        if (c.isStartElement() && named(c, QLatin1String("Cue"))) {
            importCue(ctx, c, label, listIndex);
            consumed = true;
        }
        setProgress(ctx, i++);
        checkpoint(ctx);
        return consumed;
    });
}

void importFixture(Hog4ImportContext& ctx, QXmlStreamReader& xml)
{
    CConsolePatch patch(ctx.doc.db, QStringLiteral("Patch"));
    const QString number = attr(xml, "number");
    patch.Channel = modTextTimeUtils::WholePart(fw::Val(number));
    patch.Type = attr(xml, "product");
    patch.TypeManufacturer = attr(xml, "manufacturer");
    patch.Name = attr(xml, "note");
    patch.PatchNote = patch.Name;
    patch.Swap = attr(xml, "swapaxes");
    patch.DMXPanInv = attr(xml, "paninvert");
    patch.DMXTiltInv = attr(xml, "tiltinvert");
    patch.ProportionalPatchIntensity = attr(xml, "intensity");
    LogText(ctx, patch.Type + QStringLiteral(" Chan ") + number);
    forEachChild(xml, [&](QXmlStreamReader& c) {
        if (c.isStartElement() && named(c, QLatin1String("Patch"))) {
            const QString type = attr(c, "type");
            if (type.isEmpty()) {
                patch.ControlDMXUniverse = attr(c, "universe");
                patch.ControlDMXAddress = attr(c, "address");
                patch.ControlHost = attr(c, "dp");
            } else if (type.compare(QLatin1String("Intensity"), Qt::CaseInsensitive) == 0) {
                patch.IntensityDMXUniverse = attr(c, "universe");
                patch.IntensityDMXAddress = attr(c, "address");
                patch.IntensityHost = attr(c, "dp");
            }
        }
        checkpoint(ctx);
        return false;
    });
    patch.Save();
    if (patch.Error()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("Patch Save Object Error: ") + patch.ErrorMessage());
        throw DatabaseException(QStringLiteral("Patch Save Object Error: ") + patch.ErrorMessage());
    }
}

void importFixtureSchedule(Hog4ImportContext& ctx, QXmlStreamReader& xml, int64_t childCount)
{
    if (childCount == 0) {
        xml.skipCurrentElement();
        return;
    }
    setProgress(ctx, 0, childCount);
    int64_t i = 0;
    forEachChild(xml, [&](QXmlStreamReader& c) {
        bool consumed = false;
        if (c.isStartElement() && named(c, QLatin1String("Fixture"))) {
            importFixture(ctx, c);
            consumed = true;
        }
        setProgress(ctx, i++);
        checkpoint(ctx);
        return consumed;
    });
}

void processShowInfo(Hog4ImportContext& ctx, QXmlStreamReader& xml, const std::vector<int64_t>& counts, size_t& next)
{
    LogText(ctx, QStringLiteral("Name: ") + attr(xml, "name"));
    LogText(ctx, QStringLiteral("Version: ") + attr(xml, "maj_version") + QLatin1Char('.') + attr(xml, "min_version")
                     + QLatin1Char('.') + attr(xml, "patch_version") + QStringLiteral(" Build: ") + attr(xml, "build"));
    bool first = true;
    forEachChild(xml, [&](QXmlStreamReader& c) {
        if (first) {
            LogText(ctx, kSeparator);
            first = false;
        }
        if (!c.isStartElement())
            return false;
        const int64_t count = next < counts.size() ? counts[next] : 0;
        if (named(c, QLatin1String("Cuelist"))) {
            ++next;
            LogText(ctx, QStringLiteral("Processing Cuelists."));
            setLine(ctx, 2, QStringLiteral("Importing Cuelists..."));
            importCuelist(ctx, c, count);
            return true;
        }
        if (named(c, QLatin1String("Schedule"))) {
            ++next;
            LogText(ctx, QStringLiteral("Processing Fixture Schedule."));
            setLine(ctx, 2, QStringLiteral("Importing Fixture Schedule..."));
            importFixtureSchedule(ctx, c, count);
            return true;
        }
        return false;
    });
}

void logDuration(Hog4ImportContext& ctx, const QElapsedTimer& clock)
{
    LogText(ctx, QStringLiteral("Import took : ") + QString::number(double(clock.elapsed()) / 1000.0, 'f', 3)
                     + QStringLiteral(" Seconds"));
}

} // namespace

QString CuelistLabel(const QString& number, const QString& name)
{
    return QStringLiteral("(") + number + QStringLiteral(") ") + name;
}

QString NormaliseCueNumber(const QString& number)
{
    const double value = fw::Val(number);
    return modTextTimeUtils::DefaultNumberText(std::isfinite(value) ? value : 0.0);
}

void LogText(Hog4ImportContext& ctx, const QString& text)
{
    if (ctx.progress)
        ctx.progress->LogText(text);
}

void LogError(Hog4ImportContext& ctx, const QString& text) { LogText(ctx, QStringLiteral("ERROR: ") + text); }

Outcome ImportHog4XMLFile(Hog4ImportContext& ctx, const QString& path)
{
    if (!ctx.doc.db || !ctx.doc.db->IsConnected()) {
        LogError(ctx, QStringLiteral("ImportHog4XMLFile recieved a nil database."));
        return Outcome::NilDatabase;
    }
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Outcome::NoFile;
    const QString displayName = QFileInfo(path).fileName();
    QElapsedTimer clock;
    clock.start();
    LogText(ctx, kSeparator);
    LogText(ctx, QStringLiteral("Importing Hog4 xml file - ") + displayName);
    setLine(ctx, 1, QStringLiteral("Importing Hog4 xml file - ") + displayName);
    LogText(ctx, ctx.replace ? QStringLiteral("Replace Import Mode.") : QStringLiteral("Merge Import Mode"));
    setLine(ctx, 2, QStringLiteral("Loading XML File..."));

    // Everything is checked before the show is touched: a refused file leaves it as it was.
    Source source;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        modAppGlobals::WriteDebugLog(QStringLiteral("An Exception occured reading the xml file."));
        LogError(ctx,
                 QStringLiteral("Unable to read the xml file - ") + displayName + QStringLiteral(" : ") + file.errorString());
        logDuration(ctx, clock);
        return Outcome::Refused;
    }
    source.bytes = file.readAll();
    file.close();
    Scan found;
    if (!source.bytes.isEmpty()) {
        found = scan(source, ctx);
        if (!found.wellFormed) {
            source.text = StripControlCharacters(QString::fromUtf8(source.bytes));
            source.bytes.clear();
            source.stripped = true;
            found = scan(source, ctx);
        }
    }
    if (!found.wellFormed || found.rootName.compare(QLatin1String("Hog"), Qt::CaseInsensitive) != 0) {
        LogError(ctx, QStringLiteral("XML file is not a Hog4 file."));
        logDuration(ctx, clock);
        return Outcome::Refused;
    }

    SQLiteTransaction transaction(ctx.doc.db);
    if (!transaction.Began())
        throw DatabaseException(ctx.doc.db->ErrorMessage(), int(ctx.doc.db->ErrorCode()));
    // A row the show refuses raises: the guard takes the whole file back.
    const QString notStored = QStringLiteral("Hog4 xml import not stored - ");
    if (ctx.replace) {
        if (ctx.doc.buildPresetLastImport)
            ctx.doc.buildPresetLastImport(ctx.doc.db);
        ConsoleDataOps::RequireTransaction(transaction, ctx.doc, notStored);
        QString error;
        if (!ConsoleDataOps::DeleteAllConsoleCueDataChecked(ctx.doc, error)
            || !ConsoleDataOps::DeleteAllConsolePresetDataChecked(ctx.doc, error)
            || !ConsoleDataOps::DeleteAllConsolePatchDataChecked(ctx.doc, error))
            throw DatabaseException(notStored + error);
    }
    ConsoleDataOps::SetConsoleControlType(ctx.doc, QStringLiteral("tracking"));
    ConsoleDataOps::RequireTransaction(transaction, ctx.doc, notStored);
    LogText(ctx, QStringLiteral("XML Nodes in file."));
    for (const QString& node : found.rootChildren)
        LogText(ctx, QStringLiteral("Node: ") + node);
    LogText(ctx, kSeparator);

    QXmlStreamReader xml;
    source.open(xml);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    size_t next = 0;
    forEachChild(xml, [&](QXmlStreamReader& c) {
        checkpoint(ctx);
        if (!c.isStartElement() || !named(c, QLatin1String("Show")))
            return false;
        LogText(ctx, QStringLiteral("Processing Showfile Info."));
        processShowInfo(ctx, c, found.listChildren, next);
        return true;
    });
    if (xml.hasError())
        throw IOException(QStringLiteral("The Hog4 xml file could not be read again: ") + xml.errorString());

    if (!transaction.Commit()) {
        LogError(ctx, QStringLiteral("Hog4 xml import not stored - ") + ctx.doc.db->ErrorMessage());
        return Outcome::CommitRefused;
    }
    logDuration(ctx, clock);
    return Outcome::Stored;
}

} // namespace modImportHog4XML
