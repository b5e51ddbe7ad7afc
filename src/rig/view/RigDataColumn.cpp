/*
 * Holds the fixed table of rig grid columns and answers questions about it: the index for a key,
 * headings, words of stored lists and chooser orders. Three small builders, one per kind of
 * heading, fill the table on first use, and the lookups then work with indexes or pointers into
 * it. Besides its key a column has a Tag in the grid, a Heading on screen and a ChooserTitle in
 * lists; these agree for plain columns and can differ for language and user columns. Current texts
 * are asked for on each call, so the table itself holds only the fixed titles.
 */
#include "rig/view/RigDataColumn.h"

#include "commands/IDocumentWindow.h"
#include "common/strings/modRigDataLanguageStrings.h"

#include <QHash>
#include <algorithm>

namespace {

namespace L = modRigDataLanguageStrings;
using K = RigDataColumn::HeadingKind;

// The other two builders start from this one and then change the heading kind. A position left at
// -1 keeps the column out of the default set.
RigDataColumn plain(const char* key, const char* title, QStringList fields, int initial, int reset, int position = -1)
{
    RigDataColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromLatin1(title);
    c.fields = std::move(fields);
    c.initialWidth = initial;
    c.resetWidth = reset;
    c.defaultPosition = position;
    return c;
}

// Stores the function and not its result, so the text is looked up whenever a heading is needed.
// The fixed title stays beside it, because the stored lists read some of these columns by title.
RigDataColumn language(const char* key, const char* title, QString (*text)(const QString&), QStringList fields, int initial,
                       int reset, int position = -1)
{
    RigDataColumn c = plain(key, title, std::move(fields), initial, reset, position);
    c.headingKind = K::LanguageString;
    c.languageString = text;
    return c;
}

// For example, user(3) gives the key "User3", the title "User 3" and the field "UserField3". The
// two byte arrays are named variables so that their character pointers stay valid through the call
// to plain.
RigDataColumn user(int number)
{
    const QByteArray key = "User" + QByteArray::number(number);
    const QByteArray title = "User " + QByteArray::number(number);
    RigDataColumn c = plain(key.constData(), title.constData(), {QStringLiteral("UserField%1").arg(number)}, 60, 60);
    c.headingKind = K::UserField;
    c.userField = number;
    return c;
}

// The default positions run from 0 (Channel) to 12 (DMX Slots) without a gap or a repeat. The view
// takes them over directly as grid column numbers, so a change to the default set must keep that
// run whole.
std::vector<RigDataColumn> buildTable()
{
    // Console Patch Layer starts at its reset width so that a shown column is
    // never handed to the grid 0 pixels wide.
    std::vector<RigDataColumn> t = {
        plain("Accessory", "Accessory", {"Accessory"}, 60, 60),
        language("Address", "Address", L::kRigDataColumnHeading_Address, {"DMXUniverse", "DMXAddress"}, 60, 60, 4),
        language("BAddress", "Beam Address", L::kRigDataColumnHeading_BeamAddress, {"BeamDMXUniverse", "BeamDMXAddress"}, 60, 60),
        plain("Baffle", "Baffle", {"Baffle"}, 60, 60),
        language("Bay1Option", "Option Bay 1", L::kRigDataColumnHeading_OptionBay1, {"Bay1Option"}, 90, 90, 6),
        language("Bay2Option", "Option Bay 2", L::kRigDataColumnHeading_OptionBay2, {"Bay2Option"}, 90, 90, 7),
        language("CAddress", "Colour Address", L::kRigDataColumnHeading_ColourAddress, {"ColourDMXUniverse", "ColourDMXAddress"},
                 80, 60),
        plain("Channel", "Channel", {"Channel"}, 70, 70, 0),
        plain("CaseColour", "Case Colour", {"CaseColour"}, 60, 60),
        plain("Circuit", "Circuit", {"SupplyCircuit"}, 60, 60),
        plain("ConsoleID", "Console ID", {"ConsoleID"}, 60, 60),
        plain("ConsoleFixtureProfile", "Console Fixture Profile", {"ConsoleFixtureProfile"}, 100, 60),
        plain("ConsolePatchLayer", "Console Patch Layer", {"ConsolePatchLayer"}, 60, 60),
        plain("DeviceType", "Device Type", {"DeviceType"}, 60, 60),
        plain("ExternalID", "External ID", {"ExternalID"}, 60, 60),
        plain("Filter", "Filter", {"ColourFilter"}, 60, 60),
        plain("FixtureType", "Fixture Type", {"FixtureType"}, 80, 90, 1),
        plain("FixtureID", "Fixture ID", {"FixtureID"}, 60, 60),
        plain("FixtureNumber", "Fixture Number", {"FixtureNumber"}, 80, 60),
        plain("FixtureOptionState", "Fixture Options", {"FixtureOptionState"}, 80, 60),
        plain("FixturePower", "Fixture Power", {"FixturePower"}, 80, 80),
        plain("Frost", "Frost", {"FrostInstalled"}, 60, 60),
        plain("GateGobo", "Gate Gobo", {"GateGobo"}, 60, 60),
        plain("GoboColourLoad", "Gobo/Colour Load", {"WheelLoad"}, 150, 150, 5),
        plain("Mounting", "Mounting", {"Mounting"}, 80, 60),
        language("IAddress", "Intensity Address", L::kRigDataColumnHeading_IntensityAddress,
                 {"IntensityDMXUniverse", "IntensityDMXAddress"}, 100, 80),
        plain("InstrumentType", "Instrument Type", {"InstrumentType"}, 60, 60),
        language("InternalLens", "Internal Lens", L::kRigDataColumnHeading_InternalLens, {"InternalLens"}, 85, 85, 9),
        language("Lamp", "Lamp", L::kRigDataColumnHeading_Lamp, {"Lamp"}, 60, 60, 10),
        language("LampPower", "Lamp Power", L::kRigDataColumnHeading_LampPower, {"LampPower"}, 80, 80),
        language("Lens", "Lens", L::kRigDataColumnHeading_Lens, {"FrontLens"}, 50, 60, 8),
        plain("LocationX", "Location X", {"LocationX"}, 60, 60),
        plain("LocationY", "Location Y", {"LocationY"}, 60, 60),
        plain("LocationZ", "Location Z", {"LocationZ"}, 60, 60),
        plain("MatchFlag", "Match Flag", {"MatchFlag"}, 60, 60),
        language("Name", "Label", L::kRigDataColumnHeading_Name, {"Name"}, 80, 80),
        plain("NumChans", "DMX Slots", {"NumDMXChans"}, 80, 80, 12),
        plain("Orientation", "Orientation", {"Orientation"}, 60, 60),
        language("Position", "Position", L::kRigDataColumnHeading_Position, {"Position"}, 60, 60, 2),
        plain("Profile", "DMX Mode", {"DMXProfile"}, 80, 80, 11),
        language("Purpose", "Purpose", L::kRigDataColumnHeading_Purpose, {"Purpose"}, 60, 60),
        language("Repeater", "Repeater", L::kRigDataColumnHeading_Repeater, {"Repeater"}, 60, 60),
        language("RepeaterPort", "Repeater Port", L::kRigDataColumnHeading_RepeaterPort, {"RepeaterPort"}, 60, 60),
        plain("RotationX", "Rotation X", {"RotationX"}, 60, 60),
        plain("RotationY", "Rotation Y", {"RotationY"}, 60, 60),
        plain("RotationZ", "Rotation Z", {"RotationZ"}, 60, 60),
        plain("SerialNumber", "Serial Number", {"SerialNumber"}, 70, 70),
        language("SupplyAddress", "Supply Address", L::kRigDataColumnHeading_SupplyAddress,
                 {"SupplyDMXUniverse", "SupplyDMXAddress"}, 60, 60),
        plain("System", "System", {"DMXSystem"}, 50, 60),
        plain("SupplyMulti", "Multicore", {"SupplyMulti"}, 50, 60),
        plain("SupplyMultiWay", "Multicore Way", {"SupplyMultiWay"}, 60, 60),
        language("UnitNum", "Unit Number", L::kRigDataColumnHeading_UnitNumber, {"UnitNumber"}, 42, 42, 3),
        user(1),
        user(2),
        user(3),
        user(4),
        user(5),
        user(6),
        language("Weight", "Weight", L::kRigDataColumnHeading_Weight, {"Weight"}, 60, 60),
    };
    return t;
}

// The five columns a stored list names by the heading text in force; the
// other language-string columns are read by their fixed titles.
bool readsCurrentText(const QString& key)
{
    // These are compared with letter case, unlike in IndexOfKey, so they must be spelt just as in
    // the table.
    static const QStringList keys = {QStringLiteral("Name"), QStringLiteral("LampPower"), QStringLiteral("Repeater"),
                                     QStringLiteral("RepeaterPort"), QStringLiteral("Weight")};
    return keys.contains(key);
}

// The chooser's base order, by key; its two variants each move a few keys in
// front of another.
const char* const kChooserTableOrder
    = "Accessory,Address,BAddress,Baffle,Bay1Option,Bay2Option,CAddress,CaseColour,Channel,Circuit,ConsoleID,"
      "ConsoleFixtureProfile,ConsolePatchLayer,DeviceType,ExternalID,Filter,FixtureType,FixtureID,FixtureNumber,"
      "FixtureOptionState,FixturePower,Frost,GateGobo,GoboColourLoad,IAddress,InstrumentType,InternalLens,Lamp,"
      "LampPower,Lens,LocationX,LocationY,LocationZ,Name,MatchFlag,Mounting,NumChans,Orientation,Position,Profile,"
      "Purpose,Repeater,RepeaterPort,RotationX,RotationY,RotationZ,SerialNumber,SupplyAddress,System,SupplyMulti,"
      "SupplyMultiWay,UnitNum,User1,User2,User3,User4,User5,User6,Weight";

struct OrderMove {
    const char* moved;  // the keys moved, in the order they end up in
    const char* before; // the key they are put in front of
};

const OrderMove kOpeningMove{"SupplyMulti,SupplyMultiWay", "System"};
const OrderMove kBlankMove{"Filter", "DeviceType"};

// Goes through the base order once, leaves out the moved keys where they stand and puts them in
// just before their target. With kBlankMove the run ConsolePatchLayer, DeviceType, ExternalID,
// Filter becomes ConsolePatchLayer, Filter, DeviceType, ExternalID. The target must not be one of
// the moved keys: it would be skipped, and the moved columns would drop out with it.
std::vector<const RigDataColumn*> chooserOrder(const OrderMove* move)
{
    const QStringList moved = move ? QString::fromLatin1(move->moved).split(QLatin1Char(',')) : QStringList();
    std::vector<const RigDataColumn*> order;
    // Each key in the order and move strings must exist in the table: IndexOfKey gives -1 for an
    // unknown one, which is no usable index here.
    auto add = [&order](const QString& key) { order.push_back(&RigDataColumn::All()[size_t(RigDataColumn::IndexOfKey(key))]); };
    for (const QString& key : QString::fromLatin1(kChooserTableOrder).split(QLatin1Char(','))) {
        if (moved.contains(key))
            continue;
        if (move && key == QLatin1String(move->before))
            for (const QString& m : moved)
                add(m);
        add(key);
    }
    return order;
}

} // namespace

const std::vector<RigDataColumn>& RigDataColumn::All()
{
    // Built once and not changed afterwards, so pointers to its rows stay valid for the rest of
    // the run; FindByTitle and InChooserOrder hand such pointers out.
    static const std::vector<RigDataColumn> table = buildTable();
    return table;
}

int RigDataColumn::IndexOfKey(const QString& key)
{
    // Keys are lowered both here and in the lookup, which is what makes letter case irrelevant.
    // Two keys that differ only in case would share one entry, and the later row would win.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& all = All();
        for (int i = 0; i < int(all.size()); ++i)
            h.insert(all[size_t(i)].key.toLower(), i);
        return h;
    }();
    return index.value(key.toLower(), -1);
}

// Starts with "Channel", "Fixture Type", "Position", "Unit Number". None of the five columns read
// by their current text is in this set, so each title returned is also a word that Matches
// accepts.
QStringList RigDataColumn::DefaultTitles()
{
    std::vector<const RigDataColumn*> shown;
    for (const RigDataColumn& c : All())
        if (c.defaultPosition >= 0)
            shown.push_back(&c);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->defaultPosition < b->defaultPosition; });
    QStringList titles;
    for (const RigDataColumn* c : shown)
        titles.append(c->title);
    return titles;
}

// A user column keeps its tag, such as "User 3", whatever the show calls it. cntRigData relies on
// this when it turns a show's own column name back into a grid column.
QString RigDataColumn::Tag() const
{
    if (headingKind == HeadingKind::LanguageString)
        return languageString(QString());
    return title;
}

QString RigDataColumn::Heading() const
{
    if (headingKind != HeadingKind::UserField)
        return Tag();
    // Without an open show or its preferences the fixed title "User n" stands in, so a heading can
    // be asked for at any time.
    IDocumentWindow* doc = IDocumentWindow::Current();
    CDocumentPreferencesPtr prefs = doc ? doc->mDocumentPreferences() : nullptr;
    return prefs ? prefs->UserColumnName(userField) : title;
}

// Tag gives the current text for every language column, this only for the five. Address, for
// instance, is listed by its fixed title even while its tag shows another text.
QString RigDataColumn::ChooserTitle() const
{
    return (headingKind == HeadingKind::LanguageString && readsCurrentText(key)) ? languageString(QString()) : title;
}

const RigDataColumn* RigDataColumn::FindByTitle(const QString& title)
{
    // Compares with ChooserTitle on each call instead of using a prepared index, because five of
    // those words follow the language texts. If two columns had the same word, the earlier row
    // would be found.
    for (const RigDataColumn& c : All())
        if (title.compare(c.ChooserTitle(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const std::vector<const RigDataColumn*>& RigDataColumn::InChooserOrder(ChooserOrder order)
{
    // All three lists are built on the first call, whichever order is asked for, and callers get
    // references to them.
    static const std::vector<const RigDataColumn*> table = chooserOrder(nullptr);
    static const std::vector<const RigDataColumn*> opening = chooserOrder(&kOpeningMove);
    static const std::vector<const RigDataColumn*> blank = chooserOrder(&kBlankMove);
    switch (order) {
    case ChooserOrder::Opening: return opening;
    case ChooserOrder::Blank: return blank;
    case ChooserOrder::Table: break;
    }
    return table;
}

bool RigDataColumn::Matches(const QString& word) const
{
    if (word.compare(ChooserTitle(), Qt::CaseInsensitive) == 0)
        return true;
    // The column titled "DMX Mode" also answers to "DMX Profile". The test on the key keeps that
    // second word from matching any other row.
    return key == QLatin1String("Profile") && word.compare(QLatin1String("DMX Profile"), Qt::CaseInsensitive) == 0;
}
