// The rig field popups that the main window fills for the rig data view and
// the fixture dialogs.
#include "mainwindow/windMain.h"

#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwTicks.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CPosition.h"

#include <QSignalBlocker>

namespace {

// Filling never selects a row by itself and never tells the popup's owner:
// only SetListIndexNoEvent selects.
void clearRows(KEPopupMenu& popup)
{
    // Signals stay blocked until this guard goes out of scope, so emptying the popup is not taken
    // for a choice by the user.
    const QSignalBlocker quiet(popup);
    popup.clear();
}

// Appends a row; answers its index.
int appendRow(KEPopupMenu& popup, const QString& text)
{
    const QSignalBlocker quiet(popup);
    const int before = popup.currentIndex();
    popup.addItem(text);
    // A Qt combo box makes the first row added to an empty list current. Putting the old index
    // back, -1 for an empty popup, leaves the selection to the caller.
    if (popup.currentIndex() != before)
        popup.setCurrentIndex(before);
    return popup.count() - 1;
}

// Turns a missing popup into an exception, for builders that have no answer with which to report
// it. The bay and numbered lists return -1 instead.
KEPopupMenu& require(KEPopupMenu* popup)
{
    if (!popup)
        throw NilObjectException(QStringLiteral("KEPopupMenu"));
    return *popup;
}

// A column that the record set lacks throws with the column's name, so a misspelt or absent field
// is not read as an empty value.
const DatabaseField& column(RecordSet& rs, const QString& name)
{
    const DatabaseField* field = rs.Field(name);
    if (!field)
        throw NilObjectException(name);
    return *field;
}

void fillFixedList(KEPopupMenu& popup, const QStringList& rows, const QString& current)
{
    clearRows(popup);
    for (const QString& row : rows) {
        const int index = appendRow(popup, row);
        // Case is ignored. If several rows match, the last one stays selected; if none does, the
        // cleared popup keeps no selection.
        if (row.compare(current, Qt::CaseInsensitive) == 0)
            popup.SetListIndexNoEvent(index);
    }
}

// Answers the index of the row it selects, or -1 when there is no popup, no profile or nothing to
// select. The bay digit ends each column name, as in Bay_OptionalItemA1.
int64_t fillBay(KEPopupMenu* popup, RecordSet* profile, const QString& current, QChar bay)
{
    if (!popup || !profile)
        return -1;
    // The rows are counted from 0, so the popup starts empty.
    clearRows(*popup);
    int64_t selected = -1;
    // The default item takes row 0 and is the selection unless an optional item matches the
    // current text. With a default, A empty, B "Iris" and C "Frost", the rows are 0, 1 and 2:
    // "frost" selects 2, an unknown text selects 0.
    const QString defaultItem = column(*profile, QStringLiteral("Bay_DefaultItem") + bay).StringValue();
    if (!defaultItem.isEmpty())
        selected = appendRow(*popup, defaultItem);
    for (const char option : {'A', 'B', 'C', 'D'}) {
        const QString item = column(*profile, QStringLiteral("Bay_OptionalItem") + QLatin1Char(option) + bay).StringValue();
        if (item.isEmpty())
            continue;
        const int index = appendRow(*popup, item);
        if (item.compare(current, Qt::CaseInsensitive) == 0)
            selected = index;
    }
    // Selected once, after all the rows are in, because a later option may still displace the
    // default.
    if (selected >= 0)
        popup->SetListIndexNoEvent(int(selected));
    return selected;
}

// The 20 numbered slots of a profile: a name and a default flag each.
int64_t fillNumberedList(KEPopupMenu* popup, RecordSet* profile, const QString& current, const QString& namePrefix,
                         const QString& defaultPrefix)
{
    // A missing popup or profile gives the same -1 as a profile without a default, and leaves the
    // popup untouched.
    if (!popup || !profile)
        return -1;
    clearRows(*popup);
    // The default is only answered, not selected; the selection follows the current text alone.
    // The two can therefore point to different entries.
    int64_t defaultSlot = -1;
    for (int n = 1; n <= 20; ++n) {
        const QString name = column(*profile, namePrefix + QString::number(n)).StringValue();
        if (name.isEmpty())
            continue;
        const int index = appendRow(*popup, name);
        // The row keeps its entry's number: with a gap among the named entries
        // the answered slot (number less one) is not the row index.
        popup->setItemData(index, QVariant::fromValue<qint64>(n));
        // The flag is read for named entries only, and the last flagged one wins. With entries 1
        // and 3 named and 3 flagged, the popup has rows 0 and 1, row 1 carries the number 3, and
        // the answer is 2.
        if (column(*profile, defaultPrefix + QString::number(n)).BooleanValue())
            defaultSlot = n - 1;
        if (!current.isEmpty() && name.compare(current, Qt::CaseInsensitive) == 0)
            popup->SetListIndexNoEvent(index);
    }
    popup->setEnabled(true);
    return defaultSlot;
}

// The tick of the last refresh of the positions list by the positions popup,
// shared by every window.
int64_t& lastPositionsRefresh()
{
    // Zero stands for no refresh so far, which makes the first request look the positions up
    // whatever the tick count is.
    static int64_t ticks = 0;
    return ticks;
}

} // namespace

void windMain::BuildPositionsPopup(KEPopupMenu* popup, const QString& current)
{
    ShowDBQuery::Renamed("windMain.BuildPositionsPopup", [&] {
        // Checked before the tick is stamped, so a call without a popup does not use up the
        // refresh.
        KEPopupMenu& p = require(popup);
        // Editors ask for this list at every cell they enter; the fixtures'
        // positions are looked up at most once per 20 ticks, but every popup
        // asked for is filled.
        const int64_t now = FwTicks::Ticks();
        // After a refresh at tick 100, a request at 120 still uses the list as it is and one at
        // 121 refreshes it.
        if (lastPositionsRefresh() == 0 || lastPositionsRefresh() + 20 < now) {
            // Stamped before the lookup, so a lookup that throws also holds off the next one.
            lastPositionsRefresh() = now;
            // True skips the position counts. While a command step is running, this call only
            // schedules the name lookup for after the step, and the rig view is then refreshed if
            // positions were added.
            UpdatePositionsArray(true);
        }
        clearRows(p);
        for (const auto& position : mPositionsArray()) {
            if (!position)
                continue;
            const int index = appendRow(p, position->PositionName);
            // Unlike the other popups, this match is case-sensitive: positions whose names differ
            // only in case are kept apart.
            if (position->PositionName == current)
                p.SetListIndexNoEvent(index);
        }
    });
}

// The answer is the selected row, counted from 0 with empty items left out, not the number of an
// option in the profile.
int64_t windMain::BuildBay1Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
{
    return ShowDBQuery::Renamed("windMain.BuildBay1Popup", [&] { return fillBay(popup, profile, current, QLatin1Char('1')); });
}

int64_t windMain::BuildBay2Popup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
{
    return ShowDBQuery::Renamed("windMain.BuildBay2Popup", [&] { return fillBay(popup, profile, current, QLatin1Char('2')); });
}

void windMain::BuildGoboColourLoadPopup(KEPopupMenu* popup, RecordSet* loads, const QString& current)
{
    ShowDBQuery::Renamed("windMain.BuildGoboColourLoadPopup", [&] {
        KEPopupMenu& p = require(popup);
        clearRows(p);
        // The popup is already cleared here, so having no loads leaves it empty rather than
        // showing the rows of an earlier fixture.
        if (!loads || loads->RecordCount() < 1)
            return;
        // Reads from the record set's current row onward without rewinding, so the caller must
        // hand it over at the first row and gets it back past the last.
        for (; !loads->AfterLastRow(); loads->MoveNext()) {
            const QString name = column(*loads, QStringLiteral("WheelLoad_Name")).StringValue();
            const int index = appendRow(p, name);
            if (name.compare(current, Qt::CaseInsensitive) == 0)
                p.SetListIndexNoEvent(index);
        }
    });
}

// As with the lamp and front lens popups, the answer is the profile's default slot from 0 to 19,
// or -1 for none. It is not a row index; the row's item data holds the slot number plus one.
int64_t windMain::BuildInternalLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
{
    return ShowDBQuery::Renamed("windMain.BuildInternalLensPopup", [&] {
        return fillNumberedList(popup, profile, current, QStringLiteral("Optical_InternalLensName"),
                                QStringLiteral("Optical_InternalLensDefault"));
    });
}

int64_t windMain::BuildLampPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
{
    return ShowDBQuery::Renamed("windMain.BuildLampPopup", [&] {
        return fillNumberedList(popup, profile, current, QStringLiteral("Optical_LampName"),
                                QStringLiteral("Optical_LampDefault"));
    });
}

int64_t windMain::BuildLensPopup(KEPopupMenu* popup, RecordSet* profile, const QString& current)
{
    return ShowDBQuery::Renamed("windMain.BuildLensPopup", [&] {
        return fillNumberedList(popup, profile, current, QStringLiteral("Optical_FrontLensName"),
                                QStringLiteral("Optical_FrontLensDefault"));
    });
}

void windMain::BuildMountingPopup(KEPopupMenu* popup, const QString& current)
{
    ShowDBQuery::Renamed("windMain.BuildMountingPopup", [&] {
        // Built on the first call and shared by later ones. A current text outside this list
        // selects nothing and is not added.
        static const QStringList rows{QStringLiteral("Hanging"),        QStringLiteral("Floor"),
                                      QStringLiteral("Over Rigged"),    QStringLiteral("Vertical Left"),
                                      QStringLiteral("Vertical Right"), QStringLiteral("Vertical Front"),
                                      QStringLiteral("Vertical Back")};
        fillFixedList(require(popup), rows, current);
    });
}

void windMain::BuildOrientationPopup(KEPopupMenu* popup, const QString& current)
{
    ShowDBQuery::Renamed("windMain.BuildOrientationPopup", [&] {
        // Three groups of eight directions give 24 rows, group by group: "Connector SL" is row 0,
        // "Display SL" row 8 and "Arrow OP" row 23.
        static const QStringList rows = [] {
            QStringList out;
            for (const char* group : {"Connector", "Display", "Arrow"})
                for (const char* direction : {"SL", "SR", "US", "DS", "On Stage", "Off Stage", "PS", "OP"})
                    out << QString::fromLatin1(group) + QLatin1Char(' ') + QString::fromLatin1(direction);
            return out;
        }();
        fillFixedList(require(popup), rows, current);
    });
}

void windMain::BuildConsolePatchLayerPopup(KEPopupMenu* popup, const QString& current)
{
    ShowDBQuery::Renamed("windMain.BuildConsolePatchLayerPopup", [&] {
        KEPopupMenu& p = require(popup);
        clearRows(p);
        // Without a connected show the popup stays empty, as it was cleared just before.
        if (!showDB || !showDB->IsConnected())
            return;
        // The rig's layers as the database gives them, an empty layer as an
        // empty row (so a fixture's layer can be chosen away).
        const QString sql = QStringLiteral("SELECT DISTINCT ConsolePatchLayer FROM Fixtures");
        auto rs = showDB->SQLSelect(sql);
        if (!rs) {
            ShowDBQuery::LogSelectError(*showDB, sql);
            return;
        }
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // Fields are counted from 1 here, so this is the query's only column.
            const QString layer = rs->IdxField(1)->StringValue();
            const int index = appendRow(p, layer);
            // An empty current text equals the empty layer, so a fixture without a layer gets the
            // empty row selected if the rig has one.
            if (layer.compare(current, Qt::CaseInsensitive) == 0)
                p.SetListIndexNoEvent(index);
        }
    });
}
