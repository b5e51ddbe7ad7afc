/*
 * Fills combo boxes from rows of the profile library. Each function puts a PopupFill on the stack,
 * which empties the popup and blocks its signals, then reads a record set and adds a row per
 * usable value, noting the row to choose. The choice is made when the PopupFill is destroyed, so
 * an early return leaves the popup empty and the caller's blocking state restored. The lens and
 * DMX mode popups share one routine, the two bay popups another.
 */
#include "profiles/library/ProfilePopups.h"

#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QComboBox>

namespace ProfilePopups {

namespace {

// A column the record set does not have counts as false.
bool flag(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    return f && f->BooleanValue();
}

QString numbered(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// Holds the popup's signals back while its rows are added; the selection is set last.
// A caller that fills quietly has blocked the popup already, and it stays blocked:
// its change handler must not hear the final selection either.
class PopupFill {
public:
    explicit PopupFill(QComboBox* popup) : mPopup(popup)
    {
        mPopup->clear();
        mWasBlocked = mPopup->blockSignals(true);
    }
    // A combo box chooses its first row by itself when one is added to an empty list. Going back
    // to -1 while still blocked makes the last call a real change: without it, choosing row 0
    // would change nothing and the handler would not hear it.
    ~PopupFill()
    {
        mPopup->setCurrentIndex(-1);
        mPopup->blockSignals(mWasBlocked);
        if (mSelected >= 0)
            mPopup->setCurrentIndex(mSelected);
    }
    int add(const QString& rowText)
    {
        mPopup->addItem(rowText);
        return mPopup->count() - 1;
    }
    void setTag(int row, const QVariant& tag) { mPopup->setItemData(row, tag); }
    // Only remembers the row; a later call replaces an earlier one, so of several matching rows
    // the last is chosen.
    void select(int row) { mSelected = row; }
    int count() const { return mPopup->count(); }

private:
    QComboBox* mPopup;
    bool mWasBlocked = false;
    int mSelected = -1;
};

// Lens and DMX mode popups: entries 1 to 20 with a non-empty name. Only a DMX
// mode row is tagged, with its entry's number, which a gap among the named
// entries would otherwise lose.
enum class Tag { None, EntryNumber };
// A given toSelect overrules the profile's default flags: when no entry has that name, no row is
// chosen, even if one is flagged as default.
void fillNumbered(const QString& profileName, QComboBox* popup, const QString& toSelect, const char* namePrefix,
                  const char* defaultPrefix, Tag tag)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = ProfileDBTools::SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return;
    // Row and entry number part ways at a gap: with entries 1 and 3 named and 2 empty, the rows
    // are 0 and 1 and their tags 1 and 3.
    for (int n = 1; n <= 20; ++n) {
        const QString name = rs->FieldText(numbered(namePrefix, n));
        if (name.isEmpty())
            continue;
        // A combo box shows "&" as it is.
        const int row = fill.add(name);
        if (tag == Tag::EntryNumber)
            fill.setTag(row, QVariant::fromValue<qint64>(n));
        if (!toSelect.isEmpty()) {
            if (fw::TextEquals(name, toSelect))
                fill.select(row);
        } else if (flag(*rs, numbered(defaultPrefix, n))) {
            fill.select(row);
        }
    }
    // The record set is closed before fill is destroyed, so a change handler started by the
    // selection runs after this read has ended.
    rs->Close();
}

void fillBay(const QString& profileName, QComboBox* popup, const QString& toSelect, int bay)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = ProfileDBTools::SelectProfileByName(profileName);
    if (!rs || rs->RecordCount() < 1)
        return;
    const QString suffix = QString::number(bay);
    // The default item goes in first, which is what lets row 0 stand for it below.
    const QString defaultItem = rs->FieldText(QStringLiteral("Bay_DefaultItem") + suffix);
    QStringList items;
    if (!defaultItem.isEmpty())
        items << defaultItem;
    for (const char* letter : {"A", "B", "C", "D"}) {
        // The letter comes before the bay number, as in Bay_OptionalItemA1 for bay 1.
        const QString item = rs->FieldText(QStringLiteral("Bay_OptionalItem") + QLatin1String(letter) + suffix);
        if (!item.isEmpty())
            items << item;
    }
    // The popup was emptied by fill, so an item's index in the list is also its row.
    for (const QString& item : items)
        fill.add(item);
    if (!toSelect.isEmpty()) {
        for (int i = 0; i < items.size(); ++i)
            if (fw::TextEquals(items.at(i), toSelect))
                fill.select(i);
    } else if (!defaultItem.isEmpty()) {
        fill.select(0);
    }
    rs->Close();
}

} // namespace

void FillProfileNamePopup(const QString& manufacturer, QComboBox* popup, const QString& profileName)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = ProfileDBTools::SelectBound(
        "ProfilePopups", QStringLiteral("SELECT Name FROM FixtureProfiles WHERE Manufacturer = ? ORDER BY Name"), {manufacturer});
    if (!rs)
        return;
    // IdxField counts columns from 1, so 1 is the query's only column.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString name = rs->IdxField(1)->StringValue();
        const int row = fill.add(name);
        if (fw::TextEquals(name, profileName))
            fill.select(row);
    }
    rs->Close();
}

void FillManufacturerPopup(QComboBox* popup, const QString& manufacturer)
{
    if (!popup)
        return;
    PopupFill fill(popup);
    RecordSetPtr rs = ProfileDBTools::RequireProfileDB("ProfilePopups.FillManufacturerPopup")
                          ->SQLSelect(QStringLiteral("SELECT DISTINCT Manufacturer FROM FixtureProfiles ORDER BY Manufacturer"));
    if (!rs)
        return;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString stored = rs->IdxField(1)->StringValue();
        // A combo box shows its text literally: the stored name, with no doubled "&".
        const int row = fill.add(stored);
        // The tag carries the stored name for callers such as WindProfiles, which reads it back
        // with currentData to query by manufacturer.
        fill.setTag(row, stored);
        if (!manufacturer.isEmpty() && fw::TextEquals(stored, manufacturer))
            fill.select(row);
    }
    rs->Close();
}

void FillFrontLensPopup(const QString& profileName, QComboBox* popup, const QString& lens)
{
    fillNumbered(profileName, popup, lens, "Optical_FrontLensName", "Optical_FrontLensDefault", Tag::None);
}

void FillInternalLensPopup(const QString& profileName, QComboBox* popup, const QString& lens)
{
    fillNumbered(profileName, popup, lens, "Optical_InternalLensName", "Optical_InternalLensDefault", Tag::None);
}

void FillDMXModePopup(const QString& profileName, QComboBox* popup, const QString& modeName)
{
    fillNumbered(profileName, popup, modeName, "Control_DMXModeName", "Control_DMXModeDefault", Tag::EntryNumber);
}

void FillBay1ItemPopup(const QString& profileName, QComboBox* popup, const QString& item)
{
    fillBay(profileName, popup, item, 1);
}

void FillBay2ItemPopup(const QString& profileName, QComboBox* popup, const QString& item)
{
    fillBay(profileName, popup, item, 2);
}

} // namespace ProfilePopups
