/*
 * Drives the XML reader with documents cut into small pieces and checks what its handlers receive.
 * One recording handler turns events into lines of text, which are compared with lines built
 * beside the XML; the cue handler is checked through the records it fills. The text cache is also
 * tested on its own. The last test swaps the reader's handler in the middle of an event and
 * follows the lifetime of the one replaced.
 */
#include "imports/vx76/XMLReaderPlus.h"
#include "imports/vx76/stream/Vx76XML_Handlers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every start element as "name attr=value ..." and every end as "/name".
class RecordingHandler : public XMLReaderHandler {
public:
    void StartElement(const QString& name, const XMLAttributeList& a) override
    {
        QString line = name;
        for (int i = 0; i < a.Count(); ++i)
            line += QLatin1Char(' ') + a.NameAt(i) + QLatin1Char('=') + a.ValueAt(i);
        // Values were read by index above; here the first is looked up again by its name, and a
        // name the element does not carry is asked for too. An element without attributes gets
        // neither suffix.
        if (a.Count() > 0)
            line += QStringLiteral(" first=") + a.Value(a.NameAt(0)) + QStringLiteral(" missing=") + a.Value("missing");
        events << line;
    }
    void EndElement(const QString& name) override { events << QLatin1Char('/') + name; }
    QStringList events;
};

void feedInPieces(XMLReaderPlus& reader, const QByteArray& xml, int piece)
{
    // Only the last piece is passed as final. With 100 bytes and pieces of 37 the calls start at
    // 0, 37 and 74; 74 + 37 passes the end, so that call is final and mid() gives it the remaining
    // 26 bytes. Empty input makes no call at all.
    for (qsizetype at = 0; at < xml.size(); at += piece)
        reader.Parse(xml.mid(at, piece), at + piece >= xml.size());
}

} // namespace

// Names and short values are shared from tables smaller than the document's variety:
// every event must still get its own text, whatever slot it lands in.
TEST(Vx76StreamReaderTest, EveryNameAndValueArrivesAsWrittenWhenTheyOutnumberTheTables)
{
    QByteArray xml = "<Root>";
    QStringList expected{QStringLiteral("Root")};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 700; ++i) {
            const int k = round == 0 ? i : 699 - i; // the second round meets them in the other order
            // Names repeat within a round: k = 0, 300 and 600 all give El0. The short and long
            // values differ for each k, and the edge value repeats after 26.
            const QByteArray name = "El" + QByteArray::number(k % 300);
            const QByteArray shortValue = QByteArray::number(k);
            const QByteArray edgeValue = QByteArray(16, 'a' + char(k % 26)); // the longest shared length
            // One letter past the edge length before the number is added. For k = 27 the element
            // is El27 with v=27, sixteen b's in e, and seventeen b's followed by 27 in l.
            const QByteArray longValue = QByteArray(17, 'a' + char(k % 26)) + QByteArray::number(k);
            xml += "<" + name + " v=\"" + shortValue + "\" e=\"" + edgeValue + "\" l=\"" + longValue + "\" z=\"\"/>";
            const QString written = QString::fromLatin1(name);
            // Mirrors the line format of RecordingHandler: attributes in written order, then the
            // first value again, then nothing for the missing name. The empty z must still arrive
            // as an attribute.
            expected << written + QStringLiteral(" v=") + QString::fromLatin1(shortValue) + QStringLiteral(" e=")
                            + QString::fromLatin1(edgeValue) + QStringLiteral(" l=") + QString::fromLatin1(longValue)
                            + QStringLiteral(" z= first=") + QString::fromLatin1(shortValue) + QStringLiteral(" missing=")
                     << QLatin1Char('/') + written;
        }
    }
    xml += "</Root>";
    expected << QStringLiteral("/Root");

    XMLReaderPlus reader;
    auto handler = std::make_shared<RecordingHandler>();
    reader.Handler = handler;
    // The shortest of these elements is longer than 37 bytes, so each one is cut at least once and
    // its text has to survive the end of a Parse call.
    feedInPieces(reader, xml, 37);
    EXPECT_EQ(handler->events, expected);
}

TEST(Vx76StreamReaderTest, TextCacheGivesBackEachTextAsAsked)
{
    XMLTextCache cache;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 2000; ++i) {
            // The multiplier spreads the numbers: i = 1 gives 2916 and i = 3 gives 3745x. As 5003
            // is prime, the 2000 texts of a round all differ, and the later rounds ask for the
            // same ones again.
            const QString text = QString::number(i * 7919 % 5003) + (i % 3 == 0 ? QStringLiteral("x") : QString());
            ASSERT_EQ(cache.Text(text), text) << i;
        }
    }
    EXPECT_TRUE(cache.Text(QStringView()).isEmpty());
    const QString longText(40, QLatin1Char('q'));
    EXPECT_EQ(cache.Text(longText), longText);
}

// The fixture and value handlers are started afresh for each element: nothing of one
// value or fixture may reach the next, and each value is its own record.
TEST(Vx76StreamReaderTest, EachFixtureAndValueOfACueGetsOnlyItsOwnSettings)
{
    // The place of a track element decides which flag it sets: directly in a value it is pTracked,
    // inside time it is timeTracked, inside dynamic it is dynamicTracked. Pan has two of them and
    // so sets two flags.
    const QByteArray xml
        = "<cue_data>"
          "<fixture chan=\"1\"><int val=\"50\" _label=\"Intensity\"><track/></int>"
          "<param pnum=\"1\" pval=\"10\" _label=\"Pan\"><time fade=\"2\" delay=\"1\"><track/></time><track/></param>"
          "<param pnum=\"2\" pval=\"11\" _label=\"Tilt\"><preset num=\"5\" _label=\"Front\"/></param></fixture>"
          "<fixture chan=\"2\"><param pnum=\"3\" pval=\"20\" _label=\"Zoom\"><dynamic type=\"Sine\" rate=\"5\"><track/>"
          "</dynamic></param><param pnum=\"4\" pval=\"30\" _label=\"Iris\"/></fixture>"
          "<fixture chan=\"3\"/>"
          "</cue_data>";
    auto cue = std::make_shared<Vx76CueObject>();
    XMLReaderPlus reader;
    reader.Handler = std::make_shared<Vx76XML_CueSubHandler>(cue);
    feedInPieces(reader, xml, 11);

    // The sizes are asserted before anything is indexed, since a failed ASSERT_ leaves the test
    // and the lines below would read past the end.
    ASSERT_EQ(cue->FixtureArray.size(), 3u);
    const auto& first = cue->FixtureArray[0]->ParameterArray;
    const auto& second = cue->FixtureArray[1]->ParameterArray;
    EXPECT_EQ(cue->FixtureArray[0]->Channel, QStringLiteral("1"));
    EXPECT_EQ(cue->FixtureArray[2]->Channel, QStringLiteral("3"));
    EXPECT_TRUE(cue->FixtureArray[2]->ParameterArray.empty());
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u);

    struct Expected {
        const Vx76ParamObject* p;
        const char *num, *val, *label, *fade, *refType, *dynamic;
        bool intensity, tracked, timeTracked, dynamicTracked;
    };
    // Neighbouring rows differ in what they set, so a leftover shows: Tilt must not keep Pan's
    // fade, Zoom not Tilt's preset, and Iris not Zoom's dynamic.
    const std::vector<Expected> cases{
        {first[0].get(), "", "50", "Intensity", "", "", "", true, true, false, false},
        {first[1].get(), "1", "10", "Pan", "2", "", "", false, true, true, false},
        {first[2].get(), "2", "11", "Tilt", "", "preset", "", false, false, false, false},
        {second[0].get(), "3", "20", "Zoom", "", "", "Sine", false, false, false, true},
        {second[1].get(), "4", "30", "Iris", "", "", "", false, false, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Expected& e = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.p->pNum, QLatin1String(e.num));
        EXPECT_EQ(e.p->pVal, QLatin1String(e.val));
        EXPECT_EQ(e.p->pLabel, QLatin1String(e.label));
        EXPECT_EQ(e.p->timeFade, QLatin1String(e.fade));
        EXPECT_EQ(e.p->refType, QLatin1String(e.refType));
        EXPECT_EQ(e.p->dynamicType, QLatin1String(e.dynamic));
        EXPECT_EQ(e.p->IsIntensity, e.intensity);
        EXPECT_EQ(e.p->pTracked, e.tracked);
        EXPECT_EQ(e.p->timeTracked, e.timeTracked);
        EXPECT_EQ(e.p->dynamicTracked, e.dynamicTracked);
    }
    EXPECT_EQ(first[2]->refNum, QStringLiteral("5"));
    EXPECT_EQ(first[1]->timeFadeDelay, QStringLiteral("1"));
    EXPECT_EQ(second[0]->dynamicRate, QStringLiteral("5"));
}

namespace {

// Hands the reader over to a new handler at "swap", then goes on writing to itself:
// the reader held the only reference to it.
class SwappingHandler : public RecordingHandler {
public:
    // Both references point at locals of the test, which are declared before the handler and so
    // outlive it.
    SwappingHandler(XMLReaderPlus& reader, std::shared_ptr<RecordingHandler>& next) : mReader(reader), mNext(next) {}
    void StartElement(const QString& name, const XMLAttributeList& a) override
    {
        if (name == QLatin1String("swap")) {
            mNext = std::make_shared<RecordingHandler>();
            mReader.Handler = mNext;
        }
        // The reader's member already holds the new handler here, yet this call and the next line
        // write to this object. They are valid only if the reader keeps the old handler alive
        // until the event returns.
        RecordingHandler::StartElement(name, a);
        mSeen = events.size();
    }

private:
    XMLReaderPlus& mReader;
    std::shared_ptr<RecordingHandler>& mNext;
    qsizetype mSeen = 0;
};

} // namespace

TEST(Vx76StreamReaderTest, AHandlerReplacedInsideItsEventFinishesItAndIsReleasedAfterTheParse)
{
    XMLReaderPlus reader;
    std::shared_ptr<RecordingHandler> next;
    auto first = std::make_shared<SwappingHandler>(reader, next);
    const std::weak_ptr<SwappingHandler> watch = first;
    // Moving gives up the test's own reference, so the weak pointer can expire only through the
    // reader letting go.
    reader.Handler = std::move(first);
    // Not final, as the root is still open; the second Parse goes on with the same document.
    reader.Parse(QByteArray("<a><swap k=\"1\"/><b/>"), false);
    EXPECT_TRUE(watch.expired());
    ASSERT_TRUE(next);
    reader.Parse(QByteArray("</a>"), true);
    // The starts of a and swap went to the first handler, so the new one begins with the end of
    // swap.
    EXPECT_EQ(next->events, (QStringList{"/swap", "b", "/b", "/a"}));
}
