/*
 * Sorts incoming OSC messages by address and turns them into named actions for the views or into
 * changes of the virtual console's channel selection. An address is tried against the Eos branch
 * and the "/orv/" branch, where the first matching pattern picks a handler that splits it on "/"
 * and reads its values by position. The command line and active channel handlers are not picked
 * here, and they read the message's parameters instead of its address. Results leave through the
 * action sink, the command line sink or the console object, each tested first because it may be
 * unset. A cue notification also sends a request back to the console.
 */
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "platform/runtime/DebugLog.h"

#include <QStringList>

// The receive side's routing: which handler a message that no registered
// delegate took goes to, and the program's own "/orv/" namespace.

namespace ORV_OSC {

namespace {

using AduroOSC::OSCMethodDelegate;
using AduroOSC::OSCParameter;

// The most channel numbers one "a-b" item may expand to: "1-100000" still passes, "1-100001" is
// dropped.
constexpr int64_t kLongestRange = 100000;

bool Contains(const QString& text, const char* word) { return text.contains(QLatin1String(word), Qt::CaseInsensitive); }

bool Equals(const QString& text, const char* word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// Field 1 is the empty text before the leading "/".
QStringList Fields(const QString& address) { return address.split(QLatin1Char('/')); }

// The step keywords shared by every six-field form; empty for a plain value.
QString StepAction(const QString& value, const char* noun)
{
    // The keywords are compared case-sensitively, so callers pass the value already in lower case.
    // Both "prev" and "previous" give "Select Previous Cue" when the noun is "Cue".
    const char* step = nullptr;
    if (value == QLatin1String("first"))
        step = "First";
    else if (value == QLatin1String("last"))
        step = "Last";
    else if (value == QLatin1String("next"))
        step = "Next";
    else if (value == QLatin1String("prev") || value == QLatin1String("previous"))
        step = "Previous";
    if (!step)
        return QString();
    return QStringLiteral("Select ") + QLatin1String(step) + QLatin1Char(' ') + QLatin1String(noun);
}

} // namespace

// The two tests are independent, not alternatives: the Eos branch depends on the console type, the
// "/orv/" branch only on its own switch, so "/orv/" messages work with any console type.
void COSCSocket::Handler_UnhandledMethod(const QString& address, const QList<OSCParameter>& parameters)
{
    if (Equals(mConsoleType, "ETC EOS Family") && Contains(address, "/eos/"))
        EOS_UnhandledMethod(address, parameters);
    if (mEnableORVOSC && Contains(address, "/orv/"))
        ORV_UnhandledMethod(address, parameters);
}

void COSCSocket::ORV_UnhandledMethod(const QString& address, const QList<OSCParameter>& parameters)
{
    // The handlers take a delegate and read the address from its name, so one is built here for a
    // message that had none.
    const OSCMethodDelegate delegate{address};
    // The pattern may match anywhere in the address, but the handlers count fields from its start.
    // "/orv/cuelist/select/cue/5" has six fields; one more segment in front makes seven, and the
    // cue handler ignores it.
    if (Contains(address, "/orv/presetdoc/select/preset/"))
        ORV_DelegatePresetDocSelectPreset(delegate, parameters);
    else if (Contains(address, "/orv/presetdoc/select/fp/"))
        ORV_DelegatePresetDocSelectFP(delegate, parameters);
    else if (Contains(address, "/orv/presetdoc/select/chan/"))
        ORV_DelegatePresetDocSelectChan(delegate, parameters);
    else if (Contains(address, "/orv/cuelist/select/cue/"))
        ORV_DelegateCueListSelectCue(delegate, parameters);
    else if (Contains(address, "/orv/cuelist/goto/cue/"))
        ORV_DelegateCueListGotoCue(delegate, parameters);
}

void COSCSocket::ORV_Send(LinkTarget view, const QString& action, const QString& value)
{
    if (mActionSink)
        mActionSink(view, action, value);
}

// Serves presets and focus palettes alike, told apart by the field count.
// "/orv/presetdoc/select/preset/5" splits into six fields and selects one entry;
// "/orv/presetdoc/select/preset/5/chan/12" splits into eight and selects the entry and then a
// channel in it. Other counts are ignored.
void COSCSocket::ORV_SelectPresetKind(const QString& address, const QString& kindField, const QString& kind)
{
    const QStringList fields = Fields(address);
    if (fields.size() == 6) {
        const QString value = fields[5].toLower();
        if (value.isEmpty())
            return;
        // A step names no kind: "next" sends "Select Next Preset" under "fp" as well. A plain
        // value carries its kind, so "7" under "fp" is sent as "Focus Palette, 7".
        if (const QString step = StepAction(value, "Preset"); !step.isEmpty())
            ORV_Send(LinkTarget::PresetDocumentation, step);
        else
            ORV_Send(LinkTarget::PresetDocumentation, QStringLiteral("Select Preset"), kind + QStringLiteral(", ") + value);
    } else if (fields.size() == 8) {
        // The caller's pattern only proves that the words occur somewhere, so the kind and the
        // "chan" keyword are checked again at their exact places.
        if (fields[4].compare(kindField, Qt::CaseInsensitive) != 0 || !Equals(fields[6], "chan"))
            return;
        // The preset first: the channel is looked up among its entries.
        if (!fields[5].isEmpty())
            ORV_Send(LinkTarget::PresetDocumentation, QStringLiteral("Select Preset"), kind + QStringLiteral(", ") + fields[5]);
        // Either half may be empty without stopping the other: ".../fp//chan/12" sends the channel
        // alone.
        if (!fields[7].isEmpty())
            ORV_Send(LinkTarget::PresetDocumentation, QStringLiteral("Select Channel"), fields[7]);
    }
}

void COSCSocket::ORV_DelegatePresetDocSelectPreset(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    ORV_SelectPresetKind(delegate.Name, QStringLiteral("preset"), QStringLiteral("Preset"));
}

void COSCSocket::ORV_DelegatePresetDocSelectFP(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    ORV_SelectPresetKind(delegate.Name, QStringLiteral("fp"), QStringLiteral("Focus Palette"));
}

void COSCSocket::ORV_DelegatePresetDocSelectChan(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    const QStringList fields = Fields(delegate.Name);
    // An address that ends in "/" still splits into six fields, the last one empty, so the count
    // alone does not prove that a value was given.
    if (fields.size() != 6 || fields[5].isEmpty())
        return;
    const QString value = fields[5].toLower();
    if (const QString step = StepAction(value, "Channel"); !step.isEmpty())
        ORV_Send(LinkTarget::PresetDocumentation, step);
    else
        ORV_Send(LinkTarget::PresetDocumentation, QStringLiteral("Select Channel"), value);
}

void COSCSocket::ORV_DelegateCueListSelectCue(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    const QStringList fields = Fields(delegate.Name);
    if (fields.size() != 6 || fields[5].isEmpty())
        return;
    const QString value = fields[5].toLower();
    if (const QString step = StepAction(value, "Cue"); !step.isEmpty())
        ORV_Send(LinkTarget::CueList, step);
    else
        ORV_Send(LinkTarget::CueList, QStringLiteral("Select Cue"), value);
}

void COSCSocket::ORV_DelegateCueListGotoCue(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    const QStringList fields = Fields(delegate.Name);
    if (fields.size() != 6 || fields[5].isEmpty())
        return;
    const QString value = fields[5].toLower();
    // Only "stop" and "resume" are keywords here. Step words are not translated as they are for
    // selecting, so "next" is sent on as the cue to go to.
    if (value == QLatin1String("stop"))
        ORV_Send(LinkTarget::CueList, QStringLiteral("OSC Stop Cue"));
    else if (value == QLatin1String("resume"))
        ORV_Send(LinkTarget::CueList, QStringLiteral("OSC Resume Cue"));
    else
        ORV_Send(LinkTarget::CueList, QStringLiteral("OSC Goto Cue"), value);
}

void COSCSocket::EOS_UnhandledMethod(const QString& address, const QList<OSCParameter>& parameters)
{
    const OSCMethodDelegate delegate{address};
    if (Contains(address, "/eos/out/event/macro/"))
        EOS_DelegateEventMacro(delegate, parameters);
    else if (Contains(address, "/eos/out/event/cue/"))
        EOS_DelegateEventCue(delegate, parameters);
    else if (Contains(address, "/eos/out/get/"))
        EOS_DelegateGet(delegate, parameters);
    else if (Contains(address, "/eos/out/notify/cue/"))
        EOS_DelegateNotifyCue(delegate, parameters);
}

namespace {

// With several string parameters the last one wins; with none the result is empty, which callers
// treat as an empty line or an empty channel list.
QString LastString(const QList<OSCParameter>& parameters)
{
    QString text;
    for (const OSCParameter& p : parameters) {
        if (p.Type() == AduroOSC::OSCType::String)
            text = p.StringValue();
    }
    return text;
}

} // namespace

void COSCSocket::EOS_DelegateCmd(const OSCMethodDelegate&, const QList<OSCParameter>& parameters)
{
    const QString line = LastString(parameters);
    // The sink gets each line as it arrives, finished or not, so a display can follow the typing.
    // Only a line ending in "#" goes on to the virtual console, which keeps half-typed channel
    // numbers out of the selection.
    if (mCommandLineSink)
        mCommandLineSink(line);
    if (!line.endsWith(QLatin1Char('#')))
        return;
    // Held for the call: an observer may close the show that owns it.
    if (const auto console = mVirtualConsole)
        console->ProcessCommandLine(line);
}

void COSCSocket::HOG_DelegateCmd(const OSCMethodDelegate&, const QList<OSCParameter>& parameters)
{
    if (mCommandLineSink)
        mCommandLineSink(LastString(parameters));
}

void COSCSocket::EOS_DelegateEventMacro(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    const QStringList fields = Fields(delegate.Name);
    if (fields.size() != 6 || fields[5].isEmpty())
        return;
    ORV_Send(LinkTarget::EOSMacroTrigger, QStringLiteral("EOS Macro"), fields[5]);
}

void COSCSocket::EOS_DelegateEventCue(const OSCMethodDelegate& delegate, const QList<OSCParameter>&)
{
    const QStringList fields = Fields(delegate.Name);
    // "/eos/out/event/cue/1/5/fire" splits into eight fields: list 1, cue 5, action "fire".
    if (fields.size() != 8)
        return;
    const QString& list = fields[5];
    const QString& cue = fields[6];
    const QString& action = fields[7];
    if (Equals(action, "fire")) {
        // A fired cue is announced twice: the cue list view gets list and cue joined by a
        // backslash ("1\5"), the main window the cue alone. Stop and resume go to the cue list
        // view only, without the list.
        ORV_Send(LinkTarget::CueList, QStringLiteral("Goto CueListCue"), list + QLatin1Char('\\') + cue);
        ORV_Send(LinkTarget::MainWindow, QStringLiteral("Goto Cue"), cue);
    } else if (Equals(action, "stop")) {
        ORV_Send(LinkTarget::CueList, QStringLiteral("Stop Cue"), cue);
    } else if (Equals(action, "resume")) {
        ORV_Send(LinkTarget::CueList, QStringLiteral("Resume Cue"), cue);
    }
}

void COSCSocket::EOS_DelegateNotifyCue(const OSCMethodDelegate& delegate, const QList<OSCParameter>& parameters)
{
    const QStringList fields = Fields(delegate.Name);
    // There is no count check here, so a field past the end reads as empty instead of indexing
    // outside the list.
    const auto field = [&](qsizetype i) { return i < fields.size() ? fields[i] : QString(); };
    int32_t sequence = 0;
    int32_t cueNumber = 0;
    QString cueText;
    if (!parameters.isEmpty() && parameters[0].Type() == AduroOSC::OSCType::Int32)
        sequence = parameters[0].Int32Value();
    if (parameters.size() > 1) {
        if (parameters[1].Type() == AduroOSC::OSCType::Int32)
            cueNumber = parameters[1].Int32Value();
        else if (parameters[1].Type() == AduroOSC::OSCType::String)
            cueText = parameters[1].StringValue();
    }
    // The cue may arrive as an integer or as text. A positive integer is used first; otherwise the
    // text stands as received, so "1.5" keeps its fraction.
    const QString cue = cueNumber > 0 ? QString::number(cueNumber) : cueText;
    DebugLog::write(QStringLiteral("Notify Cue - CueList: %1 ListIndex: %2 ListCount: %3 SeqNum: %4 Cue Number: %5")
                        .arg(field(5), field(7), field(8), QString::number(sequence), cue));
    // The notification only says which cue changed, so its data is asked for: list 1 and cue 12
    // give "/eos/get/cue/1/12".
    SendNilParameter(QStringLiteral("/eos/get/cue/") + field(5) + QLatin1Char('/') + cue);
}

// Turns the console's compact channel text into a plain list. Only the part before the first space
// counts: "1-3,7 [50]" becomes "1,2,3,7". Duplicates stay in the text; the console object drops
// them when it adds the numbers.
QString COSCSocket::EOS_ExpandActiveChannels(const QString& text)
{
    const QString field = text.section(QLatin1Char(' '), 0, 0);
    if (field.isEmpty())
        return QString();
    QStringList list;
    for (const QString& item : field.split(QLatin1Char(','))) {
        if (!item.contains(QLatin1Char('-'))) {
            // An empty item before the first real one vanishes; later ones stay.
            if (!(list.isEmpty() && item.isEmpty()))
                list << item;
            continue;
        }
        // The item holds a "-", so the split gives at least two parts and both indexes below
        // exist.
        const QStringList bounds = item.split(QLatin1Char('-'));
        // The bounds are compared as they stand; the numbers run from the first one's
        // whole part ("3-3.5" gives 3).
        const double last = VirtualConsole::NumberAtStart(bounds[1]);
        // Only a rising range is expanded; "5-3" and "5-5" add nothing.
        if (!(last > VirtualConsole::NumberAtStart(bounds[0])))
            continue;
        const int64_t first = VirtualConsole::NumericValue(bounds[0]);
        // A range of billions would build a list that holds the program.
        if (last - double(first) + 1 > double(kLongestRange))
            continue;
        // The counter is compared with the unrounded upper bound, so "3-5.5" gives 3, 4 and 5.
        for (int64_t k = first; double(k) <= last; ++k)
            list << QString::number(k);
    }
    return list.join(QLatin1Char(','));
}

void COSCSocket::EOS_DelegateActiveChan(const OSCMethodDelegate&, const QList<OSCParameter>& parameters)
{
    // An empty list is passed on too, since that is how the console object learns that no channel
    // is active.
    const QString list = EOS_ExpandActiveChannels(LastString(parameters));
    // Held for the call: an observer may close the show that owns it.
    if (const auto console = mVirtualConsole)
        console->EOS_SetActiveChannels(list);
}

} // namespace ORV_OSC
