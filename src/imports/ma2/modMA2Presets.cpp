// Preset exports: the three value forms of a preset (by channel, by fixture
// type, by attribute) and the preset data records made from them.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/CMA2PresetItem.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/console/CFixtureType.h"
#include "records/presets/CPresetData.h"

#include <cmath>

namespace modMA2 {

namespace {

// The value of a "PresetValue": its Value attribute, read only beside another attribute.
QString presetValueText(const XmlNode* presetValue)
{
    return presetValue->AttributeCount() > 1 ? presetValue->GetAttribute(QStringLiteral("Value")) : QString();
}

// Builds the label from the handle's numbers at positions 1 and 2 and its name: 4, 12 and "Red"
// give "(4.12) Red".
QString handleLabel(const XmlNode* handle)
{
    return QLatin1Char('(') + MA2_NumberAt(handle, 1) + QLatin1Char('.') + MA2_NumberAt(handle, 2) + QStringLiteral(") ")
           + handle->GetAttribute(QStringLiteral("name"));
}

// The per-channel and per-fixture-type readers share the current item of one call,
// each with its own memory of the last key.
struct ValueReader {
    MA2ParseSession& session;
    // Shared with session.mMA2PresetItems: the item is pushed as soon as it is made, and
    // parameters added through this pointer afterwards still reach the stored item.
    std::shared_ptr<CMA2PresetItem> current;
    QString lastChannelKey;
    QString lastFixtureType;

    // A handle with children turns the value into its label; one without keeps its name.
    static void readHandle(const XmlNode* handle, QString& value, bool& nested)
    {
        // The handle's name replaces any text taken from the Value attribute, even when the handle
        // has no children. Only a handle with children sets the nested flag, which later ends up
        // in the record as "true".
        value = handle->GetAttribute(QStringLiteral("name"));
        if (handle->ChildCount() > 0) {
            value = handleLabel(handle);
            nested = true;
        }
    }

    // Children are read in document order, and a "Handle" changes the value only for the "Channel"
    // elements after it. Value and flag start afresh with each "PresetValue", so nothing carries
    // over from one to the next except the current item.
    void readChannels(const XmlNode* channels)
    {
        for (int i = 0; i < channels->ChildCount(); ++i) {
            const XmlNode* presetValue = channels->Child(i);
            if (!presetValue->NameIs(QStringLiteral("PresetValue")))
                continue;
            bool nested = false;
            QString value = presetValueText(presetValue);
            for (int k = 0; k < presetValue->ChildCount(); ++k) {
                const XmlNode* child = presetValue->Child(k);
                if (child->NameIs(QStringLiteral("Handle"))) {
                    readHandle(child, value, nested);
                } else if (child->NameIs(QStringLiteral("Channel"))) {
                    const QString channel = child->GetAttribute(QStringLiteral("channel_id"));
                    const QString fixture = child->GetAttribute(QStringLiteral("fixture_id"));
                    // The slash keeps pairs apart that would otherwise run together: channel 1
                    // with fixture 12 gives "1/12", channel 11 with fixture 2 gives "11/2".
                    const QString key = channel + QLatin1Char('/') + fixture;
                    // Only the directly preceding key is remembered. The run 1/0, 1/0, 2/0 makes
                    // two items, and a later 1/0 opens a third instead of going back to the first.
                    if (!fw::TextEquals(key, lastChannelKey) || !current) {
                        current = std::make_shared<CMA2PresetItem>();
                        session.mMA2PresetItems.push_back(current);
                        current->Channel = fw::ValInt(channel);
                        current->Fixture = fw::ValInt(fixture);
                        // The type is looked up by channel and fixture because this value form is
                        // not read for one. If the lookup finds nothing, FixtureType stays as the
                        // new item had it; a type without a mode gives its bare name, with no
                        // trailing blank.
                        if (auto type = session.MA2_GetFixtureTypeForChannel(current->Channel, current->Fixture))
                            current->FixtureType = type->FixtureTypeMode.isEmpty()
                                                       ? type->FixtureTypeName
                                                       : type->FixtureTypeName + QLatin1Char(' ') + type->FixtureTypeMode;
                    }
                    current->AddParameterData(child->GetAttribute(QStringLiteral("attribute_name")), value, nested);
                    lastChannelKey = key;
                }
            }
        }
    }

    // Works like readChannels but groups by fixture type: neighbouring entries of the same type
    // share one item. Channel and Fixture are not set on these items, as the values hold for a
    // type and not for a single unit.
    void readChannelTypes(const XmlNode* channelTypes)
    {
        for (int i = 0; i < channelTypes->ChildCount(); ++i) {
            const XmlNode* presetValue = channelTypes->Child(i);
            if (!presetValue->NameIs(QStringLiteral("PresetValue")))
                continue;
            bool nested = false;
            QString value = presetValueText(presetValue);
            for (int k = 0; k < presetValue->ChildCount(); ++k) {
                const XmlNode* child = presetValue->Child(k);
                if (child->NameIs(QStringLiteral("Handle"))) {
                    readHandle(child, value, nested);
                } else if (child->NameIs(QStringLiteral("ChannelType"))) {
                    const QString type = child->GetAttribute(QStringLiteral("fixture_type"));
                    const QString attribute = child->GetAttribute(QStringLiteral("attribute"));
                    if (!fw::TextEquals(type, lastFixtureType)) {
                        current = std::make_shared<CMA2PresetItem>();
                        session.mMA2PresetItems.push_back(current);
                        current->FixtureType = type;
                        // The module is taken from the entry that opens the item; entries that
                        // join it later do not change it.
                        current->AttributeModule = child->GetAttribute(QStringLiteral("module"));
                        current->AddParameterData(attribute, value, nested);
                    } else if (current) {
                        // An empty fixture_type can match the empty initial memory before an item
                        // has been opened, hence the test for current.
                        current->AddParameterData(attribute, value, nested);
                    }
                    lastFixtureType = type;
                }
            }
        }
    }
};

} // namespace

void MA2_ProcessPresetValuesByChannels(MA2ParseSession& session, const XmlNode* node)
{
    // Emptied before the node is checked, so a null or unrelated node leaves no items.
    // MA2_AddPresetDataRecord then has nothing to turn into records, where leftovers from the
    // previous node would be stored a second time.
    session.mMA2PresetItems.clear();
    if (!node || !node->NameIs(QStringLiteral("Values")))
        return;
    ValueReader reader{session, {}, {}, {}};
    for (int i = 0; i < node->ChildCount(); ++i)
        if (const XmlNode* child = node->Child(i); child->NameIs(QStringLiteral("Channels")))
            reader.readChannels(child);
}

void MA2_ProcessPresetValuesByChannelTypes(MA2ParseSession& session, const XmlNode* node)
{
    session.mMA2PresetItems.clear();
    if (!node || !node->NameIs(QStringLiteral("Values")))
        return;
    // One reader serves all children, so an item can continue from one "ChannelTypes" element into
    // the next when the fixture type stays the same.
    ValueReader reader{session, {}, {}, {}};
    for (int i = 0; i < node->ChildCount(); ++i) {
        const XmlNode* child = node->Child(i);
        if (child->NameIs(QStringLiteral("ChannelTypes")))
            reader.readChannelTypes(child);
        else if (child->NameIs(QStringLiteral("Channels")))
            reader.readChannels(child);
    }
}

// Collects every attribute of the node in a single item, since this form names neither a channel
// nor a fixture type. The item is made at the first "Attribute", so a node without one yields no
// record.
void MA2_ProcessPresetValuesByAttributes(MA2ParseSession& session, const XmlNode* node)
{
    session.mMA2PresetItems.clear();
    if (!node || !node->NameIs(QStringLiteral("Values")))
        return;
    std::shared_ptr<CMA2PresetItem> current;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const XmlNode* attributes = node->Child(i);
        if (!attributes->NameIs(QStringLiteral("Attributes")))
            continue;
        for (int k = 0; k < attributes->ChildCount(); ++k) {
            const XmlNode* presetValue = attributes->Child(k);
            if (!presetValue->NameIs(QStringLiteral("PresetValue")))
                continue;
            bool nested = false;
            QString value = presetValueText(presetValue);
            for (int c = 0; c < presetValue->ChildCount(); ++c) {
                const XmlNode* child = presetValue->Child(c);
                if (child->NameIs(QStringLiteral("Handle"))) {
                    // Unlike readHandle, this uses the full label and sets the nested flag whether
                    // or not the handle has children.
                    value = handleLabel(child);
                    nested = true;
                } else if (child->NameIs(QStringLiteral("Attribute"))) {
                    if (!current) {
                        current = std::make_shared<CMA2PresetItem>();
                        session.mMA2PresetItems.push_back(current);
                    }
                    current->AddParameterData(child->GetAttribute(QStringLiteral("name")), value, nested);
                }
            }
        }
    }
}

// Copies the items left by the last value reader into preset data records, one per item, all with
// the same preset fields. It must run before the next reader call, which clears those items.
void MA2_AddPresetDataRecord(MA2ParseSession& session, const QString& presetType, const QString& index, const QString& name,
                             int64_t mode, const QString& specialUse)
{
    const double indexNumber = fw::Val(index);
    // The index in the export starts at zero, the preset number at one: index "11" gives number
    // 12, while PresetIndex keeps 11.
    const int64_t presetNumber = int64_t(std::trunc(indexNumber + 1.0));
    for (const auto& item : session.mMA2PresetItems) {
        auto record = std::make_shared<CPresetData>();
        record->PresetType = presetType;
        record->PresetID = QString::number(presetNumber);
        record->PresetIDNumber = presetNumber;
        record->PresetIndex = int64_t(std::trunc(indexNumber));
        record->PresetName = name;
        record->Mode = mode;
        record->SpecialUse = specialUse;
        record->Channel = item->Channel;
        record->Fixture = item->Fixture;
        record->FixtureType = item->FixtureType;
        record->AttributeModule = item->AttributeModule;
        const qsizetype n = item->ParameterNameArray.size();
        // Parameters are numbered from 1 in the record and from 0 in the arrays. At most 100 are
        // copied, and any beyond that are left out. The three arrays are read in parallel, so each
        // needs an entry for every name.
        for (qsizetype k = 0; k < n && k < 100; ++k)
            record->SetParameters(k + 1, item->ParameterNameArray[k], item->ParameterValueArray[k],
                                  item->ParameterNestedArray[size_t(k)] ? QStringLiteral("true") : QStringLiteral("false"));
        session.mPresetDataItems.push_back(std::move(record));
    }
}

// Looks for a known pattern anywhere in the name, ignoring case, and returns the type of the first
// match in table order.
QString MA2_GetPresetTypeFromFileName(const QString& fileName)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"presets_all_0", "0.All"},     {"presets_dimmer_1", "1.Dimmer"},   {"presets_position_2", "2.Position"},
        {"presets_gobo_3", "3.Gobo"},   {"presets_color_4", "4.Color"},     {"presets_beam_5", "5.Beam"},
        {"presets_focus_6", "6.Focus"}, {"presets_control_7", "7.Control"}, {"presets_shapers_8", "8.Shapers"},
        {"presets_video_9", "9.Video"},
    };
    for (const auto& [pattern, type] : kTypes)
        if (fileName.contains(QLatin1String(pattern), Qt::CaseInsensitive))
            return QLatin1String(type);
    // Names outside the table are split at the underscore and turned round to the table's form:
    // "orv_presets_extra_12.xml" is cut to "extra_12" and gives "12.extra".
    const QString rest
        = fw::Replace(fw::Replace(fileName, QStringLiteral("orv_presets_"), QString()), QStringLiteral(".xml"), QString());
    return fw::NthField(rest, QStringLiteral("_"), 2) + QLatin1Char('.') + fw::NthField(rest, QStringLiteral("_"), 1);
}

ParseStatus MA2_ProcessPresets(MA2ParseSession& session, const QString& text, const QString& presetType)
{
    return ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("Preset"))) {
            const QString index = node->GetAttribute(QStringLiteral("index"));
            const QString name = node->GetAttribute(QStringLiteral("name"));
            const QString mode = node->GetAttribute(QStringLiteral("preset_mode"));
            const QString specialUse = node->GetAttribute(QStringLiteral("SpecialUse"));
            // The mode picks the reader below: 1 reads by fixture type, 2 by attribute, and 0,
            // which also covers a missing or different mode, by channel.
            const int64_t modeNumber = fw::TextEquals(mode, QStringLiteral("Global"))      ? 1
                                       : fw::TextEquals(mode, QStringLiteral("Universal")) ? 2
                                                                                           : 0;
            // Each child is read and stored before the next, because every reader starts by
            // clearing the shared item list. A child other than "Values" passes through the same
            // two steps and adds no record.
            for (int k = 0; k < node->ChildCount(); ++k) {
                const XmlNode* values = node->Child(k);
                if (modeNumber == 1)
                    MA2_ProcessPresetValuesByChannelTypes(session, values);
                else if (modeNumber == 2)
                    MA2_ProcessPresetValuesByAttributes(session, values);
                else
                    MA2_ProcessPresetValuesByChannels(session, values);
                MA2_AddPresetDataRecord(session, presetType, index, name, modeNumber, specialUse);
            }
        }
    });
}

} // namespace modMA2
