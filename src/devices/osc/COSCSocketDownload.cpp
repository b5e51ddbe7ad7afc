#include "devices/osc/COSCDownload.h"
#include "devices/osc/COSCSocket.h"
#include "platform/runtime/DebugLog.h"

#include <QStringList>

// The Eos show-data download as the link runs it: starting it, matching the
// console's "get" replies to the request it waits for, and the version and
// patch replies, which go to the debug log only.

namespace ORV_OSC {

namespace {

using AduroOSC::OSCMethodDelegate;
using AduroOSC::OSCParameter;
using AduroOSC::OSCType;

// The link's senders take its own argument form; the download asks with
// kinds that form has (Nil), and a kind it lacks is left out rather than
// sent as something else.
QList<OSCMessage::Argument> ToArguments(const QList<OSCParameter>& parameters)
{
    QList<OSCMessage::Argument> arguments;
    for (const OSCParameter& p : parameters) {
        switch (p.Type()) {
        case OSCType::String: arguments << OSCMessage::Argument::String(p.StringValue()); break;
        case OSCType::Float32: arguments << OSCMessage::Argument::Float(p.Float32Value()); break;
        case OSCType::Int32: arguments << OSCMessage::Argument::Int32(p.Int32Value()); break;
        case OSCType::Int64: arguments << OSCMessage::Argument::Int64(p.Int64Value()); break;
        case OSCType::True: arguments << OSCMessage::Argument::Boolean(true); break;
        case OSCType::False: arguments << OSCMessage::Argument::Boolean(false); break;
        case OSCType::Nil: arguments << OSCMessage::Argument::Nil(); break;
        case OSCType::Double:
        case OSCType::Blob: break;
        }
    }
    return arguments;
}

} // namespace

void COSCSocket::EOS_DownloadShowData()
{
    if (mConsoleType != QLatin1String("ETC EOS Family"))
        return;
    // Two workers would answer each other's requests: the running one ends
    // before the next begins.
    EOS_StopDownload();
    mEOS_OSCDownload = std::make_shared<COSCDownload>(
        [this](const QString& address, const QList<OSCParameter>& parameters) { SendMethod(address, ToArguments(parameters)); });
    mEOS_OSCDownload->RunThread();
}

void COSCSocket::EOS_StopDownload()
{
    if (mEOS_OSCDownload)
        mEOS_OSCDownload->KillThread();
}

void COSCSocket::EOS_DelegateGet(const OSCMethodDelegate& delegate, const QList<OSCParameter>& parameters)
{
    const QString replyAddress = delegate.Name;
    if (!mEOS_OSCDownload)
        return;
    const std::shared_ptr<COSCDownloadRequest> request = mEOS_OSCDownload->GetRequest();
    if (!request || request->Processed())
        return;
    QString asked = replyAddress;
    const qsizetype out = asked.indexOf(QLatin1String("/out"));
    if (out >= 0)
        asked.remove(out, 4);
    if (asked == request->OSCRequestAddress)
        request->Answer(replyAddress, parameters);
}

void COSCSocket::EOS_DelegateGetVersion(const OSCMethodDelegate&, const QList<OSCParameter>& parameters)
{
    QString version;
    for (const OSCParameter& p : parameters) {
        if (p.Type() == OSCType::String)
            version = p.StringValue();
    }
    mEOSConsoleVersion = version;
    DebugLog::write(QStringLiteral("EOS Version: ") + version + QStringLiteral(" Received."));
}

void COSCSocket::EOS_DelegateGetPatch(const OSCMethodDelegate& delegate, const QList<OSCParameter>& parameters)
{
    // Field 1 is the empty text before the leading "/".
    const QStringList fields = delegate.Name.split(QLatin1Char('/'));
    const auto field = [&](qsizetype number) { return number - 1 < fields.size() ? fields[number - 1] : QString(); };

    int32_t integers[9] = {};
    QString texts[9];
    // Which argument places hold an integer; the others hold text.
    constexpr bool kIntegerAt[9] = {true, false, false, false, false, true, true, true, false};
    for (qsizetype i = 0; i < parameters.size() && i < 9; ++i) {
        const OSCParameter& p = parameters[i];
        if (kIntegerAt[i] && p.Type() == OSCType::Int32)
            integers[i] = p.Int32Value();
        else if (!kIntegerAt[i] && p.Type() == OSCType::String)
            texts[i] = p.StringValue();
    }

    DebugLog::write(QStringLiteral("EOS Patch Data Received."));
    DebugLog::write(QStringLiteral("Channel: ") + field(6) + QStringLiteral(" Part: ") + field(7) + QStringLiteral(" Data: ")
                    + field(8) + QStringLiteral(" Index: ") + field(9) + QStringLiteral(" Of: ") + field(10));
    if (field(8) != QLatin1String("list"))
        return;
    DebugLog::write(QStringLiteral("Index: ") + QString::number(integers[0]) + QStringLiteral(" UID: ") + texts[1]
                    + QStringLiteral(" Label: ") + texts[2] + QStringLiteral(" Man: ") + texts[3] + QStringLiteral(" Model: ")
                    + texts[4] + QStringLiteral(" Address: ") + QString::number(integers[5]) + QStringLiteral(" Inten Address: ")
                    + QString::number(integers[6]) + QStringLiteral(" Level: ") + QString::number(integers[7])
                    + QStringLiteral(" Gel: ") + texts[8]);
}

} // namespace ORV_OSC
