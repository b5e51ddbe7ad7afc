// Fixture type exports: the console's fixture types with their parameter names
// and the parts on which body, intensity, colour and beam are patched.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/CMA2FixtureType.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/console/CFixtureType.h"

#include <algorithm>
#include <cmath>

namespace modMA2 {

// Works in two passes: the walk collects the parsed types in mMA2FixtureTypes, then
// MA2_ProcessFixtureTypes turns them into records.
ParseStatus MA2_ProcessFixtureTypeFile(MA2ParseSession& session, const QString& text)
{
    // Emptied before the load, so types of an earlier file are not turned into records a second
    // time. After a failed load the list is therefore empty, while mFixtureTypes keeps what it
    // had.
    session.mMA2FixtureTypes.clear();
    const ParseStatus status = ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("FixtureType"))) {
            auto type = std::make_shared<CMA2FixtureType>();
            type->FixtureType_Index = int64_t(std::trunc(fw::Val(node->GetAttribute(QStringLiteral("index"))) + 1.0));
            type->FixtureType_Name = node->GetAttribute(QStringLiteral("name"));
            type->FixtureType_Mode = node->GetAttribute(QStringLiteral("mode"));
            // The type goes into the list before its children are read. The list shares the
            // object, so the short name and parameters added below still reach it.
            session.mMA2FixtureTypes.push_back(type);
            for (int c = 0; c < node->ChildCount(); ++c) {
                const XmlNode* child = node->Child(c);
                if (child->NameIs(QStringLiteral("Modules"))) {
                    // The channel types of all modules go into one flat parameter list in document
                    // order. Module boundaries are not kept, and the patch point choice in
                    // MA2_ProcessFixtureTypes depends on that order.
                    for (int m = 0; m < child->ChildCount(); ++m) {
                        const XmlNode* module = child->Child(m);
                        if (!module->NameIs(QStringLiteral("Module")))
                            continue;
                        for (int k = 0; k < module->ChildCount(); ++k) {
                            const XmlNode* channel = module->Child(k);
                            if (!channel->NameIs(QStringLiteral("ChannelType")))
                                continue;
                            type->AddParameter(channel->GetAttribute(QStringLiteral("attribute")),
                                               channel->GetAttribute(QStringLiteral("feature")),
                                               channel->GetAttribute(QStringLiteral("preset")),
                                               channel->GetAttribute(QStringLiteral("part")),
                                               channel->GetAttribute(QStringLiteral("is_dimmer")));
                        }
                    }
                } else if (child->NameIs(QStringLiteral("short_name")) && child->ChildCount() > 0) {
                    // With several filled "short_name" elements the last one stays.
                    type->FixtureType_ShortName = child->Text();
                }
            }
        } else if (node->NameIs(QStringLiteral("Encrypted_"))) {
            // Only a log line comes of this element; the walk goes on, so other fixture types in
            // the same file are still read.
            session.MA2_LogText(QStringLiteral("File contains an encrypted fixture type. This fixture type will be ignored."));
        }
    });
    if (status != ParseStatus::Parsed)
        return status;
    MA2_ProcessFixtureTypes(session);
    return ParseStatus::Parsed;
}

// Appends one record to mFixtureTypes for each parsed type and leaves the parsed list as it is, so
// a second call without clearing would append the same types again.
void MA2_ProcessFixtureTypes(MA2ParseSession& session)
{
    for (const auto& parsed : session.mMA2FixtureTypes) {
        auto record = std::make_shared<CFixtureType>();
        record->FixtureTypeName = parsed->FixtureType_Name;
        record->FixtureTypeMode = parsed->FixtureType_Mode;
        record->FixtureTypeIndex = parsed->FixtureType_Index;
        record->FixtureTypeShortName = parsed->FixtureType_ShortName;
        record->NumParameters = parsed->NumParameters;
        record->AddParameterNames(parsed->ParameterName);
        const auto& parts = parsed->ParameterPatchPart;
        // max_element gives the end iterator for an empty list, which must not be dereferenced. A
        // type without parameters keeps the patch values its record was created with.
        if (!parts.empty()) {
            // The highest part number serves as the number of patch points, so parts 1, 1, 3 give
            // 3 even though 2 does not occur. Negative parts count as 0.
            record->NumPatchPoints = std::max<int64_t>(0, *std::max_element(parts.begin(), parts.end()));
            // With a single patch point everything sits on the body, so the intensity, colour and
            // beam points are left as they were created.
            if (record->NumPatchPoints <= 1) {
                record->PatchPointFixture = 1;
            } else {
                // In channel type order: a body part found later moves the comparison.
                for (size_t j = 0; j < parts.size(); ++j) {
                    // Intensity, colour and beam get their own point only where their part differs
                    // from the body's at that moment. POSITION on 1, DIMMER on 2, COLOR on 1 gives
                    // body 1 and intensity 2, with colour left untouched. When a kind occurs on
                    // several parts, the last one that differs wins.
                    const int64_t p = parts[j];
                    // Needs ParameterPresetType to run parallel to ParameterPatchPart, with one
                    // entry for each parameter.
                    const QString& t = parsed->ParameterPresetType[qsizetype(j)];
                    auto isType = [&t](const char* name) { return fw::TextEquals(t, QLatin1String(name)); };
                    if (isType("DIMMER")) {
                        if (p != record->PatchPointFixture)
                            record->PatchPointIntensity = p;
                    } else if (isType("POSITION") || isType("FOCUS") || isType("SHAPERS") || isType("VIDEO")) {
                        record->PatchPointFixture = p;
                    } else if (isType("COLOR")) {
                        if (p != record->PatchPointFixture)
                            record->PatchPointColour = p;
                    } else if (isType("BEAM") || isType("GOBO")) {
                        if (p != record->PatchPointFixture)
                            record->PatchPointBeam = p;
                    }
                }
            }
        }
        session.mFixtureTypes.push_back(std::move(record));
    }
}

} // namespace modMA2
