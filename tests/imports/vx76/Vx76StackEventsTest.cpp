/*
 * Checks the order of the events that Vx76StackEventReader hands out for a file, and how it ends
 * on faulty input or when it is let go early. A small helper writes the XML to a temporary file,
 * and another pulls events until Error or End and joins them into one line of text to compare. The
 * last test uses a large file and a small bound to show that destroying a reader does not wait for
 * the rest.
 */
#include "imports/vx76/Vx76StackEvents.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = Vx76StackEvent::Kind;

// Each call in a test replaces the same file, so an earlier reader should be finished by then. The
// file object is destroyed on return, which flushes and closes it before a reader opens the path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("stacks.xml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The events as one text: their kinds, a stack's "num", a cue's "num".
QString readAll(Vx76StackEventReader& reader)
{
    QStringList out;
    // The loop has no exit but Error and End, so a reader that failed to deliver one of them would
    // hang the test.
    while (true) {
        const Vx76StackEvent e = reader.Next();
        switch (e.kind) {
        case Kind::StacksStart: out << "stacks"; break;
        case Kind::StacksEnd: out << "/stacks"; break;
        case Kind::StackStart: out << "stack " + e.attributes.value("num").toString(); break;
        case Kind::StackEnd: out << "/stack"; break;
        case Kind::Cue: out << "cue " + e.cue->GetAttribute("num"); break;
        case Kind::Text: out << "text"; break;
        case Kind::Skipped: out << "skipped"; break;
        case Kind::Error: out << "error"; return out.join(',');
        case Kind::End: out << "end"; return out.join(',');
        }
    }
}

} // namespace

TEST(Vx76StackEvents, TheStacksReadInDocumentOrderWithTheirTextAndOtherElements)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray xml;
        const char* events;
    };
    // In the first case the stacks element inside patch gives no events, nor do the comment, the
    // blank text after it or the element after the root. The nested cue x belongs to cue 1 and
    // gets no event of its own. A cue that is cut by a wrong end tag becomes an error, while one
    // completed before the file breaks off is still delivered.
    const Case cases[] = {
        {R"(<vx76><patch><stacks/></patch><stacks>t<stack num="1"><cue num="1"><cue num="x"/></cue><!-- c -->
            <note/>x<cue num="2"/></stack><other/></stacks><stacks/></vx76><ignored/>)",
         "stacks,text,stack 1,cue 1,skipped,text,cue 2,/stack,skipped,/stacks,stacks,/stacks,end"},
        {"<vx76/>", "end"},
        {R"(<vx76><stacks><stack num="1"><cue num="1"></stack></stacks></vx76>)", "stacks,stack 1,error"},
        {R"(<vx76><stacks><stack num="1"><cue num="1"/>)", "stacks,stack 1,cue 1,error"},
    };
    for (const Case& c : cases) {
        Vx76StackEventReader reader(writeFile(dir, c.xml), false);
        EXPECT_EQ(readAll(reader), c.events) << c.xml.constData();
    }
    // A file that cannot be opened is reported as one event, not by an exception, and the reader
    // then answers End.
    Vx76StackEventReader missing(dir.filePath("none.xml"), false);
    const Vx76StackEvent e = missing.Next();
    EXPECT_EQ(e.kind, Kind::Error);
    EXPECT_EQ(e.errorText, "Unable to read the xml file.");
    EXPECT_EQ(missing.Next().kind, Kind::End);
}

TEST(Vx76StackEvents, StrippedReadsDropControlBytesAndALetGoStopsTheRead)
{
    QTemporaryDir dir;
    // The byte 0x01 is not allowed in XML 1.0. With stripping on it is removed before parsing, so
    // the number reads as 1.
    Vx76StackEventReader stripped(writeFile(dir, "<vx76><stacks><stack num=\"1\x01\"/></stacks></vx76>"), true);
    EXPECT_EQ(readAll(stripped), "stacks,stack 1,/stack,/stacks,end");

    // A reader let go of after its first events stops at its bound instead of
    // reading (and holding) the rest of a big file.
    QByteArray big = "<vx76><stacks><stack num=\"1\">";
    for (int c = 0; c < 200000; ++c)
        big += "<cue num=\"" + QByteArray::number(c) + "\"/>";
    big += "</stack></stacks></vx76>";
    const QString path = writeFile(dir, big);
    // The last argument bounds how many events may wait unread. After two reads the worker is soon
    // held up by the full queue, so a destructor that did not wake it would never return.
    auto reader = std::make_unique<Vx76StackEventReader>(path, false, 4);
    EXPECT_EQ(reader->Next().kind, Kind::StacksStart);
    EXPECT_EQ(reader->Next().kind, Kind::StackStart);
    reader.reset(); // joins: must not wait for the whole file to be queued
    SUCCEED();
}
