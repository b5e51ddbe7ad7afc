/*
 * Checks the packet classes as plain text converters, without a socket. Builders are judged by
 * parsing the JSON text they leave behind, and readers by constructing a packet from a line and
 * asking its getters. The two directions are kept apart: building sets the message and the text
 * but leaves the payload getters empty, so a round trip needs a second packet made from the first
 * one's text. A log capture shows which bad lines are reported.
 */
#include "devices/ipc/CCameraIPCPacket.h"
#include "devices/ipc/CIPCPacket.h"
#include "platform/runtime/DebugLog.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Text that is not a JSON object gives an empty object, so a broken packet shows up as missing
// keys in the comparisons.
QJsonObject ObjectOf(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

QStringList KeysOf(const QString& text)
{
    // Expected key lists must be written in alphabetical order, such as device, message,
    // timestamp.
    QStringList keys = ObjectOf(text).keys();
    keys.sort();
    return keys;
}

TEST(CIPCPacketTest, ACueTriggerEventCarriesItsCueOnlyWhenItHasANumber)
{
    CIPCPacket packet;
    // The stamp is in seconds with a fraction, so the millisecond clock is divided by 1000; the
    // check below allows 5 seconds either way.
    const double before = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    ASSERT_TRUE(packet.CreateCueTriggerEventPacket(QStringLiteral("12.5"), 2.5));
    EXPECT_TRUE(packet.IsValidJSON());
    // A line feed ends a packet on the link, so one inside the text would cut the packet in two.
    EXPECT_FALSE(packet.GetJSONText().contains(QLatin1Char('\n')));
    const QJsonObject object = ObjectOf(packet.GetJSONText());
    EXPECT_EQ(object.value("message").toString(), QStringLiteral("EVENT_CUE_TRIGGER"));
    // Compares the whole object: the cue number travels as a string, the duration as a number, and
    // any further key would fail.
    EXPECT_EQ(object.value("parameters").toObject(),
              (QJsonObject{{"cue_number", QStringLiteral("12.5")}, {"cue_duration", 2.5}}));
    ASSERT_TRUE(object.value("timestamp").isDouble());
    EXPECT_NEAR(object.value("timestamp").toDouble(), before, 5.0);
    // Building fills no reading fields.
    EXPECT_EQ(packet.GetCueNumber(), QString());
    EXPECT_EQ(packet.GetCueDuration(), 0.0);

    CIPCPacket bare;
    // Without a cue number the duration of 2.5 is dropped too, and the parameters key is left out
    // altogether rather than written empty.
    ASSERT_TRUE(bare.CreateCueTriggerEventPacket(QString(), 2.5));
    EXPECT_EQ(KeysOf(bare.GetJSONText()), (QStringList{"message", "timestamp"}));

    CIPCPacket poll;
    ASSERT_TRUE(poll.CreateMessagePacket(QStringLiteral("REQUEST_POLL")));
    EXPECT_EQ(KeysOf(poll.GetJSONText()), (QStringList{"message", "timestamp"}));
    EXPECT_EQ(poll.GetMessage(), QStringLiteral("REQUEST_POLL"));
    const QString text = poll.GetJSONText();
    // SetMessage() changes the field but does not rebuild the text. Since sending writes the text,
    // this packet would still go out as REQUEST_POLL.
    poll.SetMessage(QStringLiteral("REPLY_POLL"));
    EXPECT_EQ(poll.GetMessage(), QStringLiteral("REPLY_POLL"));
    EXPECT_EQ(poll.GetJSONText(), text);
}

TEST(CIPCPacketTest, AReceivedLineIsReadWithoutTrustingIt)
{
    // One received line with what the packet must make of it. valid means that the line parsed to
    // a JSON object, whatever its content; logged means that reading it reports
    // InvalidJSONException. The two are not opposites: a blank line is invalid but stays silent.
    struct Case {
        const char* line;
        bool valid;
        const char* message;
        const char* cueNumber;
        double cueDuration;
        bool logged;
    };
    // Valid lines with missing or mistyped content come first, then lines that are not objects. An
    // array or a bare string is well-formed JSON and is still refused, because a packet has to be
    // an object. A trailing carriage return does no harm, as JSON counts it as white space.
    const Case cases[] = {
        {R"({"message":"EVENT_CUE_TRIGGER","parameters":{"cue_number":"7","cue_duration":1.5}})", true, "EVENT_CUE_TRIGGER", "7",
         1.5, false},
        {R"({"message":"EVENT_CUE_TRIGGER","parameters":null})", true, "EVENT_CUE_TRIGGER", "", 0.0, false},
        {R"({"message":"EVENT_CUE_TRIGGER"})", true, "EVENT_CUE_TRIGGER", "", 0.0, false},
        {R"({"message":"EVENT_CUE_TRIGGER","parameters":{"cue_number":"7"}})", true, "EVENT_CUE_TRIGGER", "7", 0.0, false},
        // Values of the wrong type read as missing.
        {R"({"message":"EVENT_CUE_TRIGGER","parameters":{"cue_number":7,"cue_duration":"2"}})", true, "EVENT_CUE_TRIGGER", "",
         0.0, false},
        {R"({"message":"EVENT_CUE_TRIGGER","parameters":[1]})", true, "EVENT_CUE_TRIGGER", "", 0.0, false},
        {R"({"message":5})", true, "", "", 0.0, false},
        // Only the exact kind reads the cue.
        {R"({"message":"event_cue_trigger","parameters":{"cue_number":"7","cue_duration":1.5}})", true, "event_cue_trigger", "",
         0.0, false},
        {R"({"message":"REPLY_POLL","parameters":{"cue_number":"7"}})", true, "REPLY_POLL", "", 0.0, false},
        {R"({"other":1})", true, "", "", 0.0, false},
        {"{\"message\":\"REPLY_POLL\"}\r", true, "REPLY_POLL", "", 0.0, false},
        {"xyz", false, "", "", 0.0, true},
        {"[1,2]", false, "", "", 0.0, true},
        {"\"text\"", false, "", "", 0.0, true},
        {"", false, "", "", 0.0, false},
    };
    for (const Case& c : cases) {
        // The capture must exist before the packet, as the line is parsed and any failure logged
        // in the constructor.
        DebugLog::Capture capture;
        const CIPCPacket packet{QString::fromUtf8(c.line)};
        SCOPED_TRACE(c.line);
        EXPECT_EQ(packet.IsValidJSON(), c.valid);
        EXPECT_EQ(packet.GetMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(packet.GetCueNumber(), QString::fromUtf8(c.cueNumber));
        // Exact comparison works here because 1.5 and 0.0 have exact binary forms.
        EXPECT_EQ(packet.GetCueDuration(), c.cueDuration);
        // The text is kept as received, even when it is invalid or ends in a carriage return.
        EXPECT_EQ(packet.GetJSONText(), QString::fromUtf8(c.line));
        EXPECT_EQ(capture.lines(), c.logged ? QStringList{"InvalidJSONException"} : QStringList());
    }
}

TEST(CCameraIPCPacketTest, BuildersWriteTheirPayloadAndTheStamp)
{
    auto camera = std::make_shared<CCameraDeviceItem>();
    camera->Name = QStringLiteral("Kamera Çé 東京");
    camera->Port = QStringLiteral("usb:001,004");
    camera->SessionOpen = true;
    // Larger than 32 bits can hold (4294967295 at most), so a narrowing anywhere on the way would
    // change it, yet small enough for a JSON number held as a double to keep exactly.
    camera->Index = 5000000000LL;
    // Set only to prove that it is left out: the comparison below lists four keys, and a fifth
    // would fail it.
    camera->Device = QStringLiteral("never sent");

    CCameraIPCPacket connect;
    ASSERT_TRUE(connect.CreateConnectRequestPacket(camera));
    EXPECT_EQ(ObjectOf(connect.GetJSONText()).value("device").toObject(),
              (QJsonObject{{"device_item_index", qint64(5000000000LL)},
                           {"device_item_name", camera->Name},
                           {"device_item_port", camera->Port},
                           {"device_item_session_open", true}}));
    // The helper reads back exactly what was sent, whatever the script of the name.
    const CCameraIPCPacket received(connect.GetJSONText());
    ASSERT_TRUE(received.GetDevice());
    EXPECT_EQ(received.GetDevice()->Name, camera->Name);
    EXPECT_EQ(received.GetDevice()->Index, camera->Index);
    EXPECT_TRUE(received.GetDevice()->SessionOpen);
    // The reader leaves Device unset, so code on the receiving side cannot count on it after a
    // round trip.
    EXPECT_FALSE(received.GetDevice()->Device.isValid());

    struct Case {
        const char* name;
        // A std::function because the disconnect case captures the camera while the other builders
        // capture nothing. It fills the packet it is handed, so each case starts with a fresh one.
        std::function<bool(CCameraIPCPacket&)> build;
        const char* message;
        // The complete set of top-level keys in alphabetical order; a key too many fails as surely
        // as one missing.
        QStringList keys;
    };
    // A null camera is not an error: the connect request is still built and returns true, only
    // without its device key. An empty device list, by contrast, keeps its key.
    const Case cases[] = {
        {"poll",
         [](CCameraIPCPacket& p) { return p.CreateMessagePacket("REQUEST_POLL"); },
         "REQUEST_POLL",
         {"message", "timestamp"}},
        {"connect without device",
         [](CCameraIPCPacket& p) { return p.CreateConnectRequestPacket(nullptr); },
         "REQUEST_DEVICE_CONNECT",
         {"message", "timestamp"}},
        {"disconnect",
         [&](CCameraIPCPacket& p) { return p.CreateDisconnectRequestPacket(camera); },
         "REQUEST_DEVICE_DISCONNECT",
         {"device", "message", "timestamp"}},
        {"device list",
         [](CCameraIPCPacket& p) { return p.CreateDeviceListReplyPacket({}); },
         "REPLY_GET_DEVICE_LIST",
         {"device_list", "message", "timestamp"}},
        {"framework list",
         [](CCameraIPCPacket& p) {
             return p.CreateFrameworkListReplyPacket({"A", "B"});
         },
         "REPLY_GET_FRAMEWORK_LIST",
         {"framework_list", "message", "timestamp"}},
        {"set framework",
         [](CCameraIPCPacket& p) { return p.CreateSetFrameworkRequestPacket("B"); },
         "REQUEST_SET_FRAMEWORK",
         {"framework", "message", "timestamp"}},
        {"framework reply",
         [](CCameraIPCPacket& p) { return p.CreateGetFrameworkReplyPacket("B"); },
         "REPLY_GET_FRAMEWORK",
         {"framework", "message", "timestamp"}},
        {"download folder",
         [](CCameraIPCPacket& p) { return p.CreateSetDownloadFolderRequestPacket("Show"); },
         "REQUEST_SET_DOWNLOAD_FOLDER",
         {"downloadfolder", "message", "timestamp"}},
        {"file",
         [](CCameraIPCPacket& p) { return p.CreateFileDownloadedEventPacket("a.jpg"); },
         "EVENT_FILE_DOWNLOADED",
         {"filename", "message", "timestamp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCameraIPCPacket packet;
        ASSERT_TRUE(c.build(packet));
        EXPECT_TRUE(packet.IsValidJSON());
        EXPECT_EQ(packet.GetMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(ObjectOf(packet.GetJSONText()).value("message").toString(), QString::fromUtf8(c.message));
        EXPECT_TRUE(ObjectOf(packet.GetJSONText()).value("timestamp").isDouble());
        EXPECT_EQ(KeysOf(packet.GetJSONText()), c.keys);
        // Building fills none of the reading getters.
        EXPECT_TRUE(packet.GetDeviceList().isEmpty());
        EXPECT_TRUE(packet.GetFrameworkList().isEmpty());
        EXPECT_EQ(packet.GetFramework(), QString());
        EXPECT_FALSE(packet.GetDevice());
    }
    CCameraIPCPacket none;
    // The key check above cannot see the value. An empty list has to be written as an empty array,
    // in compact form without spaces.
    none.CreateDeviceListReplyPacket({});
    EXPECT_TRUE(none.GetJSONText().contains(QLatin1String("\"device_list\":[]")));
}

TEST(CCameraIPCPacketTest, ReadersFillOnlyTheirOwnKind)
{
    // Stays active for the whole test: the well-formed packets must leave it empty, the broken one
    // adds a single line, and the empty one adds none.
    DebugLog::Capture capture;
    const CCameraIPCPacket list(
        QStringLiteral(R"({"message":"REPLY_GET_DEVICE_LIST","device_list":[{"device_item_index":2,"device_item_name":"A",)"
                       R"("device_item_port":"p1"},null,7,{"device_item_name":"B","device_item_session_open":true}]})"));
    // The array has four entries, but null and 7 are not objects and are skipped, which leaves A
    // and B. Fields an entry lacks fall back to 0 and false, as with B's index and A's session
    // flag.
    ASSERT_EQ(list.GetDeviceList().size(), 2);
    EXPECT_EQ(list.GetDeviceList()[0]->Name, QStringLiteral("A"));
    EXPECT_EQ(list.GetDeviceList()[0]->Port, QStringLiteral("p1"));
    EXPECT_EQ(list.GetDeviceList()[0]->Index, 2);
    EXPECT_FALSE(list.GetDeviceList()[0]->SessionOpen);
    EXPECT_EQ(list.GetDeviceList()[1]->Name, QStringLiteral("B"));
    EXPECT_EQ(list.GetDeviceList()[1]->Index, 0);
    EXPECT_TRUE(list.GetDeviceList()[1]->SessionOpen);

    // The number 3 is skipped while its neighbours are kept, so one bad entry does not cost the
    // whole list.
    const CCameraIPCPacket frameworks(
        QStringLiteral("{\"message\":\"REPLY_GET_FRAMEWORK_LIST\",\"framework_list\":[\"A\",3,\"B\"]}\r"));
    EXPECT_TRUE(frameworks.IsValidJSON());
    EXPECT_EQ(frameworks.GetFrameworkList(), (QStringList{"A", "B"}));

    struct Case {
        const char* line;
        const char* framework;
        const char* folder;
        const char* file;
        bool device;
    };
    // The message decides which field is read. REPLY_SET_FRAMEWORK and EVENT_DEVICE_CONNECTED
    // carry a well-formed payload that stays unread, and a file name given as an array or a device
    // given as null counts as missing.
    const Case cases[] = {
        {R"({"message":"REQUEST_SET_FRAMEWORK","framework":"B"})", "B", "", "", false},
        {R"({"message":"REPLY_GET_FRAMEWORK","framework":"B"})", "B", "", "", false},
        {R"({"message":"REPLY_SET_FRAMEWORK","framework":"B"})", "", "", "", false},
        {R"({"message":"REQUEST_SET_DOWNLOAD_FOLDER","downloadfolder":"Show"})", "", "Show", "", false},
        {R"({"message":"EVENT_FILE_DOWNLOADED","filename":"a.jpg"})", "", "", "a.jpg", false},
        {R"({"message":"EVENT_FILE_DOWNLOADED","filename":["a.jpg"]})", "", "", "", false},
        {R"({"message":"REQUEST_DEVICE_DISCONNECT","device":{"device_item_name":"A"}})", "", "", "", true},
        {R"({"message":"REQUEST_DEVICE_CONNECT","device":null})", "", "", "", false},
        {R"({"message":"EVENT_DEVICE_CONNECTED","device":{"device_item_name":"A"}})", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CCameraIPCPacket packet{QString::fromUtf8(c.line)};
        EXPECT_TRUE(packet.IsValidJSON());
        EXPECT_EQ(packet.GetFramework(), QString::fromUtf8(c.framework));
        EXPECT_EQ(packet.GetDownloadFolder(), QString::fromUtf8(c.folder));
        EXPECT_EQ(packet.GetFileName(), QString::fromUtf8(c.file));
        // GetDevice() gives a null pointer when no device was read, so callers have to test it
        // even on a valid packet.
        EXPECT_EQ(bool(packet.GetDevice()), c.device);
    }
    EXPECT_TRUE(capture.lines().isEmpty());

    const CCameraIPCPacket broken(QStringLiteral("{\"message\":"));
    EXPECT_FALSE(broken.IsValidJSON());
    EXPECT_EQ(broken.GetMessage(), QString());
    EXPECT_EQ(capture.lines(), QStringList{"InvalidJSONException"});
    // An empty line is refused like the broken one but without a log entry, so the count stays at
    // 1.
    const CCameraIPCPacket empty{QString()};
    EXPECT_FALSE(empty.IsValidJSON());
    EXPECT_EQ(capture.lines().size(), 1);
}

} // namespace
