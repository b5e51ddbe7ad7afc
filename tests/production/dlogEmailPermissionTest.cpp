// The e-mail question after the production information is saved, and the
// mailto: text it hands to the desktop.

#include "ProductionShowTest.h"

#include "db/SQLitePreparedStatement.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

// Checks the e-mail question apart from the production information dialog. The text tests write a
// ProductionInfo row by SQL and read the mailto text or the plain body straight from the show's
// database, with no dialog involved. The ending tests go through ask, which runs the question
// modally and counts the links that reach the recorder the base fixture installs. The show starts
// without a row, so what a test inserts is all the body is built from.
class EmailPermissionTest : public ProductionShowTest {
protected:
    QByteArray mailto() { return dlogEmailPermission::MailtoText(&show()); }
    // The 6 is the length of "&body=". The first match is the real separator, because an ampersand
    // inside a value is written as %26.
    static QByteArray body(const QByteArray& text) { return text.mid(text.indexOf("&body=") + 6); }
    // Shows the question and runs `answer` inside it; the links it opened.
    qsizetype ask(const std::function<void(dlogEmailPermission&)>& answer)
    {
        const qsizetype before = opened.size();
        dlogEmailPermission dialog(window);
        // Queued before ShowDialog because that call blocks. The answer runs inside the dialog's
        // event loop and has to end it, or ask does not return.
        QTimer::singleShot(0, [&] { answer(dialog); });
        dialog.ShowDialog();
        return opened.size() - before;
    }
};

TEST_F(EmailPermissionTest, TheQuestionAsLaidOut)
{
    dlogEmailPermission dialog(window);
    EXPECT_EQ(dialog.windowTitle(), "Email Production Information");
    EXPECT_EQ(dialog.size(), QSize(600, 231));
    EXPECT_EQ(dialog.pushOK()->text(), "Email");
    EXPECT_EQ(dialog.pushCancel()->text(), "Do Not Email");
    EXPECT_EQ(dialog.pushOK()->geometry(), QRect(388, 191, 80, 20));
    EXPECT_EQ(dialog.pushCancel()->geometry(), QRect(480, 191, 100, 20));
    EXPECT_TRUE(dialog.pushCancel()->isDefault());
    EXPECT_TRUE(dialog.Label1()->text().contains("Halvercraft"));
    EXPECT_TRUE(CaptionsFit(&dialog));
}

TEST_F(EmailPermissionTest, WithoutARowTheMailHasNoBody)
{
    EXPECT_EQ(mailto(), "mailto:marketing%40example.invalid,support%40example.invalid?subject=Orvane%20Production%20Information"
                        "&body=");
    // With the table gone the select fails instead of finding nothing, and the body is empty all
    // the same.
    sql("DROP TABLE ProductionInfo");
    EXPECT_EQ(body(mailto()), "");
}

TEST_F(EmailPermissionTest, TheBodyHasItsLabelledLines)
{
    sql("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('A&B')");
    const QByteArray encoded = body(mailto());
    EXPECT_TRUE(encoded.startsWith("Production%20Title%20%3A%20A%26B%0D%0AProduction%20Venue%20%3A%20%0D%0A")) << encoded.data();
    EXPECT_TRUE(encoded.endsWith("%0D%0A%0D%0A"));
    const QString text = dlogEmailPermission::MailBody(&show());
    // Blank lines end in CRLF too, so 20 line ends split into 21 pieces, the last one empty.
    EXPECT_EQ(text.count("\r\n"), 20);
    EXPECT_EQ(text.split("\r\n").mid(4, 3), (QStringList{"", "Lighting Designer : ", "Associate Lighting Designer : "}));
    EXPECT_EQ(QUrl::fromPercentEncoding(encoded), text);
}

TEST_F(EmailPermissionTest, APremiereDateAndTheTeamTitlesAddTheirLines)
{
    sql("INSERT INTO ProductionInfo (ProductionCountry, ProductionPremiereDate, ProductionCostumeDesignerName, "
        "ProductionCreativeTeamMisc1Title, ProductionCreativeTeamMisc2Title, ProductionCreativeTeamMisc2Name) "
        "VALUES ('UK', '2024-03-05 12:00:00', 'Kim', '', 'Sound', 'Lee')");
    const QStringList lines = dlogEmailPermission::MailBody(&show()).split("\r\n");
    // The 20 usual lines gain one for the premiere date and one for "Sound". The first team title
    // is empty and adds none.
    ASSERT_EQ(lines.size(), 23); // 22 lines, each ended
    EXPECT_EQ(lines[3], "Production Country : UK");
    EXPECT_EQ(lines[4], "Production Premiere Date : " + QLocale().toString(QDate(2024, 3, 5), QLocale::LongFormat));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[19], "Costume Designer : Kim");
    EXPECT_EQ(lines[20], "Sound : Lee");
}

TEST_F(EmailPermissionTest, NothingInTheTextsAddsToTheMessage)
{
    auto insert = show().Prepare("INSERT INTO ProductionInfo (ProductionTitle, ProductionVenue) VALUES (?, ?)");
    ASSERT_TRUE(insert && insert->SQLExecute({"x&attach=../../secret", "a?b#c=d%\r\nnew line"}));
    // Strict parsing turns down characters that should have been percent-encoded, so a raw one in
    // the body fails the validity check.
    const QUrl url = QUrl::fromEncoded(mailto(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "marketing@example.invalid,support@example.invalid");
    const QUrlQuery query(url);
    QStringList keys;
    for (const auto& item : query.queryItems())
        keys << item.first;
    EXPECT_EQ(keys, (QStringList{"subject", "body"}));
    const QString text = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(text.startsWith("Production Title : x&attach=../../secret\r\nProduction Venue : a?b#c=d%\r\nnew line\r\n"));
}

TEST_F(EmailPermissionTest, ReturnAndTheCloseBoxPrepareNothingEscapeTheMail)
{
    EXPECT_EQ(ask([](dlogEmailPermission& d) { QTest::keyClick(&d, Qt::Key_Return); }), 0);
    // Return goes to "Do Not Email" even when the key is sent to the Email button.
    EXPECT_EQ(ask([](dlogEmailPermission& d) { QTest::keyClick(d.pushOK(), Qt::Key_Return); }), 0);
    EXPECT_EQ(ask([](dlogEmailPermission& d) { d.close(); }), 0);
    EXPECT_EQ(ask([](dlogEmailPermission& d) { d.pushCancel()->click(); }), 0);
    // Escape counts as Email here, unlike the close box above, so exactly one link is opened.
    EXPECT_EQ(ask([](dlogEmailPermission& d) { QTest::keyClick(&d, Qt::Key_Escape); }), 1);
    EXPECT_EQ(opened.last().scheme(), "mailto");
    EXPECT_EQ(ask([](dlogEmailPermission& d) { d.pushOK()->click(); }), 1);
}

} // namespace
