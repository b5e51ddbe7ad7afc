/*
 * Turns the bytes of a delimited text into one unexecuted group of add and modify commands. Each
 * run builds a fresh Pass, which maps field positions to import ids, indexes the show's keys and
 * then takes the lines in order. A record's cells land in a text array by id, one key picks the
 * fixture, and the record either changes a matched fixture or builds a new one. Line order
 * matters: the last fixture matched or added is remembered, because a following record may be
 * folded into it. Changes are made on in-memory fixture records that the commands are given.
 */
#include "rig/textfiles/RigTextImporter.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdModifyFixtures.h"
#include "common/ImportFieldMarker.h"
#include "common/text/modDMXAddress.h"
#include "common/text/modTextTimeUtils.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/TextCodecs.h"
#include "records/rig/CFixture.h"
#include "rig/textfiles/RigTextFields.h"

#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <array>
#include <cmath>
#include <optional>

using namespace RigTextFields;

namespace {

constexpr int kChangeSourceImport = 2;
constexpr int64_t kMaxUniverse = 702;
constexpr int64_t kMaxAddress = 512;
constexpr int64_t kMaxSystem = 10;
const QString kTable = QStringLiteral("Fixtures");

// The one checked reading of a whole number: the leading number, truncated
// toward zero; none when it is not finite or lies beyond the 32-bit integers
// the columns hold, so no value is cast out of its range.
std::optional<int64_t> wholeNumber(const QString& text)
{
    // The finite test comes first because a NaN would pass both comparisons. The bounds lie one
    // past the integer range since truncation follows: 2147483647.9 is accepted and gives
    // 2147483647, while 2147483648 gives none.
    const double d = fw::Val(text);
    if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0)
        return std::nullopt;
    return int64_t(std::trunc(d));
}

bool isNumber(const QString& text) { return modTextTimeUtils::IsNumericText(text); }

// A universe from its number or letters; 0 when it names none. A numeric text
// too large for any universe names none before the show's zero-based
// numbering is applied to it.
int64_t universeOf(const QString& text, bool startAtZero)
{
    // Callers accept 1 to 702 only, so the 0 returned here ends in their out-of-range branch.
    // Letters are not numeric and go straight on to the conversion.
    if (isNumber(text) && !wholeNumber(text))
        return 0;
    return modDMXAddress::UniverseFromText(text, startAtZero);
}

// The system a text names: a number as it reads (0 and numbers above 10 are
// kept as given), a letter A to F, or the name of one of the show's systems;
// none otherwise.
std::optional<int64_t> systemOf(const QString& text, const QStringList& names)
{
    // Numbers are settled before names, so a system whose name is itself a number cannot be picked
    // by that name. The value is not checked against the known systems: "14" gives 14.
    if (isNumber(text))
        return wholeNumber(text);
    // A single letter A to F wins over a system of the same name: "b" becomes 'B' - 'A' + 1 = 2.
    // Any other single character, such as "G", goes on to the name search.
    if (text.size() == 1) {
        const QChar c = text[0].toUpper();
        if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            return int64_t(c.unicode() - u'A' + 1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // The index is the system number, so entry 0 is passed over. The list may be shorter than ten
    // names, and of two systems with equal names the lower number wins.
    for (int64_t n = 1; n <= kMaxSystem && n < names.size(); ++n)
        if (!names[n].isEmpty() && fw::TextEquals(names[n], text))
            return n;
    return std::nullopt;
}

QString number(int64_t v) { return QString::number(v); }

} // namespace

// One run over one file: the record texts, the keys of the show and the
// fixtures the run holds.
struct RigTextImporter::Pass {
    // Held by reference, which works because a Pass lives only inside Run, while the importer's
    // context and the caller's options last longer.
    const RigImportContext& ctx;
    const Options& options;
    // A copy, so the Lightwright override in the constructor stays within this run and leaves the
    // importer's context unchanged for the next.
    OpenShowPreferences format;
    // Its initialiser reads ctx, so it must stay declared after ctx: members are initialised in
    // the order of declaration.
    std::shared_ptr<CmdGrpRigTextImport> group = std::make_shared<CmdGrpRigTextImport>(ctx.log);

    // The cells of the current record by import id. An entry still holding kUnusedField was not
    // supplied. The array also covers the ids past kAppliedCount, since the internal ID is needed
    // for the lookup.
    std::array<QString, kImportFieldCount> texts;
    std::vector<int> positions; // import id of each field position; -1 none
    int highestIndex = -1;

    // Each key maps to the first fixture the show lists with it, as the
    // lookup by that column would find it.
    QHash<QString, QString> byLightwrightID;
    QHash<QString, QString> byExternalID;
    SQLitePreparedStatementPtr byUUID;
    SQLitePreparedStatementPtr byChannel;

    // One record and at most one modify command per matched fixture for the
    // whole run, so a second record of the same fixture builds on the first.
    struct Matched {
        std::shared_ptr<CFixture> fixture;
        bool commanded = false;
    };
    QHash<QString, Matched> matched;

    // The last fixture matched or added, null before the first. A folded record does not replace
    // it, so units 12.1 and 12.2 can both fold into unit 12.
    std::shared_ptr<CFixture> previous;
    QString previousMatchedUUID; // empty when the previous fixture is new
    // The matched fixture whose fields the record is changing.
    std::shared_ptr<CFixture> changing;

    Pass(const RigImportContext& c, const Options& o) : ctx(c), options(o), format(c.addressFormat)
    {
        // The exchange file writes patch points as "universe/address" in
        // numbers whatever the show shows, so it reads them back that way.
        if (options.lightwrightMode) {
            format.UniverseFormat = 2;
            format.UniverseSeparator = QStringLiteral("/");
        }
    }

    // Without a log callback, and with logOnceStored off, the line is dropped. `changed` matters
    // only to held lines, which are kept together with the fixture they speak of.
    void log(const QString& line, const std::shared_ptr<CFixture>& changed = {}) const
    {
        if (ctx.logOnceStored)
            group->HoldLine(line, changed);
        else if (ctx.log)
            ctx.log(line);
    }

    const QString& text(int id) const { return texts[size_t(id)]; }
    bool supplied(int id) const { return text(id) != kUnusedField; }

    // Uses the record's own texts, not the fixture's values, so a key that the record does not
    // supply appears as the unused-field marker.
    QString prefix() const
    {
        return QStringLiteral("Lightwright ID(Channel) : ") + text(LightwrightID) + QLatin1Char('(') + text(Channel)
               + QLatin1Char(')');
    }

    void logChange(const QString& label, const QString& from, const QString& to, const QString& lw = QString()) const
    {
        log(prefix() + QStringLiteral(" - ") + lw + QStringLiteral("Modifiying '") + label + QStringLiteral("' From : '") + from
                + QStringLiteral("' To : '") + to + QLatin1Char('\''),
            changing);
    }

    // Must run before the first lookup. The two hashes are filled once, so they show the fixtures
    // as they stood before the import; nothing this run adds enters them.
    void buildIndexes()
    {
        if (!ctx.db)
            throw NilObjectException(QStringLiteral("RigTextImporter - no show database"));
        RecordSetPtr rs = ctx.db->SQLSelect(QStringLiteral("SELECT UUID, LightwrightID, ExternalID FROM Fixtures"));
        if (!rs)
            throw DatabaseException(QStringLiteral("The fixtures of the show could not be read. DB error : ")
                                    + ctx.db->ErrorMessage());
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const QString uuid = rs->FieldText(QStringLiteral("UUID"));
            const QString lw = rs->FieldText(QStringLiteral("LightwrightID"));
            const QString ext = rs->FieldText(QStringLiteral("ExternalID"));
            if (!lw.isEmpty() && !byLightwrightID.contains(lw))
                byLightwrightID.insert(lw, uuid);
            if (!ext.isEmpty() && !byExternalID.contains(ext))
                byExternalID.insert(ext, uuid);
        }
        byUUID = ctx.db->Prepare(QStringLiteral("SELECT UUID FROM Fixtures WHERE UUID = ?"));
        byChannel = ctx.db->Prepare(QStringLiteral("SELECT UUID FROM Fixtures WHERE Channel = ?"));
    }

    static QString firstUUID(const SQLitePreparedStatementPtr& statement, const QString& key)
    {
        if (!statement)
            return {};
        RecordSetPtr rs = statement->SQLSelect({QVariant(key)});
        if (!rs || rs->AfterLastRow())
            return {};
        return rs->FieldText(QStringLiteral("UUID"));
    }

    // The UUID of the record's fixture by its one key; empty when none.
    QString lookup() const
    {
        // The first usable key decides alone, with no fall-through when it finds nothing. A record
        // with an unknown Lightwright ID and channel 12 becomes a new fixture even if the show has
        // a channel 12. An empty cell is not usable and passes the choice to the next key.
        auto usable = [this](int id) { return supplied(id) && !text(id).isEmpty(); };
        if (usable(LightwrightID))
            return byLightwrightID.value(text(LightwrightID));
        if (usable(ExternalID))
            return byExternalID.value(text(ExternalID));
        if (usable(InternalID))
            return firstUUID(byUUID, text(InternalID));
        return firstUUID(byChannel, text(Channel));
    }

    // ---- matched fixtures ----

    bool applyText(CFixture& f, const ImportField& field, const QString& t)
    {
        const QString old = f.GetFieldValue(QLatin1String(field.column)).toString();
        if (fw::TextEquals(t, old))
            return false;
        logChange(QLatin1String(field.label), old, t);
        f.SetField(QLatin1String(field.column), t, kChangeSourceImport);
        return true;
    }

    // Returns true when the fixture must be written by a modify command. The old values come from
    // the run's shared record, so they include what earlier records of the same fixture have set.
    bool applyField(CFixture& f, int id)
    {
        const ImportField& field = Import(id);
        const QString& t = text(id);
        const QString column = QLatin1String(field.column);
        const QString label = QLatin1String(field.label);
        switch (field.family) {
        case Family::Text: return applyText(f, field, t);
        case Family::YesNo: {
            const QString old = f.GetFieldValue(column).toBool() ? QStringLiteral("True") : QStringLiteral("False");
            if (fw::TextEquals(t, old))
                return false;
            logChange(label, old, t);
            f.SetField(column, fw::TextEquals(t, QStringLiteral("True")), kChangeSourceImport);
            return true;
        }
        case Family::Whole: {
            const int64_t old = f.GetFieldValue(column).toLongLong();
            // A number beyond the 32-bit range counts as 0: against a stored 0 nothing happens,
            // against a stored 7 the column becomes 0.
            const std::optional<int64_t> n = wholeNumber(t);
            const double value = n ? fw::Val(t) : 0.0;
            if (double(old) == value)
                return false;
            logChange(label, number(old), t);
            f.SetField(column, qlonglong(n.value_or(0)), kChangeSourceImport);
            return true;
        }
        case Family::Coordinate: {
            const double old = f.GetFieldValue(column).toDouble();
            const double value = ReadCoordinate(t);
            if (old == value)
                return false;
            logChange(label, fw::Str(old), t);
            f.SetField(column, value, kChangeSourceImport);
            return true;
        }
        case Family::Channel: {
            const int64_t old = f.Channel;
            if (fw::TextEquals(t, number(old)))
                return false;
            // On a matched fixture "0" or a negative number keeps the channel it has, without a
            // log line. "7.9" is stored as 7, though the log shows the text as read.
            const std::optional<int64_t> n = wholeNumber(t);
            if (!n || *n < 1)
                return false;
            logChange(label, number(old), t);
            f.SetField(column, qlonglong(*n), kChangeSourceImport);
            return true;
        }
        case Family::Universe: {
            const int64_t old = f.GetFieldValue(column).toLongLong();
            if (fw::TextEquals(t, number(old)))
                return false;
            logChange(label, number(old), t);
            const int64_t u = universeOf(t, format.UniverseStartAtZero);
            // An out-of-range universe clears the column and still counts as a change: "900"
            // stores 0, and the log gets both the change line and the range message.
            const bool ok = u >= 1 && u <= kMaxUniverse;
            f.SetField(column, qlonglong(ok ? u : 0), kChangeSourceImport);
            if (!ok)
                log(UniverseOutOfRangeMessage(field.kind));
            return true;
        }
        case Family::Address: {
            const int64_t old = f.GetFieldValue(column).toLongLong();
            if (fw::TextEquals(t, number(old)))
                return false;
            logChange(label, number(old), t);
            const std::optional<int64_t> a = wholeNumber(t);
            // Tested after truncation: "512.9" is stored as 512, while "513" stores 0 and adds the
            // range message.
            const bool ok = a && *a >= 1 && *a <= kMaxAddress;
            f.SetField(column, qlonglong(ok ? *a : 0), kChangeSourceImport);
            if (!ok)
                log(AddressOutOfRangeMessage(field.kind));
            return true;
        }
        case Family::Formatted: {
            const QString column2 = QLatin1String(field.column2);
            int64_t u = 0;
            int64_t a = 0;
            // A text that does not parse clears the whole patch point, universe and address both,
            // and counts as a change. setNewField differs here: it leaves a new fixture's columns
            // as they are.
            if (!modDMXAddress::ParseDMXAddressForShow(t, u, a, format)) {
                f.SetField(column, qlonglong(0), kChangeSourceImport);
                f.SetField(column2, qlonglong(0), kChangeSourceImport);
                log(FormatMessage(field.kind));
                return true;
            }
            const int64_t oldU = f.GetFieldValue(column).toLongLong();
            const int64_t oldA = f.GetFieldValue(column2).toLongLong();
            if (oldU == u && oldA == a)
                return false;
            // The old side is the two stored numbers with a space between them, the new side the
            // text as read: a fixture at 3 and 101 given "3/102" logs From '3 101' To '3/102'.
            logChange(label, number(oldU) + QLatin1Char(' ') + number(oldA), t);
            f.SetField(column, qlonglong(u), kChangeSourceImport);
            f.SetField(column2, qlonglong(a), kChangeSourceImport);
            return true;
        }
        case Family::FixtureType: {
            if (fw::TextEquals(t, f.FixtureType))
                return false;
            if (!options.lightwrightMode)
                return applyText(f, field, t);
            // In Lightwright mode a text equal to either type changes nothing; only one that
            // differs from both is written to both. InstrumentType comes later in the id order, so
            // a separately supplied instrument type is applied on top.
            if (fw::TextEquals(t, f.InstrumentType))
                return false;
            const QString lw = QStringLiteral("*LW* ");
            logChange(QStringLiteral("Fixture Type"), f.FixtureType, t, lw);
            logChange(QStringLiteral("Instrument Type"), f.InstrumentType, t, lw);
            f.SetField(QStringLiteral("FixtureType"), t, kChangeSourceImport);
            f.SetField(QStringLiteral("InstrumentType"), t, kChangeSourceImport);
            return true;
        }
        case Family::System: {
            const int64_t old = f.DMXSystem;
            // Starting from the old value means an unknown name is logged and then falls out as no
            // change. The change line shows the resolved number: "b" on system 1 logs From '1' To
            // '2'.
            int64_t n = old;
            if (const std::optional<int64_t> s = systemOf(t, ctx.systemNames))
                n = *s;
            else
                logUnknownSystem(t);
            if (n == old)
                return false;
            logChange(label, number(old), number(n));
            f.SetField(column, qlonglong(n), kChangeSourceImport);
            return true;
        }
        }
        return false;
    }

    void logUnknownSystem(const QString& t) const
    {
        log(prefix() + QStringLiteral(" - Unable to find system name : '") + t + QLatin1Char('\''));
    }

    void updateMatched(const QString& uuid)
    {
        // A fixture is read from the show once per run. Reading it again for a second record would
        // lose the first record's changes, which exist only in memory until the group runs.
        auto it = matched.find(uuid);
        if (it == matched.end()) {
            auto fixture = std::make_shared<CFixture>(uuid, ctx.db, kTable);
            if (fixture->Error())
                throw DatabaseException(QStringLiteral("The fixture ") + uuid + QStringLiteral(" could not be read. DB error : ")
                                        + fixture->ErrorMessage());
            it = matched.insert(uuid, Matched{fixture, false});
        }
        CFixture& f = *it->fixture;
        bool changed = false;
        changing = it->fixture;
        // Ids are applied in enum order, and each formatted field follows its universe and
        // address, so it has the last word when a record supplies all three. The loop stops before
        // the internal ID, which only identifies the fixture.
        for (int id = 0; id < kAppliedCount; ++id)
            if (supplied(id) && applyField(f, id))
                changed = true;
        changing.reset();
        if (changed)
            commandMatched(*it);
        // Set even when nothing changed, because the next record may be a further part of this
        // unit.
        previous = it->fixture;
        previousMatchedUUID = uuid;
    }

    void commandMatched(Matched& m)
    {
        if (m.commanded)
            return;
        group->AppendCommand(std::make_shared<CmdModifyFixtures>(m.fixture));
        m.commanded = true;
    }

    // ---- new fixtures ----

    void setNewField(CFixture& f, int id)
    {
        // There is no old value to compare with, so no change lines are logged, only the range and
        // format messages.
        const ImportField& field = Import(id);
        const QString& t = text(id);
        const QString column = QLatin1String(field.column);
        switch (field.family) {
        case Family::Text:
        case Family::FixtureType: f.SetField(column, t, kChangeSourceImport); return;
        case Family::YesNo: f.SetField(column, fw::TextEquals(t, QStringLiteral("True")), kChangeSourceImport); return;
        case Family::Whole:
        // Unlike on a matched fixture, a channel without a readable whole number is stored as 0.
        // Channel 0 is also one of the conditions for folding.
        case Family::Channel: f.SetField(column, qlonglong(wholeNumber(t).value_or(0)), kChangeSourceImport); return;
        case Family::Coordinate: f.SetField(column, ReadCoordinate(t), kChangeSourceImport); return;
        case Family::Universe: {
            const int64_t u = universeOf(t, format.UniverseStartAtZero);
            const bool ok = u >= 1 && u <= kMaxUniverse;
            f.SetField(column, qlonglong(ok ? u : 0), kChangeSourceImport);
            if (!ok)
                log(UniverseOutOfRangeMessage(field.kind));
            return;
        }
        case Family::Address: {
            const std::optional<int64_t> a = wholeNumber(t);
            const bool ok = a && *a >= 1 && *a <= kMaxAddress;
            f.SetField(column, qlonglong(ok ? *a : 0), kChangeSourceImport);
            if (!ok)
                log(AddressOutOfRangeMessage(field.kind));
            return;
        }
        case Family::Formatted: {
            int64_t u = 0;
            int64_t a = 0;
            if (!modDMXAddress::ParseDMXAddressForShow(t, u, a, format)) {
                log(FormatMessage(field.kind));
                return;
            }
            f.SetField(column, qlonglong(u), kChangeSourceImport);
            f.SetField(QLatin1String(field.column2), qlonglong(a), kChangeSourceImport);
            return;
        }
        case Family::System: return; // set by newSystem, supplied or not
        }
    }

    int64_t newSystem() const
    {
        // A new fixture gets system 1 when the field is absent or names no system; neither case is
        // logged here.
        if (!supplied(System))
            return 1;
        const QString& t = text(System);
        if (const std::optional<int64_t> s = systemOf(t, ctx.systemNames))
            return *s;
        return 1;
    }

    static QString unitStem(const QString& unit)
    {
        // Cuts at the first dot: "12.1" and "12.1.2" both give "12", and "12" stays as it is.
        const qsizetype dot = unit.indexOf(QLatin1Char('.'));
        return dot < 0 ? unit : unit.left(dot);
    }

    // The further part of a unit (its external dimmer, a doubler) is folded
    // into the unit's own fixture, the one of the record before it.
    bool foldsIntoPrevious(const CFixture& f) const
    {
        if (!previous)
            return false;
        const CFixture& p = *previous;
        // All conditions must hold: after unit "12", a unit "12.1" with the same position and
        // instrument type and channel 0 is folded. With a channel of its own it stays a separate
        // fixture.
        return f.UnitNumber.contains(QLatin1Char('.')) && fw::TextEquals(f.Position, p.Position)
               && fw::TextEquals(f.InstrumentType, p.InstrumentType) && f.Channel == 0
               && fw::TextEquals(unitStem(f.UnitNumber), unitStem(p.UnitNumber));
    }

    void addNew()
    {
        // The fixture is filled in completely before the folding test, which reads its fields. If
        // it folds, it is dropped and no add command is made.
        auto fixture = std::make_shared<CFixture>(ctx.db, kTable);
        CFixture& f = *fixture;
        for (int id = 0; id < kAppliedCount; ++id) {
            if (id == System)
                f.SetField(QStringLiteral("DMXSystem"), qlonglong(newSystem()), kChangeSourceImport);
            else if (supplied(id))
                setNewField(f, id);
        }
        // Must precede the folding test, which compares instrument types. It also replaces an
        // instrument type the record supplied itself.
        if (options.lightwrightMode)
            f.SetField(QStringLiteral("InstrumentType"), f.FixtureType, kChangeSourceImport);

        if (foldsIntoPrevious(f)) {
            // Only an external dimmer leaves a trace: its DMX universe and address, say 2 and 45,
            // become the previous fixture's intensity patch. A folded part with any other purpose
            // adds nothing.
            if (fw::TextEquals(f.Purpose, QStringLiteral("External Dimmer"))) {
                previous->SetField(QStringLiteral("IntensityDMXUniverse"), qlonglong(f.DMXUniverse), kChangeSourceImport);
                previous->SetField(QStringLiteral("IntensityDMXAddress"), qlonglong(f.DMXAddress), kChangeSourceImport);
                // A matched unit that did not change itself still has to
                // carry its new dimmer patch to the show.
                if (!previousMatchedUUID.isEmpty())
                    commandMatched(matched[previousMatchedUUID]);
            }
            return;
        }
        group->AppendCommand(std::make_shared<CmdAddFixtures>(fixture));
        previous = fixture;
        // Marks the previous fixture as new: a dimmer folded into it needs no modify command,
        // since its add command is already in the group.
        previousMatchedUUID.clear();
    }

    // ---- records ----

    void mapFields(const QString& line)
    {
        const QStringList fields = fw::Split(line, options.delimiter);
        // Positions count from 1, as in the field list. Each surplus cell is logged and ignored; a
        // record with too few cells leaves the remaining fields unsupplied, so they change nothing
        // on a matched fixture.
        for (qsizetype i = 1; i <= fields.size(); ++i) {
            if (i > highestIndex) {
                log(QStringLiteral("Fields probably contain comma characters. This will cause an incorrect import."));
                continue;
            }
            const int id = positions[size_t(i)];
            if (id >= 0)
                texts[size_t(id)] = fields[i - 1];
        }
    }

    void record(const QString& line)
    {
        if (line.isEmpty())
            return;
        // Must come before the mapping, or cells of the previous record would leak into a shorter
        // one.
        texts.fill(kUnusedField);
        mapFields(line);
        if (!supplied(Channel) && !supplied(LightwrightID) && !supplied(ExternalID) && !supplied(InternalID)) {
            log(QStringLiteral("Record with no Channel, External ID, Internal ID or Lightwright ID encountered. Record "
                               "ignored."));
            return;
        }
        const QString uuid = lookup();
        if (uuid.isEmpty())
            addNew();
        else
            updateMatched(uuid);
    }

    void go(const QByteArray& bytes, const QStringList& fieldNames)
    {
        highestIndex = int(fieldNames.size()) - 1;
        // The maximum keeps one entry even for an empty name list, where highestIndex is -1. Entry
        // 0 is never mapped and stays -1, as do names the import does not recognise.
        positions.assign(size_t(std::max(highestIndex, 0) + 1), -1);
        for (int i = 1; i <= highestIndex; ++i)
            positions[size_t(i)] = ImportIdOf(fieldNames[i]);
        buildIndexes();

        const QStringList lines = Lines(DecodeText(bytes));
        int64_t lineCount = 0;
        for (const QString& line : lines) {
            if (!(lineCount == 0 && options.ignoreFirstRecord))
                record(line);
            // Counts every line, including a skipped heading and empty lines, so the progress
            // figure is a line count and not a record count.
            ++lineCount;
            if (ctx.progress)
                ctx.progress(lineCount);
        }
    }
};

RigTextImporter::RigTextImporter(RigImportContext context) : mContext(std::move(context)) {}

std::shared_ptr<CmdGrpRigTextImport> RigTextImporter::Run(const QByteArray& bytes, const QStringList& fieldNames,
                                                          const Options& options)
{
    Pass pass(mContext, options);
    pass.go(bytes, fieldNames);
    return pass.group;
}

QString RigTextImporter::DecodeText(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(3));
    // Stateless makes a multi-byte sequence cut off at the end count as an error instead of being
    // kept for a next call. A lone byte 8E, "é" in Mac Roman, therefore reaches the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return TextCodecs::DecodeMacRoman(bytes);
}

QStringList RigTextImporter::Lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise yield an extra empty line.
        // "a\r\nb\n" gives "a" and "b"; "a\n\nb" keeps its empty middle line.
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n || lines.isEmpty())
        lines << text.mid(start);
    return lines;
}

double RigTextImporter::ReadCoordinate(const QString& text)
{
    static const QLocale point = [] {
        QLocale c = QLocale::c();
        // Without this option "1,234" would read as 1234 here in every locale. Rejected, it goes
        // to the user's locale, where German reads 1.234 and US English 1234. "1.234" is settled
        // in this first step whatever the locale.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool ok = false;
    double v = point.toDouble(text, &ok);
    if (ok && std::isfinite(v))
        return v;
    // The user's own form, digit grouping included ("1,234.5", "1.234,5").
    v = QLocale().toDouble(text, &ok);
    // The finite test is repeated at each step because a parser may accept "inf" or "nan", and
    // neither may reach a coordinate column.
    if (ok && std::isfinite(v))
        return v;
    v = fw::CDbl(text);
    return std::isfinite(v) ? v : 0.0;
}
