#include "imports/hog/modImportHog4XML.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "common/text/modTextTimeUtils.h"
#include "cues/CCueList_Cue.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "common/progress/ImportProgressState.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ReplacedKinds.h"
#include "imports/hog/Hog4ImportContext.h"
#include "platform/text/FwText.h"
#include "records/console/CConsolePatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>
#include <utility>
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

// One step of the import as the reading pass found it, taken again in the
// same order once the file is accepted: the show is touched only then, and
// the file is parsed once. Only what the import stores is kept (a cue's
// values, never its cue data), so a large export stays out of memory.
struct Step {
    enum Kind : uint8_t { Checkpoint, Log, Line2, Line3, Maximum, Value, SaveCue, SavePatch };
    Kind kind;
    int64_t value = 0; // the progress value or maximum, or the row's index
    QString text;      // a row's: the line told once it is stored
};

// A cue row's values as its element gave them.
struct CueValues {
    QString sequenceID;
    int64_t sequenceIndex = 0;
    QString number, name, infoText, trigger, triggerTime, timecode, outfade, effects, macro, snapshot, fade, delay, down, link,
        loopCount, follow, block, assert, mib;
};

// A patch row's values as its element gave them.
struct PatchValues {
    QString number, product, manufacturer, note, swap, panInvert, tiltInvert, intensity, controlUniverse, controlAddress,
        controlHost, intensityUniverse, intensityAddress, intensityHost;
};

// What the reading pass learns: whether the file is well formed, the root's
// name and child nodes, and the import's steps.
struct Reading {
    bool wellFormed = false;
    QString rootName;
    QStringList rootChildren;
    std::vector<Step> steps;
    std::vector<CueValues> cues;
    std::vector<PatchValues> patches;
};

class Reader {
public:
    Reader(QXmlStreamReader& xml, Hog4ImportContext& ctx, Reading& out) : mXml(xml), mCtx(ctx), mOut(out) {}

    void read()
    {
        while (!mXml.atEnd() && !mXml.isStartElement())
            mXml.readNext();
        if (!mXml.isStartElement())
            return;
        mOut.rootName = mXml.name().toString();
        stop();
        forEachChild([&](QXmlStreamReader& c) {
            mOut.rootChildren << nodeName(c);
            checkpoint();
            if (!c.isStartElement())
                return false;
            stop();
            if (!named(c, QLatin1String("Show")))
                return false;
            log(QStringLiteral("Processing Showfile Info."));
            readShow();
            return true;
        });
        // Whatever follows the root must still be read for the file to count as well formed.
        while (!mXml.atEnd())
            mXml.readNext();
        mOut.wellFormed = !mXml.hasError() && !mOut.rootName.isEmpty();
    }

private:
    QXmlStreamReader& mXml;
    Hog4ImportContext& mCtx;
    Reading& mOut;

    // The stop check while the file is read; the steps keep those of the storing.
    void stop()
    {
        if (mCtx.checkpoint)
            mCtx.checkpoint();
    }
    void add(Step::Kind kind, int64_t value = 0, const QString& text = QString())
    {
        mOut.steps.push_back(Step{kind, value, text});
    }
    void checkpoint() { add(Step::Checkpoint); }
    void log(const QString& text) { add(Step::Log, 0, text); }

    // Walks the child tokens of the current element, calling `child` for each
    // child node (the reader on its token; an element child must be consumed
    // by it or is skipped after), until the element's end.
    template <class Fn>
    void forEachChild(Fn&& child)
    {
        bool lastWasText = false;
        while (!mXml.atEnd()) {
            mXml.readNext();
            if (mXml.isEndElement())
                return;
            if (!isNode(mXml)) {
                if (mXml.tokenType() != QXmlStreamReader::Characters)
                    lastWasText = false;
                continue;
            }
            // Adjacent text tokens are one text node.
            const bool text = mXml.tokenType() == QXmlStreamReader::Characters;
            if (text && lastWasText)
                continue;
            lastWasText = text;
            const bool element = mXml.isStartElement();
            if (!child(mXml) && element)
                mXml.skipCurrentElement();
        }
    }

    void readShow()
    {
        log(QStringLiteral("Name: ") + attr(mXml, "name"));
        log(QStringLiteral("Version: ") + attr(mXml, "maj_version") + QLatin1Char('.') + attr(mXml, "min_version")
            + QLatin1Char('.') + attr(mXml, "patch_version") + QStringLiteral(" Build: ") + attr(mXml, "build"));
        bool first = true;
        forEachChild([&](QXmlStreamReader& c) {
            if (first) {
                log(kSeparator);
                first = false;
            }
            if (!c.isStartElement())
                return false;
            stop();
            if (named(c, QLatin1String("Cuelist"))) {
                log(QStringLiteral("Processing Cuelists."));
                add(Step::Line2, 0, QStringLiteral("Importing Cuelists..."));
                readCuelist();
                return true;
            }
            if (named(c, QLatin1String("Schedule"))) {
                log(QStringLiteral("Processing Fixture Schedule."));
                add(Step::Line2, 0, QStringLiteral("Importing Fixture Schedule..."));
                readList(QLatin1String("Fixture"), [&] { readFixture(); });
                return true;
            }
            return false;
        });
    }

    // The child nodes of a list, each a progress step; `item` reads an
    // element named `itemName`. The progress maximum, the number of child
    // nodes, is set before the first of them once the list's end is known.
    template <class Fn>
    void readList(QLatin1String itemName, Fn&& item)
    {
        const size_t maximum = mOut.steps.size();
        add(Step::Maximum);
        int64_t i = 0;
        forEachChild([&](QXmlStreamReader& c) {
            bool consumed = false;
            if (c.isStartElement()) {
                stop();
                if (named(c, itemName)) {
                    item();
                    consumed = true;
                }
            }
            add(Step::Value, i++);
            checkpoint();
            return consumed;
        });
        if (i == 0)
            mOut.steps.erase(mOut.steps.begin() + std::ptrdiff_t(maximum));
        else
            mOut.steps[maximum].value = i;
    }

    void readCuelist()
    {
        const QString number = attr(mXml, "number");
        const QString label = CuelistLabel(number, attr(mXml, "name"));
        log(QStringLiteral("Cuelist: ") + number + QStringLiteral(" Name: ") + label);
        add(Step::Line3, 0, label);
        const int64_t listIndex = modTextTimeUtils::WholePart(fw::Val(number));
        readList(QLatin1String("Cue"), [&] { readCue(label, listIndex); });
    }

    void readCue(const QString& label, int64_t listIndex)
    {
        CueValues cue;
        cue.sequenceID = label;
        cue.sequenceIndex = listIndex;
        cue.number = attr(mXml, "number");
        cue.name = attr(mXml, "name");
        cue.infoText = attr(mXml, "comment");
        cue.trigger = attr(mXml, "trigger");
        const QString trigger = cue.trigger.toLower();
        if (trigger == QLatin1String("wait") || trigger == QLatin1String("follow")) {
            cue.triggerTime = modTextTimeUtils::FormatDurationText(attr(mXml, "milliseconds"));
        } else if (trigger == QLatin1String("timecode")) {
            cue.triggerTime = attr(mXml, "time");
            cue.timecode = cue.triggerTime;
        } else if (trigger == QLatin1String("clock")) {
            cue.triggerTime = attr(mXml, "starttime");
        }
        QString effect, wait, trail;
        bool force = false, mib = false, block = false;
        forEachChild([&](QXmlStreamReader& c) {
            if (!c.isStartElement())
                return false;
            if (named(c, QLatin1String("out")))
                cue.outfade = attr(c, "time");
            else if (named(c, QLatin1String("effect")))
                effect = attr(c, "num");
            else if (named(c, QLatin1String("force")))
                force = true;
            else if (named(c, QLatin1String("macro")))
                cue.macro = attr(c, "num");
            else if (named(c, QLatin1String("mib")))
                mib = true;
            else if (named(c, QLatin1String("snapshot")))
                cue.snapshot = attr(c, "num");
            else if (named(c, QLatin1String("wait")))
                wait = attr(c, "time");
            else if (named(c, QLatin1String("trail")))
                trail = attr(c, "time");
            else if (named(c, QLatin1String("block")))
                block = true;
            else if (named(c, QLatin1String("cue_time"))) {
                cue.fade = attr(c, "fade");
                cue.delay = attr(c, "delay");
                cue.down = attr(c, "down_fade");
            } else if (named(c, QLatin1String("link"))) {
                const QString stack = attr(c, "stack");
                const QString target = attr(c, "cue");
                // A link into another list keeps its list, in the stack-cue form.
                cue.link = stack.isEmpty() ? target : stack + QLatin1Char('-') + target;
            } else if (named(c, QLatin1String("loop")))
                cue.loopCount = attr(c, "count");
            checkpoint();
            return false;
        });
        if (!effect.isEmpty())
            cue.effects = QStringLiteral("e") + effect;
        if (!wait.isEmpty())
            cue.follow = QStringLiteral("W ") + wait;
        else if (!trail.isEmpty())
            cue.follow = QStringLiteral("T ") + trail;
        if (block)
            cue.block = QStringLiteral("Yes");
        if (force)
            cue.assert = QStringLiteral("Yes");
        if (mib)
            cue.mib = QStringLiteral("Yes");
        add(Step::SaveCue, int64_t(mOut.cues.size()));
        mOut.cues.push_back(std::move(cue));
    }

    void readFixture()
    {
        PatchValues patch;
        patch.number = attr(mXml, "number");
        patch.product = attr(mXml, "product");
        patch.manufacturer = attr(mXml, "manufacturer");
        patch.note = attr(mXml, "note");
        patch.swap = attr(mXml, "swapaxes");
        patch.panInvert = attr(mXml, "paninvert");
        patch.tiltInvert = attr(mXml, "tiltinvert");
        patch.intensity = attr(mXml, "intensity");
        const QString line = patch.product + QStringLiteral(" Chan ") + patch.number;
        forEachChild([&](QXmlStreamReader& c) {
            if (c.isStartElement() && named(c, QLatin1String("Patch"))) {
                const QString type = attr(c, "type");
                if (type.isEmpty()) {
                    patch.controlUniverse = attr(c, "universe");
                    patch.controlAddress = attr(c, "address");
                    patch.controlHost = attr(c, "dp");
                } else if (type.compare(QLatin1String("Intensity"), Qt::CaseInsensitive) == 0) {
                    patch.intensityUniverse = attr(c, "universe");
                    patch.intensityAddress = attr(c, "address");
                    patch.intensityHost = attr(c, "dp");
                }
            }
            checkpoint();
            return false;
        });
        // The fixture's line is told once the show holds its row.
        add(Step::SavePatch, int64_t(mOut.patches.size()), line);
        mOut.patches.push_back(std::move(patch));
    }
};

// Reads the file once from disk, in pieces; a file that is not well formed
// is read again whole, as text without the control characters an XML reader
// refuses.
Reading readFile(QFile& file, Hog4ImportContext& ctx)
{
    Reading reading;
    if (file.atEnd())
        return reading;
    {
        QXmlStreamReader xml(&file);
        Reader(xml, ctx, reading).read();
    }
    if (reading.wellFormed || !file.seek(0))
        return reading;
    const QString text = StripControlCharacters(QString::fromUtf8(file.readAll()));
    reading = Reading();
    QXmlStreamReader xml(text);
    Reader(xml, ctx, reading).read();
    return reading;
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

// The kinds a replace removes, as the box that names those the show keeps
// calls them.
const QString kCueKind = QStringLiteral("cue lists and cue data");
const QString kPresetKind = QStringLiteral("presets");
const QString kPatchKind = QStringLiteral("patch");

// Writes the run's rows, each in a commit of its own, and holds a replace's
// removals until they go in with the rows they make room for. Removed in one
// step before the rows, they stood when the show then refused every row of a
// kind: the old rows gone and none of the file's in their place. Each kind's
// removal goes in with the first of the file's rows of that kind the show
// stores; a row the show refuses takes it back with it, and the next row
// tries again. The kinds the file brings none of go once the rows are
// written, when the show holds rows of the file. A removal's lines are told
// once its commit has stored it.
class RowWriter {
public:
    explicit RowWriter(Hog4ImportContext& ctx)
        : mCtx(ctx), mKinds(ctx.doc.db, ctx.rows, [this](const QString&, const QStringList& lines) { mLanded += lines; })
    {}

    // Replace Import Mode's preset snapshot and removals, each tried now and
    // then held for its kind's first row: false when the show refuses one
    // (its own lines and the kept-out line tell it), and the file is kept out
    // with nothing removed. The snapshot goes with the preset removal, so the
    // show keeps the one it has while it keeps its presets.
    bool DeferReplace()
    {
        DocContext& doc = mCtx.doc;
        const auto removal
            = [&doc](bool (*remove)(DocContext&, QStringList&, QString*), bool snapshot) -> ReplacedKinds::Removal {
            return [&doc, remove, snapshot](QStringList& lines, QString& error) {
                if (snapshot && doc.buildPresetLastImport)
                    doc.buildPresetLastImport(doc.db);
                return remove(doc, lines, &error);
            };
        };
        const std::pair<QString, ReplacedKinds::Removal> removals[] = {
            {kCueKind, removal(&ConsoleDataOps::DeleteAllConsoleCueDataInTransaction, false)},
            {kPresetKind, removal(&ConsoleDataOps::DeleteAllConsolePresetDataInTransaction, true)},
            {kPatchKind, removal(&ConsoleDataOps::DeleteAllConsolePatchDataInTransaction, false)},
        };
        for (const auto& [kind, remove] : removals) {
            QString error;
            if (mKinds.Defer(kind, remove, error))
                continue;
            // Kept by a log of errors only, under the file's own lines.
            mCtx.endLines << QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText();
            mCtx.keptOutReason = error;
            return false;
        }
        mReplacing = true;
        return true;
    }

    // One row of `kind` in a commit of its own (with its kind's removal, while
    // that waits), so that it is stored or not when this answers; until the
    // show holds the run's console with a row, the commit takes it along.
    bool Save(const QString& kind, const QString& step, const std::function<bool()>& write)
    {
        const auto& db = mCtx.doc.db;
        if (!mBrought.contains(kind))
            mBrought << kind;
        const bool carriesRemoval = mKinds.Waits(kind);
        mLanded.clear();
        SQLiteTransaction level(db);
        if (!level.Began()) {
            mRefusal = db->ErrorMessage();
            mCtx.rows.RowsRefused(1, mRefusal);
            return false;
        }
        // A row refused here, or with its level's commit, counts among the
        // run's refused rows, for the box at its end.
        if (mKinds.Row(kind, step, write) == KeptImportRows::Landed::Lost) {
            mRefusal = mKinds.Refusal();
            return false;
        }
        if (mCtx.rows.Commit(level, *db, step, 1) != KeptImportRows::Landed::Stored) {
            // Taken back with the row: the old rows are there, and the
            // removal waits for the kind's next row.
            if (carriesRemoval)
                mKinds.Rewait(kind);
            mRefusal = mCtx.rows.Refusal();
            return false;
        }
        if (!mStored.contains(kind))
            mStored << kind;
        tellLanded();
        return true;
    }

    // The end of the file's rows: the removals of the kinds the file brought
    // none of go in, in one commit, when the show holds rows of the file or
    // the file brought none. Then what the run ends with is put in the
    // context for the window's one box, and in the run's error lines: that
    // nothing of a file that brought rows is stored, or the rows the show
    // refused, the replace's kinds it keeps its old rows of, and the kinds
    // whose old rows it would not remove at the end (only those it still
    // holds rows of: a removal of nothing keeps nothing).
    void End()
    {
        const bool brought = !mBrought.isEmpty();
        QStringList kept, unremoved;
        if (mReplacing) {
            const bool fileStored = !brought || mCtx.rows.StoredSome();
            QStringList atEnd;
            for (const QString& kind : {kCueKind, kPresetKind, kPatchKind})
                if (mKinds.Waits(kind) && !mBrought.contains(kind))
                    atEnd << kind;
            // Only a kind that still holds old rows keeps them.
            for (const QString& kind : std::as_const(mBrought))
                if (!mStored.contains(kind) && showHolds(kind))
                    kept << kind;
            if (fileStored && !atEnd.isEmpty()) {
                const QStringList refused = removeAtEnd(atEnd);
                // Asked once the level has ended: inside it, the show's own
                // removals would hide what it keeps.
                for (const QString& kind : refused)
                    if (showHolds(kind))
                        unremoved << kind;
            }
        }
        if (brought && !mCtx.rows.StoredSome()) {
            mCtx.nothingStored = true;
            mCtx.nothingStoredReason = mRefusal;
            mCtx.endLines << QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText();
            return;
        }
        ImportRunEnd& end = mCtx.end;
        end.refusedRows = mCtx.rows.RefusedRows();
        end.keptKinds = kept;
        end.unremovedKinds = unremoved;
        end.logNamesRows = true;
        if (!end.IsEmpty())
            end.reason = mRefusal.isEmpty() ? mCtx.rows.RefusedRowsReason() : mRefusal;
        for (const QString& line : end.Lines())
            mCtx.endLines << QStringLiteral("ERROR - ") + line;
    }

    // The show's reason for the last row or removal it did not store.
    const QString& Refusal() const { return mRefusal; }

private:
    // The removals of `atEnd` in one commit; answers the kinds not removed.
    QStringList removeAtEnd(const QStringList& atEnd)
    {
        const auto& db = mCtx.doc.db;
        mLanded.clear();
        SQLiteTransaction level(db);
        if (!level.Began()) {
            mRefusal = db->ErrorMessage();
            return atEnd;
        }
        QStringList refused;
        mKinds.End(true);
        for (const QString& kind : mKinds.UnremovedKinds())
            if (atEnd.contains(kind))
                refused << kind;
        if (mCtx.rows.Commit(level, *db, QStringLiteral("the removal of the old ") + atEnd.join(QStringLiteral(", ")))
            != KeptImportRows::Landed::Stored) {
            // Taken back whole: no removal of the level went in.
            mLanded.clear();
            mRefusal = mCtx.rows.Refusal();
            return atEnd;
        }
        tellLanded();
        if (!refused.isEmpty())
            mRefusal = mKinds.Refusal();
        return refused;
    }

    // Whether the show holds rows of `kind` (or cannot tell).
    bool showHolds(const QString& kind) const
    {
        const QStringList tables = kind == kCueKind      ? QStringList{QStringLiteral("CueList"), QStringLiteral("CueData")}
                                   : kind == kPresetKind ? QStringList{QStringLiteral("PresetData")}
                                                         : QStringList{QStringLiteral("Patch")};
        for (const QString& table : tables) {
            auto any = mCtx.doc.db->SQLSelect(QStringLiteral("SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                                              + QStringLiteral(" LIMIT 1"));
            if (!any || any->RecordCount() > 0)
                return true;
        }
        return false;
    }

    void tellLanded()
    {
        for (const QString& line : std::exchange(mLanded, {}))
            mCtx.doc.log->LogText(line, false);
    }

    Hog4ImportContext& mCtx;
    ReplacedKinds mKinds;
    bool mReplacing = false;
    // The kinds the file brought rows of, and those the show stored rows of.
    QStringList mBrought, mStored;
    // The lines of removals that went into the level being written.
    QStringList mLanded;
    // The show's reason for the last row or removal it did not store.
    QString mRefusal;
};

// Saves one row on its own. A row the show refused, by its own statement or
// by its commit, is told in the import log with the show's reason and the
// row's name (`name`), so the box at the run's end can send the user there.
// Answers whether the show holds it.
template <typename Record>
bool saveRow(Hog4ImportContext& ctx, RowWriter& writer, const QString& kind, const QString& step, Record& record,
             const QString& errorPrefix, const QString& name)
{
    const bool stored = writer.Save(kind, step, [&record] {
        record.Save();
        return !record.Error();
    });
    if (!stored)
        LogError(ctx, errorPrefix + (record.Error() ? record.ErrorMessage() : writer.Refusal()) + QStringLiteral(" - ") + name);
    return stored;
}

void saveCue(Hog4ImportContext& ctx, RowWriter& writer, const CueValues& values)
{
    CCueList_Cue cue(ctx.doc.db, QStringLiteral("CueList"));
    cue.SequenceID = values.sequenceID;
    cue.SequenceIndex = values.sequenceIndex;
    cue.CueNumber = NormaliseCueNumber(values.number);
    cue.CueNumberAsNumeric = fw::Val(cue.CueNumber);
    cue.Name = values.name;
    cue.InfoText = values.infoText;
    cue.Trigger = values.trigger;
    cue.TriggerTime = values.triggerTime;
    cue.Timecode = values.timecode;
    cue.OutfadeTime = values.outfade;
    cue.Macro = values.macro;
    cue.Snapshot = values.snapshot;
    cue.FadeTime = values.fade;
    cue.DelayTime = values.delay;
    cue.DownTime = values.down;
    cue.Link = values.link;
    cue.LoopCount = values.loopCount;
    cue.Effects = values.effects;
    cue.Follow = values.follow;
    cue.Block = values.block;
    cue.Assert = values.assert;
    cue.MIB = values.mib;
    // A cue the show refuses is left out and told, and the next one follows.
    saveRow(ctx, writer, kCueKind, QStringLiteral("CueList"), cue, QStringLiteral("Cue Save Object Error: "),
            QStringLiteral("Cuelist: ") + values.sequenceID + QStringLiteral(" Cue: ") + cue.CueNumber);
}

void savePatch(Hog4ImportContext& ctx, RowWriter& writer, const PatchValues& values, const QString& line)
{
    CConsolePatch patch(ctx.doc.db, QStringLiteral("Patch"));
    patch.Channel = modTextTimeUtils::WholePart(fw::Val(values.number));
    patch.Type = values.product;
    patch.TypeManufacturer = values.manufacturer;
    patch.Name = values.note;
    patch.PatchNote = values.note;
    patch.Swap = values.swap;
    patch.DMXPanInv = values.panInvert;
    patch.DMXTiltInv = values.tiltInvert;
    patch.ProportionalPatchIntensity = values.intensity;
    patch.ControlDMXUniverse = values.controlUniverse;
    patch.ControlDMXAddress = values.controlAddress;
    patch.ControlHost = values.controlHost;
    patch.IntensityDMXUniverse = values.intensityUniverse;
    patch.IntensityDMXAddress = values.intensityAddress;
    patch.IntensityHost = values.intensityHost;
    if (saveRow(ctx, writer, kPatchKind, QStringLiteral("Patch"), patch, QStringLiteral("Patch Save Object Error: "), line)) {
        LogText(ctx, line);
        return;
    }
    // A fixture the database refuses is told in the debug log too, and the
    // next one follows.
    if (patch.Error())
        modAppGlobals::WriteDebugLog(QStringLiteral("Patch Save Object Error: ") + patch.ErrorMessage());
}

// Takes the steps the reading pass found, in order, writing the rows.
void store(Hog4ImportContext& ctx, RowWriter& writer, const Reading& reading)
{
    for (const Step& step : reading.steps) {
        switch (step.kind) {
        case Step::Checkpoint:
            if (ctx.checkpoint)
                ctx.checkpoint();
            break;
        case Step::Log: LogText(ctx, step.text); break;
        case Step::Line2: setLine(ctx, 2, step.text); break;
        case Step::Line3: setLine(ctx, 3, step.text); break;
        case Step::Maximum:
            if (ctx.progress)
                ctx.progress->SetProgressMaximum(step.value);
            break;
        case Step::Value:
            if (ctx.progress)
                ctx.progress->SetProgressValue(step.value);
            break;
        case Step::SaveCue: saveCue(ctx, writer, reading.cues[size_t(step.value)]); break;
        case Step::SavePatch: savePatch(ctx, writer, reading.patches[size_t(step.value)], step.text); break;
        }
    }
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

    // Everything is checked before the show is touched, so a replace import
    // never removes the show's console data for a file it then refuses.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        modAppGlobals::WriteDebugLog(QStringLiteral("An Exception occured reading the xml file."));
        logDuration(ctx, clock);
        return Outcome::Refused;
    }
    const bool empty = file.atEnd();
    const Reading found = readFile(file, ctx);
    file.close();
    // Only a text that is no XML document says so; an empty file and a
    // document of another root end with the time line alone.
    if (!empty && !found.wellFormed)
        LogText(ctx, QStringLiteral("XML file is not a Hog4 file."));
    if (!found.wellFormed || found.rootName.compare(QLatin1String("Hog"), Qt::CaseInsensitive) != 0) {
        logDuration(ctx, clock);
        return Outcome::Refused;
    }

    // The show becomes Hog 4 data with tracking cues, and the file the one
    // imported, with the commit of the file's first stored row; a show that
    // will not take them keeps the file out before anything is removed.
    ctx.doc.consoleDataFormat = Hog4ImportContext::kConsoleDataFormat;
    ctx.doc.consoleControlType = QStringLiteral("tracking");
    if (!ConsoleDataOps::StoreConsoleWithRows(ctx.doc, ctx.rows, displayName, ctx.consoleRefusal)) {
        LogText(ctx, QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText());
        LogText(ctx, QStringLiteral("ERROR - ") + ctx.consoleRefusal);
        logDuration(ctx, clock);
        return Outcome::KeptOut;
    }
    RowWriter writer(ctx);
    if (ctx.replace && !writer.DeferReplace()) {
        logDuration(ctx, clock);
        return Outcome::KeptOut;
    }
    // Each row is stored on its own: a row the show refuses is left out, the
    // others still go in, and a failure raised midway keeps the rows before it.
    LogText(ctx, QStringLiteral("XML Nodes in file."));
    for (const QString& node : found.rootChildren)
        LogText(ctx, QStringLiteral("Node: ") + node);
    LogText(ctx, kSeparator);
    store(ctx, writer, found);
    writer.End();
    logDuration(ctx, clock);
    // A file that brought no row, or whose every row the show refused.
    return ctx.rows.StoredSome() ? Outcome::Stored : Outcome::NotStored;
}

} // namespace modImportHog4XML
