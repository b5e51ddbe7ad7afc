/*
 * Pins the XML text a record writes and what reading such text does to the fields of another
 * record. The writing tests compare ToXMLString with exact strings or fragments, so element order,
 * type names and escaping are all part of the contract. The reading tests pass text to
 * FromXMLString and look at the fields afterwards, because elements it does not accept are skipped
 * while the call still returns true. Writing and reading are not exact mirrors: pictures, empty
 * texts and large integers do not come back as they went out.
 */
#include "TestRecords.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"

#include <gtest/gtest.h>

namespace {

// The record of the XML example: text, two doubles and the key, in that order.
class CRigCheckLike : public KE_ActiveRecord_Base {
    KE_RECORD(CRigCheckLike)
public:
    QString SequenceID;
    double FromCue = 0;
    double ToCue = 0;
};

} // namespace

// The order of these entries is the order of the elements in the expected string below, so moving
// one changes the written text.
KE_FIELD_TABLE(CRigCheckLike)
{
    f.text("SequenceID", &CRigCheckLike::SequenceID);
    f.real("FromCue", &CRigCheckLike::FromCue);
    f.real("ToCue", &CRigCheckLike::ToCue);
    f.uuid();
}

TEST(RecordXml, WritesTheDocumentedForm)
{
    // Writing needs no database, only the table name, which becomes the root element.
    CRigCheckLike r(nullptr, "RigCheck");
    // Escaped twice: "<" first becomes "&lt;", then the serialiser turns its ampersand into
    // "&amp;", which gives "&amp;lt;".
    r.SequenceID = "Seq 1 <MAIN>";
    r.FromCue = 10;
    r.ToCue = 25.5;
    r.UUID = "0F3A9C61B2D84E57A1C6D0E9F2B47A38";
    EXPECT_EQ(r.ToXMLString(), "<RigCheck><instance><SequenceID type=\"String\">Seq 1 &amp;lt;MAIN&amp;gt;</SequenceID>"
                               "<FromCue type=\"Double\">10</FromCue><ToCue type=\"Double\">25.5</ToCue>"
                               "<UUID type=\"String\">0F3A9C61B2D84E57A1C6D0E9F2B47A38</UUID></instance></RigCheck>");
}

// XML cannot carry the other control characters, not even as references:
// they are left out of the text, the rest of the value stays.
TEST(RecordXml, AControlCharacterIsLeftOutOfTheText)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Title = "bell\x07 here";
    const QString xml = r.ToXMLString();
    EXPECT_TRUE(xml.contains("<Title type=\"String\">bell here</Title>")) << xml.toStdString();
    CTestRecord back(db, "Items");
    ASSERT_TRUE(back.FromXMLString(xml));
    EXPECT_EQ(back.Title, "bell here");
}

TEST(RecordXml, AllKindsRoundTrip)
{
    auto db = MakeTestDatabase();
    CTestRecord r(db, "Items");
    r.Title = "A&B \"quoted\" 'single'\r\nline\ttab end";
    r.Count = -12;
    // This is 2^53 + 1, the first integer a double cannot hold. Halfway between two doubles, it
    // rounds to the even one, 9007199254740992.
    r.Big = 9007199254740993LL;
    r.Level = 0.1;
    r.Flag = true;
    r.Photo = TestPicture(5, 4);
    r.mNonDB_Scratch = "not written";
    r.PartmBaseName = "not written";
    r.Slots[3].Name = "Zoom";
    r.Slots[3].Level = 4;
    const QString xml = r.ToXMLString();
    // XMLEscape's five entities, escaped once more by the serialiser.
    EXPECT_TRUE(xml.contains("A&amp;amp;B &amp;quot;quoted&amp;quot; &amp;apos;single&amp;apos;"));
    // The carriage return has to be a reference: an XML parser turns a literal CR LF into a single
    // LF, and the Title comparison below would fail.
    EXPECT_TRUE(xml.contains("&#13;&#10;"));
    EXPECT_FALSE(xml.contains("mNonDB_Scratch"));
    EXPECT_FALSE(xml.contains("PartmBaseName"));
    // Every stored field has its element, an unused slot's with its kind's empty value.
    EXPECT_TRUE(xml.contains("<SlotName1 type=\"String\"></SlotName1><SlotLevel1 type=\"Int64\">0</SlotLevel1>"
                             "<SlotActive1 type=\"Boolean\">False</SlotActive1>"));

    // A different table name from the writer's shows that the root element does not redirect the
    // record.
    CTestRecord back(db, "Other");
    const QString ownKey = back.GetUUID();
    back.mNonDB_Scratch = "mine";
    ASSERT_TRUE(back.FromXMLString(xml));
    EXPECT_EQ(back.Title, r.Title);
    EXPECT_EQ(back.Count, -12);
    EXPECT_EQ(back.Big, 9007199254740992LL); // read through a double: the nearest one
    EXPECT_DOUBLE_EQ(back.Level, 0.1);
    EXPECT_TRUE(back.Flag);
    EXPECT_TRUE(back.Photo.bytes().isEmpty()); // pictures are written, never read back
    EXPECT_EQ(back.Slots, r.Slots);
    EXPECT_EQ(back.UUID, r.UUID);
    EXPECT_EQ(back.GetUUID(), ownKey);        // the key is not the text's
    EXPECT_EQ(back.DatabaseTable(), "Other"); // nor the table
    // Kept because the text has no element for it, not because reading refuses the field: the
    // NeverStoredIsSetToo case sets it by name.
    EXPECT_EQ(back.mNonDB_Scratch, "mine");
    EXPECT_TRUE(back.IsNew());
}

struct XmlCase {
    const char* name;
    const char* element; // inside <T><instance>...</instance></T>
    const char* field;
    QVariant expected;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name instead of the raw
// bytes of the struct.
void PrintTo(const XmlCase& c, std::ostream* os) { *os << c.name; }

class RecordXmlReads : public ::testing::TestWithParam<XmlCase> {};

TEST_P(RecordXmlReads, SetsFieldsByTheElement)
{
    CTestRecord r;
    // Starting values let a skipped element be told from one that was applied: Title must still
    // read "before", and Flag must drop to false for "yes" and "1".
    r.Title = "before";
    r.Count = 1;
    r.Flag = true;
    // The names of the two outer levels do not matter; fields are matched on the third level.
    ASSERT_TRUE(r.FromXMLString(QStringLiteral("<Anything><other>%1</other></Anything>").arg(GetParam().element)));
    EXPECT_EQ(r.GetFieldValue(GetParam().field), GetParam().expected);
}

// Numbers pass through a double: 7.9 is cut to 7, and 9007199254740995, halfway between two
// doubles, becomes 9007199254740996. In EscapedTwice the parser undoes one layer and the record
// the other, so "&amp;amp;#1;" ends as the plain text "&#1;" and is not decoded a third time.
// Since empty text is skipped, reading cannot clear a field that already has a value.
INSTANTIATE_TEST_SUITE_P(
    Elements, RecordXmlReads,
    ::testing::Values(XmlCase{"BooleanTrueAnyCase", "<Flag type=\"Boolean\">TRUE</Flag>", "Flag", true},
                      XmlCase{"BooleanYesIsFalse", "<Flag type=\"Boolean\">yes</Flag>", "Flag", false},
                      XmlCase{"BooleanOneIsFalse", "<Flag type=\"Boolean\">1</Flag>", "Flag", false},
                      XmlCase{"EmptyTextSkipped", "<Title type=\"String\"></Title>", "Title", "before"},
                      XmlCase{"NoTypeSkipped", "<Title>x</Title>", "Title", "before"},
                      XmlCase{"UnknownTypeSkipped", "<Title type=\"Colour\">x</Title>", "Title", "before"},
                      XmlCase{"NameIgnoresCase", "<title type=\"String\">low</title>", "Title", "low"},
                      XmlCase{"UnknownElementSkipped", "<Nope type=\"String\">x</Nope>", "Title", "before"},
                      XmlCase{"NeverStoredIsSetToo", "<mNonDB_Scratch type=\"String\">x</mNonDB_Scratch>", "mNonDB_Scratch", "x"},
                      XmlCase{"DecimalIntoInteger", "<Count type=\"Int32\">7.9</Count>", "Count", QVariant::fromValue<qint64>(7)},
                      XmlCase{"IntegerExactUpTo2Pow53", "<Big type=\"Int64\">-9007199254740992</Big>", "Big",
                              QVariant::fromValue<qint64>(-9007199254740992LL)},
                      XmlCase{"LargerIntegerIsTheNearestDouble", "<Big type=\"Int64\">9007199254740995</Big>", "Big",
                              QVariant::fromValue<qint64>(9007199254740996LL)},
                      XmlCase{"EscapedTwice", "<Title type=\"String\">a &amp;lt;b&amp;gt; &amp;amp;#1;</Title>", "Title",
                              "a <b> &#1;"}));

TEST(RecordXml, MalformedAndEmptyTexts)
{
    CTestRecord r;
    r.Title = "kept";
    DebugLog::Capture log;
    // Empty text counts as success and logs nothing, so the single line expected further down
    // belongs to the broken text.
    EXPECT_TRUE(r.FromXMLString(""));
    EXPECT_TRUE(log.lines().isEmpty());
    // The Title element is complete and only the closing root tag is missing, so fields may be set
    // only once the whole text has parsed.
    EXPECT_FALSE(r.FromXMLString("<T><instance><Title type=\"String\">new</Title></instance>"));
    EXPECT_EQ(r.Title, "kept"); // nothing applied from a broken text
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("XML error: "));
    // External entities are never fetched.
    r.FromXMLString("<!DOCTYPE T [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><T><i><Title type=\"String\">&x;</Title></i></T>");
    EXPECT_EQ(r.Title, "kept");
}
