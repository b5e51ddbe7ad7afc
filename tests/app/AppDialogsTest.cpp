/*
 * Opens the agreement, template name and about dialogs and checks their answers, texts and layout.
 * The first two block in a modal call, so their tests queue the user's action with whenShown()
 * before making that call, and the action has to end the dialog or the call would not return. The
 * about dialog is shown without a modal loop, and its links are caught by a replaced opener.
 */
#include "app/App.h"
#include "app/dlogAbout.h"
#include "app/dlogEULA.h"
#include "app/dlogNameCopiedReportTemplate.h"
#include "platform/desktop/SystemLinks.h"
#include "support/CaptionFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `action` on the dialog once its modal loop is running.
template <typename D, typename F>
void whenShown(D* dialog, F action)
{
    // A zero timer fires only once an event loop runs, here the dialog's own. The lambda copies
    // its captures because whenShown() has returned by then, and the dialog as context drops the
    // call if it is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, action] { action(dialog); });
}

TEST(dlogEULATest, AcceptPressedGivesTrueAndButtonsAreSwapped)
{
    dlogEULA* d = dlogEULA::ImplicitInstance();
    EXPECT_EQ(dlogEULA::ImplicitInstance(), d);
    EXPECT_EQ(d->pushAccept->geometry(), QRect(601, 313, 80, 20));
    EXPECT_EQ(d->pushNoAccept->geometry(), QRect(693, 313, 120, 20));
    EXPECT_TRUE(d->pushNoAccept->isDefault());
    whenShown(d, [](dlogEULA* dd) {
        EXPECT_TRUE(dd->TextArea1->toPlainText().contains("End User License Agreement"));
        EXPECT_TRUE(dd->TextArea1->isReadOnly());
        dd->pushAccept->click();
    });
    EXPECT_TRUE(d->ShowEULADialog());
}

TEST(dlogEULATest, ReturnRefusesAndEscapeAnswersNothing)
{
    {
        dlogEULA d;
        // Return presses the default button, which is pushNoAccept, so the answer is false.
        whenShown(&d, [](dlogEULA* dd) { QTest::keyClick(dd, Qt::Key_Return); });
        EXPECT_FALSE(d.ShowEULADialog());
    }
    // Neither button is the cancel button: after Escape the agreement is still
    // there to be accepted.
    dlogEULA d;
    whenShown(&d, [](dlogEULA* dd) {
        QTest::keyClick(dd, Qt::Key_Escape);
        EXPECT_TRUE(dd->isVisible());
        dd->pushAccept->click();
    });
    EXPECT_TRUE(d.ShowEULADialog());
}

TEST(dlogNameCopiedReportTemplateTest, AnswersAsTyped)
{
    struct Case {
        QString proposed;
        QString typed; // replaces the field when not null
        bool ok;
        QString expected;
    };
    // A null QString leaves the proposed name in the field. The last row types "typed" and then
    // cancels, so it expects an empty answer and not the proposed name.
    const Case cases[] = {
        {"Rig List_copy", QString(), true, "Rig List_copy"},
        {"", QString(), true, ""},
        {"Rig List_copy", "  spaced  ", true, "  spaced  "},
        {"Rig List_copy", "typed", false, ""},
    };
    for (const Case& c : cases) {
        dlogNameCopiedReportTemplate d;
        EXPECT_EQ(d.pushOK->geometry().left(), 222);
        EXPECT_EQ(d.pushCancel->geometry().left(), 314);
        whenShown(&d, [c](dlogNameCopiedReportTemplate* dd) {
            if (!c.typed.isNull())
                dd->textName->setText(c.typed);
            (c.ok ? dd->pushOK : dd->pushCancel)->click();
        });
        EXPECT_EQ(d.ShowDialog(c.proposed), c.expected) << c.proposed.toStdString();
    }
}

TEST(dlogAboutTest, TextsBetaMarkAndLinks)
{
    App& app = App::instance();
    for (int stage : {0, 1, 2, 3}) {
        app.StageCode = stage;
        dlogAbout d;
        // The dialog is not shown here, so isVisibleTo() asks whether the mark would appear with
        // it: yes for stages 0 to 2, no for 3.
        EXPECT_EQ(d.lablBeta->isVisibleTo(&d), stage < 3) << stage;
    }
    app.StageCode = 3;

    QList<QUrl> opened;
    // The opener holds a reference to the local list, so it has to be removed before the test
    // ends.
    SystemLinks::SetOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    dlogAbout* d = dlogAbout::ImplicitInstance();
    EXPECT_EQ(d->textVersion->text(), "v1.4");
    EXPECT_EQ(d->textBuild->text(), "522 (Linux 64bit)");
    EXPECT_EQ(d->tabpAbout->currentIndex(), 0);
    EXPECT_TRUE(d->TextArea1->isReadOnly());
    d->show();
    QTest::mouseClick(d->textWebLink, Qt::LeftButton);
    QTest::mouseClick(d->textSupportMail, Qt::LeftButton);
    SystemLinks::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), "http://www.kelm.com/");
    EXPECT_EQ(opened[1].scheme(), "mailto");
    EXPECT_TRUE(dlogAbout::CreditsText().contains("\r\n"));
}

// The hidden "BETA" marks are checked too: a development build shows them.
TEST(AppDialogsCaptionsTest, EveryCaptionShowsWholeAtTheProgramFont)
{
    dlogEULA eula;
    EXPECT_TRUE(CaptionsFit(&eula));
    dlogAbout about;
    EXPECT_TRUE(CaptionsFit(&about));
    dlogNameCopiedReportTemplate name;
    EXPECT_TRUE(CaptionsFit(&name));
}

} // namespace
