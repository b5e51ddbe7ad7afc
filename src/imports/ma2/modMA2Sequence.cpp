// Sequence exports: sequences, cues, cue parts and the cue data of every part.
#include "imports/ma2/modMA2.h"

#include "common/text/modTextParsing.h"
#include "common/text/modTextTimeUtils.h"
#include "cues/CCueList_Cue.h"
#include "records/cues/CMA2EffectCue.h"
#include "imports/ma2/CMA2CueItem.h"
#include "imports/ma2/CMA2TrackedIntensity.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/cues/CCueData.h"
#include "records/console/CFixtureType.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <cmath>

namespace modMA2 {

namespace {

const QString kTrue = QStringLiteral("True");

bool is(const XmlNode* node, const char* name) { return node && node->NameIs(QLatin1String(name)); }

QString attr(const XmlNode* node, const char* name) { return node->GetAttribute(QLatin1String(name)); }

// Normalised when not empty; empty stays empty.
QString normalisedUnlessEmpty(const QString& text) { return text.isEmpty() ? text : MA2_NormalisedNumberText(text); }

// The info text of an "InfoItems" element: the text of its first child when that
// is a filled "Info"; false when it gives none.
bool infoText(const XmlNode* infoItems, QString& out)
{
    const XmlNode* info = infoItems->FirstChild();
    if (!is(info, "Info") || info->ChildCount() == 0)
        return false;
    out = info->Text();
    return true;
}

// A decimal number with an optional sign and point, as the console writes levels.
bool readsAsNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && !text.trimmed().isEmpty();
}

CMA2CuePart readCuePart(const XmlNode* node)
{
    CMA2CuePart part;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const XmlNode* child = node->Child(i);
        if (is(child, "InfoItems"))
            infoText(child, part.Part_Info);
        else if (is(child, "macro_text") && child->ChildCount() > 0)
            part.Part_Cmd = child->Text();
    }
    part.Part_Index = attr(node, "index");
    part.Part_Name = attr(node, "name");
    part.Part_BasicFade = MA2_NormalisedNumberText(attr(node, "basic_fade"));
    part.Part_BasicDownFade = normalisedUnlessEmpty(attr(node, "basic_downfade"));
    part.Part_CmdDelay = normalisedUnlessEmpty(attr(node, "cmd_delay"));
    part.Part_BasicDelay = normalisedUnlessEmpty(attr(node, "basic_delay"));
    part.Part_BasicDownDelay = normalisedUnlessEmpty(attr(node, "basic_downdelay"));
    part.Part_BasicSnapPercent = attr(node, "basic_snap_percent");
    part.Part_ForceEffectTime = attr(node, "force_effect_time");
    return part;
}

} // namespace

namespace {

// The control characters a reader refuses, removed from UTF-8 bytes: each is one
// byte there and never part of a longer character.
QByteArray stripControlBytes(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 || u == 9 || u == 10 || u == 13 || u == 0)
            out += c;
    }
    return out;
}

QString stripped(const QString& text) { return StripControlCharacters(text); }

QByteArray stripped(const QByteArray& bytes) { return stripControlBytes(bytes); }

// The next token of a text read without a check beforehand: a reference to an
// entity the reader cannot expand ends the read, as the whole-text check refuses it.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader& reader)
{
    const auto token = reader.readNext();
    if (token != QXmlStreamReader::EntityReference)
        return token;
    reader.raiseError(QStringLiteral("Unresolved entity reference: ") + reader.name().toString());
    return QXmlStreamReader::Invalid;
}

// Past the end of the element the reader stands on, through nextToken.
void skipElement(QXmlStreamReader& reader)
{
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        const auto token = nextToken(reader);
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

// The walk over a text checked to be well-formed beforehand, `count` root children long.
bool readSequence(MA2ParseSession& session, QXmlStreamReader& reader, int64_t count)
{
    session.MA2_SetProgressMaximum(count);
    session.MA2_SetProgressValue(0);
    auto step = [&](int64_t& position) {
        session.MA2_SetProgressValue(position);
        ++position;
    };
    XmlDoc::PrepareReader(reader);
    bool closed = XmlDoc::ToDocumentElement(reader);
    int64_t position = 0;
    bool inText = false;
    while (closed && !reader.atEnd()) {
        const auto token = nextToken(reader);
        if (token == QXmlStreamReader::EndElement)
            break; // the document element's end
        if (token == QXmlStreamReader::Characters) {
            // A text child of the root counts for the progress as the tree would have it.
            if (!inText && !reader.isWhitespace())
                step(position);
            inText = true;
            continue;
        }
        inText = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.qualifiedName().toString();
        if (name.compare(QLatin1String("Info"), Qt::CaseInsensitive) == 0) {
            auto info = XmlDoc::ReadElement(reader);
            session.WriteProductionInfo(info ? info->GetAttribute(QStringLiteral("showfile")) : QString());
        } else if (name.compare(QLatin1String("Sequ"), Qt::CaseInsensitive) == 0) {
            const QString index = reader.attributes().value(QLatin1String("index")).toString();
            const QString label = MA2_GetSequenceLabel(XmlDoc::StartTag(reader).get());
            session.mTrackedIntensityObject = std::make_shared<CMA2TrackedIntensity>();
            // Each child as its own tree, one at a time, handed to the cue
            // reader: a sequence export may be hundreds of megabytes.
            while (!reader.atEnd()) {
                const auto inner = nextToken(reader);
                if (inner == QXmlStreamReader::EndElement)
                    break;
                if (inner != QXmlStreamReader::StartElement)
                    continue;
                const std::unique_ptr<XmlNode> cue = XmlDoc::ReadElement(reader);
                MA2_ProcessCue(session, cue.get(), label, index);
                session.Checkpoint();
            }
        } else {
            skipElement(reader);
        }
        step(position);
    }
    if (!closed || reader.atEnd())
        return false; // no document element, or its end never came
    // After the document element only comments, instructions and blanks may follow.
    while (!reader.atEnd())
        nextToken(reader);
    return !reader.hasError();
}

template <class Source>
ParseStatus processSequence(MA2ParseSession& session, const Source& text)
{
    if (text.isEmpty())
        return ParseStatus::EmptyText;
    // The whole text is checked before anything is read, so an unreadable file
    // adds nothing; the check also counts the root's children for the progress bar.
    int64_t count = 0;
    Source cleaned;
    const Source* source = &text;
    if (XmlDoc::Scan(text, &count) != XmlDoc::Status::Ok) {
        cleaned = stripped(text);
        if (XmlDoc::Scan(cleaned, &count) != XmlDoc::Status::Ok)
            return ParseStatus::Unreadable;
        source = &cleaned;
    }
    QXmlStreamReader reader(*source);
    readSequence(session, reader, count);
    return ParseStatus::Parsed;
}

} // namespace

ParseStatus MA2_ProcessSequence(MA2ParseSession& session, const QString& text) { return processSequence(session, text); }

ParseStatus MA2_ProcessSequence(MA2ParseSession& session, const QByteArray& bytes)
{
    // Read as bytes the text never needs a second, wider copy; other encodings are decoded first.
    if (XmlDoc::IsUtf8(bytes)) {
        const ParseStatus status = processSequence(session, bytes);
        if (status != ParseStatus::Unreadable)
            return status;
    }
    // Bytes that are not UTF-8 throughout (a name written in another code page)
    // are read as the import dialog read them to type the file: decoded, each
    // stray byte a replacement character. Read as bytes they would be no XML,
    // and the sequence the dialog had already removed for this file would come
    // back empty.
    return processSequence(session, XmlDoc::DecodeBytes(bytes));
}

namespace {

// What one CueDatas element's walk carries from one CueData to the next.
struct CueDataWalk {
    QString lastKey, channelText, fixtureText, attributeName;
    std::shared_ptr<CMA2CueItem> current;
};

// One CueData element into the session's cue items.
void addCueData(MA2ParseSession& session, const XmlNode* cueData, CueDataWalk& walk)
{
    if (!is(cueData, "CueData"))
        return;
    QString value, presetReference, presetName, effectID;
    std::shared_ptr<CMA2EffectCue> effect;
    const QString valuePart = attr(cueData, "value_multipart_index");
    const QString effectPart = attr(cueData, "effect_multipart_index");
    for (int c = 0; c < cueData->ChildCount(); ++c) {
        const XmlNode* child = cueData->Child(c);
        if (!child->IsElement())
            continue;
        const bool filled = child->ChildCount() > 0;
        if (is(child, "Channel")) {
            walk.fixtureText = attr(child, "fixture_id");
            walk.channelText = attr(child, "channel_id");
            walk.attributeName = attr(child, "attribute_name");
        } else if (is(child, "Value")) {
            if (filled)
                value = child->Text();
        } else if (is(child, "Preset")) {
            presetName = attr(child, "name");
            if (filled)
                presetReference = MA2_NumberedReference(child);
        } else if (is(child, "Effect")) {
            const QString effectName = attr(child, "name");
            if (filled)
                effectID = MA2_NumberAt(child, 1);
            effect = std::make_shared<CMA2EffectCue>();
            effect->EffectID = effectID;
            effect->EffectName = effectName;
        } else if (is(child, "EffectFlags")) {
            const QString form = attr(child, "form_index");
            const QString subForm = attr(child, "sub_form_index");
            bool mark = false;
            if (fw::TextEquals(form, QStringLiteral("0")) && fw::TextEquals(subForm, QStringLiteral("0"))) {
                effectID = QStringLiteral("Stomp");
                mark = true;
            } else if (fw::TextEquals(form, QStringLiteral("1")) && fw::TextEquals(subForm, QStringLiteral("0"))) {
                effectID = QStringLiteral("Release");
                mark = true;
            } else if (effectID.isEmpty()) {
                effectID = QStringLiteral("Cue");
            }
            if (!effect)
                effect = std::make_shared<CMA2EffectCue>();
            effect->EffectID = effectID;
            if (mark)
                effect->EffectName.clear();
            effect->Effect_Flag_Form = fw::Str(fw::Val(form) + 1.0);
            effect->Effect_Flag_SubForm = fw::Str(fw::Val(subForm) + 1.0);
        } else if (is(child, "EffectLowPreset") || is(child, "EffectHighPreset")) {
            const QString name = attr(child, "name");
            const QString first = MA2_NumberAt(child, 1);
            const QString second = MA2_NumberAt(child, 2);
            if (effect) {
                const bool low = is(child, "EffectLowPreset");
                if (!first.isEmpty() && !second.isEmpty())
                    (low ? effect->Effect_Low_PresetID : effect->Effect_High_PresetID) = first + QLatin1Char('.') + second;
                (low ? effect->Effect_Low_PresetName : effect->Effect_High_PresetName) = name;
            }
        } else if (filled && effect) {
            if (is(child, "EffectRate"))
                effect->Effect_Rate = child->Text();
            else if (is(child, "EffectLow"))
                effect->Effect_Low_Value = child->Text();
            else if (is(child, "EffectHigh"))
                effect->Effect_High_Value = child->Text();
            else if (is(child, "EffectPhase"))
                effect->Effect_Phase = child->Text();
            else if (is(child, "EffectWidth"))
                effect->Effect_Width = child->Text();
        }
    }
    const QString key = walk.channelText + QLatin1Char('/') + walk.fixtureText;
    if (!fw::TextEquals(key, walk.lastKey) || !walk.current) {
        walk.current = std::make_shared<CMA2CueItem>();
        session.mMA2CueItems.push_back(walk.current);
        walk.current->Channel = fw::ValInt(walk.channelText);
        walk.current->Fixture = fw::ValInt(walk.fixtureText);
    }
    const QString& part = effectID.isEmpty() ? valuePart : effectPart;
    if (!walk.current->AddParameterData(walk.attributeName, value, presetReference, presetName, effect, part)) {
        session.MA2_LogText(QStringLiteral("CUE DATA - Channel/Fixture: ") + walk.channelText + QLatin1Char('/')
                            + walk.fixtureText + QStringLiteral(" Exceeded maximum allowed parameters."));
        return;
    }
    walk.lastKey = key;
}

} // namespace

namespace {

// What a cue's elements other than its cue data say, as the cue's list records need it.
struct CueFields {
    QString cueIndex, cueMode, loopCount, loopTime;
    bool isNil = false;
    QString cueNumber, loopDestination, triggerType, triggerData, cueInfo, mibCue;
    std::vector<CMA2CuePart> parts;

    void readAttributes(const XmlNode* cue)
    {
        cueIndex = attr(cue, "index");
        isNil = fw::TextEquals(attr(cue, "xsi:nil"), kTrue);
        cueMode = attr(cue, "cue_mode");
        loopCount = attr(cue, "loop_count");
        loopTime = attr(cue, "loop_time");
    }
    // One child element of the cue other than "Number" and "CueDatas".
    void readChild(const XmlNode* child)
    {
        if (is(child, "LoopDestination")) {
            loopDestination = MA2_CueNumberText(attr(child, "number"), attr(child, "sub_number"));
        } else if (is(child, "Trigger")) {
            triggerType = attr(child, "type");
            triggerData = attr(child, "data_f");
        } else if (is(child, "InfoItems")) {
            infoText(child, cueInfo);
        } else if (is(child, "MibCue")) {
            mibCue = MA2_CueNumberText(attr(child, "number"), attr(child, "sub_number"));
        } else if (is(child, "CuePart")) {
            parts.push_back(readCuePart(child));
        }
    }
};

// The cue list records of a cue's parts.
void addCueListItems(MA2ParseSession& session, const CueFields& cue, const QString& sequenceLabel, const QString& sequenceIndex)
{
    if (cue.isNil)
        return;
    const int64_t sequenceNumber = int64_t(std::trunc(fw::Val(sequenceIndex) + 1.0));
    for (const CMA2CuePart& part : cue.parts) {
        if (part.Part_Index.isEmpty())
            continue;
        auto record = std::make_shared<CCueList_Cue>();
        record->SequenceID = sequenceLabel;
        record->SequenceIndex = sequenceNumber;
        record->CueNumber = cue.cueNumber;
        record->CueNumberAsNumeric = fw::Val(cue.cueNumber);
        record->CueIndex = fw::ValInt(cue.cueIndex);
        record->Part = part.Part_Index;
        record->Name = part.Part_Name;
        record->FadeTime = part.Part_BasicFade;
        record->OutfadeTime = part.Part_BasicDownFade;
        record->DelayTime = part.Part_BasicDelay;
        record->OutdelayTime = part.Part_BasicDownDelay;
        record->LinkDelay = part.Part_CmdDelay;
        record->Snap = part.Part_BasicSnapPercent;
        record->AE = part.Part_ForceEffectTime;
        record->InfoText = part.Part_Info;
        record->Link = part.Part_Cmd;
        if (fw::Val(part.Part_Index) == 0) {
            record->Trigger = cue.triggerType.isEmpty() ? QStringLiteral("Go") : cue.triggerType;
            QString time = cue.triggerData;
            if (!time.isEmpty()) {
                if (fw::TextEquals(cue.triggerType, QStringLiteral("Timecode")))
                    record->Timecode = modTextTimeUtils::SecondsToTimecodeText(time, QStringLiteral("100"));
                time = MA2_NormalisedNumberText(time);
            }
            record->TriggerTime = time;
            record->Mode = cue.cueMode;
            record->LoopDestination = cue.loopDestination;
            record->LoopCount = cue.loopCount;
            record->LoopTime = cue.loopTime;
            record->MIB = cue.mibCue;
            record->InfoText = cue.cueInfo;
        }
        session.mCueListItems.push_back(std::move(record));
    }
}

} // namespace

void MA2_ProcessCue(MA2ParseSession& session, const XmlNode* node, const QString& sequenceLabel, const QString& sequenceIndex)
{
    if (!is(node, "Cue"))
        return;
    CueFields cue;
    cue.readAttributes(node);
    // The records read from this element are its entry's.
    const int64_t entry = ++session.mCueElements;
    const auto withEntry = [entry](std::vector<int64_t>& entries, size_t records) { entries.resize(records, entry); };

    const int n = node->ChildCount();
    // The number first, so cue data written before it still gets the cue's number.
    for (int i = 0; i < n; ++i)
        if (const XmlNode* child = node->Child(i); is(child, "Number"))
            cue.cueNumber = MA2_CueNumberText(attr(child, "number"), attr(child, "sub_number"));
    for (int i = 0; i < n; ++i) {
        const XmlNode* child = node->Child(i);
        if (!child->IsElement() || is(child, "Number"))
            continue;
        if (is(child, "CueDatas")) {
            // Also for a nil cue: only its cue list records are left out.
            MA2_ProcessCueDataElements(session, child);
            MA2_BuildCueDataItems(session, sequenceLabel, sequenceIndex, cue.cueNumber);
            withEntry(session.mCueDataEntries, session.mCueDataItems.size());
        } else {
            cue.readChild(child);
        }
    }
    addCueListItems(session, cue, sequenceLabel, sequenceIndex);
    withEntry(session.mCueListEntries, session.mCueListItems.size());
}

void MA2_ProcessCueDataElements(MA2ParseSession& session, const XmlNode* node)
{
    session.mMA2CueItems.clear();
    if (!node)
        return;
    CueDataWalk walk;
    const int n = node->ChildCount();
    for (int i = 0; i < n; ++i)
        addCueData(session, node->Child(i), walk);
}

void MA2_BuildCueDataItems(MA2ParseSession& session, const QString& sequenceLabel, const QString& sequenceIndex,
                           const QString& cueNumber)
{
    const int64_t sequenceNumber = int64_t(std::trunc(fw::Val(sequenceIndex) + 1.0));
    const double cueNumeric = fw::Val(cueNumber);
    const QString dim = QStringLiteral("DIM");
    QStringList parts;
    for (const auto& item : session.mMA2CueItems) {
        const auto fixtureType = session.MA2_GetFixtureTypeForChannel(item->Channel, item->Fixture);
        parts.clear();
        if (item->GetNumParts(parts) == 0)
            continue;
        QString typeText = item->FixtureType;
        if (fixtureType)
            typeText = fixtureType->FixtureTypeMode.isEmpty()
                           ? fixtureType->FixtureTypeName
                           : fixtureType->FixtureTypeName + QLatin1Char(' ') + fixtureType->FixtureTypeMode;
        for (const QString& part : parts) {
            auto record = std::make_shared<CCueData>();
            record->SequenceID = sequenceLabel;
            record->SequenceIndex = sequenceNumber;
            record->CueNumber = cueNumber;
            record->CueNumberAsNumeric = cueNumeric;
            record->Part = part;
            record->Channel = item->Channel;
            record->Fixture = item->Fixture;
            record->FixtureType = typeText;
            record->PrepareParameters(fixtureType.get());
            const auto entries = item->EntryCount();
            for (qsizetype k = 0; k < entries; ++k) {
                if (!fw::TextEquals(item->ParameterPartArray[k], part))
                    continue;
                const QString& name = item->ParameterNameArray[k];
                const QString& value = item->ParameterValueArray[k];
                const QString& reference = item->ParameterPresetIDArray[k];
                if (!reference.isEmpty())
                    record->SetParameterValueByName(name, value, item->ParameterPresetNameArray[k], reference);
                else
                    record->SetParameterValueByName(name, value, value, reference);
                if (const auto& effect = item->ParameterEffectDataArray[size_t(k)])
                    record->SetParameterEffectByName(name, effect.get());
                double level = 0;
                if (fw::TextEquals(name, dim) && session.mTrackedIntensityObject && readsAsNumber(value, level))
                    session.mTrackedIntensityObject->SetTrackedIntensity(record->Channel, record->Fixture,
                                                                         int64_t(std::trunc(level)));
            }
            if (session.mTrackedIntensityObject)
                record->DimmerLevelTracked
                    = double(session.mTrackedIntensityObject->GetTrackedIntensity(record->Channel, record->Fixture));
            session.mCueDataItems.push_back(std::move(record));
        }
    }
}

} // namespace modMA2
