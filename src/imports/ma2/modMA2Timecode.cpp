// Timecode exports: timecode shows with their tracks and cue, fader and action events.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"
#include "records/console/CTimecodeList.h"

#include <cmath>

namespace modMA2 {

namespace {

QString attr(const XmlNode* node, const char* name) { return node->GetAttribute(QLatin1String(name)); }

void readEvent(MA2ParseSession& session, CTimecodeList& list, const XmlNode* event, const QString& subTrackIndex,
               const QString& faderCommand)
{
    QString cueName, sequenceID;
    const QString index = attr(event, "index");
    const QString time = attr(event, "time");
    const QString command = attr(event, "command");
    const QString faderLevel = attr(event, "fader_level");
    const QString pressed = attr(event, "pressed");
    const QString step = attr(event, "step");
    const QString fadeOverwrite = attr(event, "fade_overwrite");
    for (int c = 0; c < event->ChildCount(); ++c) {
        const XmlNode* cue = event->Child(c);
        if (!cue->NameIs(QStringLiteral("Cue")))
            continue;
        cueName = attr(cue, "name");
        if (cue->ChildCount() > 0) {
            const XmlNode* second = cue->Child(1);
            sequenceID = second && second->ChildCount() == 1 ? second->Text() : QString();
        }
    }
    const QString t = list.FormatTimecodeMA2(time);
    const QString head
        = QStringLiteral(" subtrackindex: ") + subTrackIndex + QStringLiteral(" index: ") + index + QStringLiteral(" time: ") + t;
    if (!faderCommand.isEmpty()) {
        session.MA2_LogText(QStringLiteral("EVENT Fader") + head + QStringLiteral(" faderCommand: ") + faderCommand
                            + QStringLiteral(" fader_level: ") + faderLevel);
        list.AddEventList_MA2_Fader(subTrackIndex, index, time, faderCommand, faderLevel);
    } else if (!cueName.isEmpty()) {
        session.MA2_LogText(QStringLiteral("EVENT Cue") + head + QStringLiteral(" command: ") + command
                            + QStringLiteral(" pressed: ") + pressed + QStringLiteral(" step: ") + step + QStringLiteral(" cue: ")
                            + cueName + QStringLiteral(" sequenceID: ") + sequenceID);
        list.AddEventList_MA2_Cue(subTrackIndex, index, time, command, pressed, step, cueName, sequenceID);
    } else {
        session.MA2_LogText(QStringLiteral("EVENT Action") + head + QStringLiteral(" command: ") + command
                            + QStringLiteral(" pressed: ") + pressed + QStringLiteral(" step: ") + step
                            + QStringLiteral(" fade_overwrite: ") + fadeOverwrite);
        list.AddEventList_MA2_Action(subTrackIndex, index, time, command, pressed, step, fadeOverwrite);
    }
}

} // namespace

ParseStatus MA2_ProcessTimecode(MA2ParseSession& session, const QString& text)
{
    return ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("Timecode"))) {
            auto list = std::make_shared<CTimecodeList>();
            const double index = fw::Val(attr(node, "index"));
            list->TCIndex = int64_t(std::trunc(index));
            list->TCNumber = int64_t(std::trunc(index + 1.0));
            list->TCName = attr(node, "name");
            list->TCSync = attr(node, "sync_mode");
            list->TCFPS = attr(node, "frame_format");
            session.MA2_LogText(QStringLiteral("Sequence: ") + list->TCName);
            session.MA2_LogText(QStringLiteral("FPS: ") + list->TCFPS);
            for (int t = 0; t < node->ChildCount(); ++t) {
                const XmlNode* track = node->Child(t);
                if (!track->NameIs(QStringLiteral("Track")))
                    continue;
                const QString trackIndex = attr(track, "index");
                const QString active = attr(track, "active");
                const QString muted = attr(track, "muted");
                for (int c = 0; c < track->ChildCount(); ++c) {
                    const XmlNode* child = track->Child(c);
                    if (child->NameIs(QStringLiteral("Object"))) {
                        const QString name = attr(child, "name");
                        session.MA2_LogText(QStringLiteral("TRACK name: ") + name + QStringLiteral(" index: ") + trackIndex
                                            + QStringLiteral(" active: ") + active + QStringLiteral(" muted: ") + muted);
                        list->AddEventList_MA2_Track(name, trackIndex, active, muted);
                    } else if (child->NameIs(QStringLiteral("SubTrack"))) {
                        const QString subIndex = attr(child, "index");
                        const QString fader = attr(child, "fader_command");
                        for (int e = 0; e < child->ChildCount(); ++e)
                            if (const XmlNode* event = child->Child(e); event->NameIs(QStringLiteral("Event")))
                                readEvent(session, *list, event, subIndex, fader);
                    }
                }
            }
            session.mTimecodeLists.push_back(std::move(list));
        }
    });
}

} // namespace modMA2
