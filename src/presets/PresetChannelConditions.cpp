/*
 * Turns the text of a channel choice into an SQL condition on preset rows. Parse reads the text
 * into an item, FixtureTypeLookup gives its two numbers with an absent one as 0, NeedsFixtureType
 * tells whether the condition will use a fixture type, and Rows builds the condition with its
 * bound values. The functions keep no state; the item carries what Parse found to the others.
 */
#include "presets/PresetChannelConditions.h"

#include "platform/FwText.h"

#include <QStringList>

namespace PresetChannelConditions {

ChannelItem Parse(const QString& name)
{
    ChannelItem item;
    // Finds the prefix wherever it stands, in either letter case, and cuts out that one
    // occurrence; text before it stays in rest.
    auto after = [&](const QString& prefix, QString& rest) {
        const qsizetype at = name.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        rest = QString(name).remove(at, prefix.size());
        return true;
    };
    QString rest;
    if (after(QStringLiteral("Chan/Fix "), rest)) {
        const QStringList parts = rest.split(QLatin1Char('/'));
        // Splitting an empty text still yields one empty part, so the test on rest is what catches
        // a prefix with nothing behind it.
        if (rest.isEmpty() || parts.isEmpty())
            return item;
        item.kind = ChannelItem::ChannelAndFixture;
        item.channel = int64_t(fw::Val(parts.value(0)));
        item.fixture = int64_t(fw::Val(parts.value(1)));
    } else if (after(QStringLiteral("Channel "), rest)) {
        item.kind = ChannelItem::ChannelOnly;
        item.channel = int64_t(fw::Val(rest));
    } else if (after(QStringLiteral("Fixture "), rest)) {
        item.kind = ChannelItem::FixtureOnly;
        item.fixture = int64_t(fw::Val(rest));
    }
    return item;
}

void FixtureTypeLookup(const ChannelItem& item, int64_t& channel, int64_t& fixture)
{
    channel = item.kind == ChannelItem::FixtureOnly ? 0 : item.channel;
    fixture = item.kind == ChannelItem::ChannelOnly ? 0 : item.fixture;
}

// Must hold for the same formats and kinds as the branches of Rows that bind fixtureType.
bool NeedsFixtureType(const ChannelItem& item, int64_t format)
{
    return format == 4 || (format == 6 && item.kind == ChannelItem::ChannelOnly);
}

Condition Rows(const ChannelItem& item, int64_t format, const QString& fixtureType, const QString* presetType)
{
    Condition c;
    const QString type = presetType ? QStringLiteral(" AND PresetType = ?") : QString();
    // The values have to follow the order of the question marks, so each use of type in the text
    // is paired with one addType call.
    auto addType = [&] {
        if (presetType)
            c.values << *presetType;
    };
    QString own;
    switch (item.kind) {
    case ChannelItem::ChannelAndFixture:
        own = QStringLiteral("Channel = ? AND Fixture = ?");
        c.values << QVariant::fromValue<qint64>(item.channel) << QVariant::fromValue<qint64>(item.fixture);
        break;
    case ChannelItem::ChannelOnly:
        own = QStringLiteral("Channel = ?");
        c.values << QVariant::fromValue<qint64>(item.channel);
        break;
    case ChannelItem::FixtureOnly:
        own = QStringLiteral("Fixture = ? AND Channel IS NULL");
        c.values << QVariant::fromValue<qint64>(item.fixture);
        break;
    // The condition 0 is false for each row, so an item of no kind selects nothing and binds no
    // values.
    case ChannelItem::None: c.where = QStringLiteral("0"); return c;
    }
    addType();
    c.where = QLatin1Char('(') + own + type + QLatin1Char(')');
    const QString order
        = presetType ? QStringLiteral(" ORDER BY PresetIDNumber") : QStringLiteral(" ORDER BY PresetType, PresetIDNumber");
    // The alternatives are joined by OR without outer brackets, so a caller adding an AND must
    // bracket them.
    if (format == 4) {
        c.where
            += QStringLiteral(" OR (Mode = 1 AND FixtureType = ?") + type + QStringLiteral(" AND Channel = 0 AND Fixture = 0)");
        c.values << fixtureType;
        addType();
        c.where += QStringLiteral(" OR (Mode = 2") + type + QLatin1Char(')');
        addType();
        c.order = order;
    } else if (format == 6 && item.kind == ChannelItem::ChannelOnly) {
        // For channel 5 and preset type T the finished text has four marks, bound as 5, T,
        // fixtureType, T; without a type they are 5, fixtureType.
        c.where += QStringLiteral(" OR (Mode = 1 AND FixtureType = ?") + type + QStringLiteral(" AND Channel = 0)");
        c.values << fixtureType;
        addType();
        c.order = order;
    }
    return c;
}

} // namespace PresetChannelConditions
