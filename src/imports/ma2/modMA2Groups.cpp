// Group exports: numbered groups with their fixture and channel members.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/console/CGroup.h"

namespace modMA2 {

// Hands the walk over the export to ForEachExportElement and turns each "Group" element into one
// CGroup appended to session.mGroups. Other elements are passed over, and the callback only adds
// to the list, never empties it.
ParseStatus MA2_ProcessGroups(MA2ParseSession& session, const QString& text)
{
    return ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("Group"))) {
            auto group = std::make_shared<CGroup>();
            // The export counts from zero and the records from one, so index 4 becomes group 5.
            // GroupID is made from this same number, which keeps text and number in step.
            group->GroupIDAsNumeric = fw::Val(node->GetAttribute(QStringLiteral("index"))) + 1.0;
            group->GroupID = fw::Str(group->GroupIDAsNumeric);
            group->GroupName = node->GetAttribute(QStringLiteral("name"));
            for (int c = 0; c < node->ChildCount(); ++c) {
                const XmlNode* members = node->Child(c);
                if (!members->NameIs(QStringLiteral("Subfixtures")))
                    continue;
                for (int m = 0; m < members->ChildCount(); ++m) {
                    const XmlNode* member = members->Child(m);
                    const QString fixture = member->GetAttribute(QStringLiteral("fix_id"));
                    const QString channel = member->GetAttribute(QStringLiteral("cha_id"));
                    const QString sub = member->GetAttribute(QStringLiteral("sub_index"));
                    // A member with fix_id 101 and sub_index 2 is stored as "101.2"; without a
                    // sub_index it stays "101".
                    const QString suffix = sub.isEmpty() ? QString() : QLatin1Char('.') + sub;
                    // The fixture id wins when both ids are present, and a member with neither is
                    // left out.
                    if (!fixture.isEmpty())
                        group->AddFixture(fixture + suffix, 1);
                    else if (!channel.isEmpty())
                        group->AddChannel(channel + suffix, 1);
                }
            }
            session.mGroups.push_back(std::move(group));
        }
    });
}

} // namespace modMA2
