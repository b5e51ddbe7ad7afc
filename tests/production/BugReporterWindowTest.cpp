// The bug reporter's texts, its window and the behaviour of the window
// between its opening and the moment the user sends, saves or cancels.

#include "BugReporterTestFixture.h"

#include "platform/desktop/KeyboardState.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"
#include <QDir>
#include <QFile>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <ostream>

namespace {

using TextFunction = QString (*)(const QString&);

// One row of the text table: the last part of the key, the function that yields the text, and the
// default it must give. The expected text is UTF-16 with accents written as escapes, so it doesn't
// hang on how the source file is encoded.
struct TextCase {
    const char* name;
    TextFunction text;
    const char16_t* expected;
};

// GoogleTest finds this by argument-dependent look-up, so it has to stay in the namespace of
// TextCase. Without it a case is printed as raw bytes instead of by its name.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The name in a row must be spelled exactly as the function beside it, odd capitals included,
// because the test builds the expected key from it. A new row also changes the count of 43 checked
// further down.
const TextCase kTextCases[] = {
    {"kBugReporterTitle", &BugReporter::kBugReporterTitle, u"BugReporter"},
    {"kNameLabel", &BugReporter::kNameLabel, u"Your name:"},
    {"kEmailLabel", &BugReporter::kEmailLabel, u"Your email address:"},
    {"kClassificationApplicationFreezed", &BugReporter::kClassificationApplicationFreezed, u"Application freezed"},
    {"kClassificationBug", &BugReporter::kClassificationBug, u"Bug"},
    {"kClassificationCrash", &BugReporter::kClassificationCrash, u"Crash"},
    {"kClassificationDataLoss", &BugReporter::kClassificationDataLoss, u"Donn\u00e9e perdu"},
    {"kClassificationFeatureOrder", &BugReporter::kClassificationFeatureOrder, u"Feature Order"},
    {"kClassificationFeatureRequest", &BugReporter::kClassificationFeatureRequest, u"Feature Request"},
    {"kClassificationImportantBug", &BugReporter::kClassificationImportantBug, u"Important bug"},
    {"kClassificationNotSet", &BugReporter::kClassificationNotSet, u"Not set"},
    {"kClassificationPerformance", &BugReporter::kClassificationPerformance, u"Performance"},
    {"kClassificationSecurityProblem", &BugReporter::kClassificationSecurityProblem, u"Security problem"},
    {"kClassificationUsability", &BugReporter::kClassificationUsability, u"Usability"},
    {"kClassificationUserInterface", &BugReporter::kClassificationUserInterface, u"User interface"},
    {"kClassificationWish", &BugReporter::kClassificationWish, u"Wish"},
    {"kCompanyLabel", &BugReporter::kCompanyLabel, u"Your Company:"},
    {"kSubject", &BugReporter::kSubject, u"Short description:"},
    {"kProblemDescription", &BugReporter::kProblemDescription, u"Problem Description:"},
    {"kFeatureRequest", &BugReporter::kFeatureRequest, u"Your feature request:"},
    {"kProduct", &BugReporter::kProduct, u"Product:"},
    {"kReproduce", &BugReporter::kReproduce, u"Steps to reproduce:"},
    {"kCancel", &BugReporter::kCancel, u"Cancel"},
    {"kSend", &BugReporter::kSend, u"Send"},
    {"kSave", &BugReporter::kSave, u"Save..."},
    {"kShowdetails", &BugReporter::kShowdetails, u"Show details"},
    {"kTabPanelApplicationDetails", &BugReporter::kTabPanelApplicationDetails, u"Application details"},
    {"kTabPanelDescription", &BugReporter::kTabPanelDescription, u"Description"},
    {"kTabPanelYourDetails", &BugReporter::kTabPanelYourDetails, u"Your details"},
    {"kquitLabel", &BugReporter::kquitLabel, u"Quit"},
    {"kContinueLabel", &BugReporter::kContinueLabel, u"Continue"},
    {"kContinueQuestion", &BugReporter::kContinueQuestion,
     u"The application had an error. Do you want to quit or do you want to continue?"},
    {"kContinueExplanation", &BugReporter::kContinueExplanation,
     u"If you continue the application may not work correctly as the current state may be undefined."},
    {"kFailedToCreateTextFile", &BugReporter::kFailedToCreateTextFile, u"Impossible de cr\u00e9\u00e9 un fichier texte."},
    {"kFileSaved", &BugReporter::kFileSaved, u"The file was saved. Please email it to %. Thank you."},
    {"kDescription", &BugReporter::kDescription, u"Description:"},
    {"kClassification", &BugReporter::kClassification, u"Classification:"},
    {"kInternetTrouble", &BugReporter::kInternetTrouble,
     u"Il y a un probl\u00e8me avec la connexion internet. Vous pouvez maintenant sauvegarder l'\u00e9tat et "
     u"l'envoyer manuellement par l'email."},
    {"kReasonCrash", &BugReporter::kReasonCrash,
     u"This application crashed recently. You can send a bug report to us so we can fix it:"},
    {"kReasonBugReport", &BugReporter::kReasonBugReport, u"Please enter your bug report in this form:"},
    {"kReasonException", &BugReporter::kReasonException,
     u"This application has produced an error. Please fill this form so we can locate the bug and fix it: "},
    {"kReasonFeature", &BugReporter::kReasonFeature, u"Please enter your feature request here:"},
    {"kComputer", &BugReporter::kComputer, u"Your Computer:"},
};

// Uses WithParamInterface and not TestWithParam, because BugReporterTest already brings the
// ::testing::Test base.
class BugReporterTexts : public BugReporterTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BugReporterTexts, EachTextGivesItsDefaultUnderItsOwnKey)
{
    QStringList keys;
    // Stands in for the translations: each question is noted as "name|language" and answered with
    // nothing, which makes the text function fall back to its default.
    LocalizedStrings::SetSource([&keys](const QString& name, const QString& language) -> std::optional<QString> {
        keys << name + QLatin1Char('|') + language;
        return std::nullopt;
    });
    EXPECT_EQ(GetParam().text({}), QString::fromUtf16(GetParam().expected));
    // Comparing the whole list checks two things: the key is right, and one call asks exactly
    // once. For the kSend row the list must be the single entry "BugReporter.kSend|", with no
    // language after the bar.
    EXPECT_EQ(keys, QStringList{QStringLiteral("BugReporter.") + QLatin1String(GetParam().name) + QLatin1Char('|')});
}

INSTANTIATE_TEST_SUITE_P(All43, BugReporterTexts, ::testing::ValuesIn(kTextCases));

TEST_F(BugReporterTest, TheTextsKeepTheirLengthsAndTheKeysTheirCase)
{
    EXPECT_EQ(std::size(kTextCases), 43u);
    EXPECT_EQ(BugReporter::kReasonException().size(), 99);
    EXPECT_TRUE(BugReporter::kReasonException().endsWith(QStringLiteral("fix it: ")));
    // Each pair holds the length in UTF-16 units, then in UTF-8 bytes. An accented letter here
    // takes one unit but two bytes, so the data loss text with its one accent is 12 and 13, and
    // the texts with two accents differ by two. An accent stored as letter plus combining mark
    // would change both counts. kSave ends in three plain dots, hence 7 and 7.
    const std::pair<QString, std::pair<qsizetype, qsizetype>> sizes[] = {
        {BugReporter::kClassificationDataLoss(), {12, 13}},
        {BugReporter::kFailedToCreateTextFile(), {36, 38}},
        {BugReporter::kInternetTrouble(), {127, 129}},
        {BugReporter::kSave(), {7, 7}},
    };
    for (const auto& [text, size] : sizes) {
        EXPECT_EQ(text.size(), size.first) << text.toStdString();
        EXPECT_EQ(text.toUtf8().size(), size.second) << text.toStdString();
    }
    // A translation is read afresh at every use.
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        if (name == QLatin1String("BugReporter.kquitLabel"))
            return QStringLiteral("Quitter");
        return std::nullopt;
    });
    EXPECT_EQ(BugReporter::kquitLabel(), "Quitter");
    EXPECT_EQ(BugReporter::kShowdetails(), "Show details");
}

// ---- layout ----

TEST_F(BugReporterTest, TheWindowAsLaidOutAndGrown)
{
    BugReporter w;
    EXPECT_EQ(w.windowTitle(), "BugReporter");
    EXPECT_EQ(w.size(), QSize(600, 500));
    EXPECT_EQ(w.minimumSize(), QSize(600, 500));
    EXPECT_FALSE(w.isVisible());
    w.show();
    // Child geometry is read only after show(), since Qt holds back resize and layout events for a
    // hidden widget until then.
    EXPECT_EQ(w.Tab()->geometry(), QRect(20, 14, 560, 434));
    EXPECT_EQ(w.iDescription()->mapTo(&w, QPoint(0, 0)), QPoint(40, 134));
    EXPECT_EQ(w.iDescription()->size(), QSize(520, 136));
    EXPECT_EQ(w.Reason()->text(), "Reason...");
    EXPECT_EQ(w.StaticText4()->text(), "Description:");
    EXPECT_EQ(w.SendButton()->text(), "Send");
    EXPECT_EQ(w.CancelButton()->text(), "Cancel");
    EXPECT_EQ(w.LabelComment()->text(), "Comments:");
    EXPECT_EQ(w.Tab()->count(), 2);
    EXPECT_EQ(w.iClassification()->count(), 0);
    EXPECT_TRUE(CaptionsFit(&w));

    // The window grows by 100 by 50. The tab takes both (560 to 660 wide, 434 to 484 high), and
    // the description takes the whole of the extra height (136 to 186), so what lies under it
    // moves down instead of growing.
    w.resize(700, 550);
    EXPECT_EQ(w.Tab()->geometry(), QRect(20, 14, 660, 484));
    EXPECT_EQ(w.iDescription()->mapTo(&w, QPoint(0, 0)), QPoint(40, 134));
    EXPECT_EQ(w.iDescription()->size(), QSize(620, 186));
    EXPECT_EQ(w.StepLabel()->mapTo(&w, QPoint(0, 0)), QPoint(40, 332));
    EXPECT_EQ(w.iSteps()->mapTo(&w, QPoint(0, 0)), QPoint(40, 364));
    EXPECT_EQ(w.iSteps()->size(), QSize(620, 117));
    EXPECT_EQ(w.Reason()->width(), 620);
    EXPECT_EQ(w.SendButton()->pos(), QPoint(585, 510));
    EXPECT_EQ(w.CancelButton()->pos(), QPoint(478, 510));
    EXPECT_EQ(w.Status()->geometry(), QRect(20, 510, 346, 20));

    // The second page is made current first, so that it is laid out before it is measured. The
    // fields start 12 pixels right of the labels (40 + 135 = 175, then 187) and end at 660 (187 +
    // 473), the same right edge as the description on the first page (40 + 620).
    w.Tab()->setCurrentIndex(1);
    EXPECT_EQ(w.LabelName()->mapTo(&w, QPoint(0, 0)), QPoint(40, 57));
    EXPECT_EQ(w.LabelName()->size(), QSize(135, 20));
    EXPECT_EQ(QRect(w.iName()->mapTo(&w, QPoint(0, 0)), w.iName()->size()), QRect(187, 55, 473, 22));
    EXPECT_EQ(w.iClassification()->width(), 473);
    EXPECT_EQ(QRect(w.iComment()->mapTo(&w, QPoint(0, 0)), w.iComment()->size()), QRect(187, 254, 473, 227));
}

TEST_F(BugReporterTest, EscPressesCancelAndEnterPressesNothing)
{
    BugReporter w;
    w.show();
    // In a QDialog Enter presses the default button, and push buttons there are auto-default
    // unless told otherwise, so a button added carelessly would react to these keys. Return and
    // the keypad's Enter are separate key codes in Qt, so both are tried.
    QTest::keyClick(w.iName(), Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Enter);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompts.savesAsked().isEmpty());
    // The Tab key in a text area moves on; no tab is typed.
    w.iDescription()->setFocus();
    QTest::keyClick(w.iDescription(), Qt::Key_Tab);
    EXPECT_EQ(w.iDescription()->toPlainText(), "");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

// ---- behaviour ----

TEST_F(BugReporterTest, TheFieldsOpenWithTheUserTheComputerTheProductAndThePresets)
{
    BugReporter before;
    // The presets are static and copied into the fields when a window is constructed, so they
    // reach only windows opened afterwards. The flag locks the field: true makes the company
    // read-only, false leaves the email editable.
    BugReporter::SetCompanyName(QStringLiteral("ACME"), true);
    BugReporter::SetEmailAddress(QStringLiteral("lx@acme.example"), false);
    BugReporter w;
    EXPECT_EQ(w.Tab()->tabText(0), "Description");
    EXPECT_EQ(w.Tab()->tabText(1), "Your details");
    EXPECT_EQ(w.iName()->text(), "kim");
    EXPECT_EQ(w.iComputer()->text(), "stage-pc");
    EXPECT_EQ(w.iProduct()->text(), facts->longVersion);
    EXPECT_EQ(w.iCompany()->text(), "ACME");
    EXPECT_TRUE(w.iCompany()->isReadOnly());
    EXPECT_EQ(w.iEmail()->text(), "lx@acme.example");
    EXPECT_FALSE(w.iEmail()->isReadOnly());
    // A window already open keeps its fields.
    EXPECT_EQ(before.iCompany()->text(), "");
    EXPECT_FALSE(before.iCompany()->isReadOnly());

    // Without the application's facts the window must still open, with the product left empty.
    facts.reset();
    BugReporter withoutApplication;
    EXPECT_EQ(withoutApplication.iProduct()->text(), "");
}

TEST_F(BugReporterTest, TheTwoClassificationLists)
{
    BugReporter bug;
    bug.SetClassificationBugReport();
    ASSERT_EQ(bug.iClassification()->count(), 11);
    EXPECT_EQ(bug.iClassification()->currentIndex(), 0);
    EXPECT_EQ(bug.iClassification()->currentText(), "");
    EXPECT_EQ(bug.iClassification()->itemText(3), "Application freezed");
    EXPECT_EQ(bug.iClassification()->itemText(4), QString::fromUtf16(u"Donn\u00e9e perdu"));
    EXPECT_EQ(bug.iClassification()->itemText(10), "Important bug");

    BugReporter feature;
    feature.SetClassificationFeatureRequest();
    QStringList rows;
    for (int i = 0; i < feature.iClassification()->count(); ++i)
        rows << feature.iClassification()->itemText(i);
    EXPECT_EQ(rows, (QStringList{"", "Wish", "Feature Request", "Feature Order"}));
    // Unlike the bug list, which starts on its blank row 0, this one has nothing selected. Both
    // read as "", so only the index tells the two states apart.
    EXPECT_EQ(feature.iClassification()->currentIndex(), -1) << "no row is chosen for the user";
    EXPECT_EQ(feature.iClassification()->currentText(), "");
    // MakeReport gives a list of lines, and contains() matches a whole line. So while no row is
    // chosen the line must be exactly the label with its trailing space.
    EXPECT_TRUE(feature.MakeReport().contains("Classification: "));
    feature.iClassification()->setCurrentIndex(1);
    EXPECT_TRUE(feature.MakeReport().contains("Classification: Wish"));
}

TEST_F(BugReporterTest, DisableStepsHidesThemAndGrowsTheDescription)
{
    BugReporter w;
    w.DisableSteps();
    w.show();
    EXPECT_FALSE(w.StepLabel()->isVisible());
    EXPECT_FALSE(w.iSteps()->isVisible());
    EXPECT_EQ(w.iSteps()->toPlainText(), "n/a");
    // The description gains 133 pixels over its usual 136 once the steps are gone. It goes on
    // taking all the growth: 60 more pixels of window height turn 269 into 329.
    EXPECT_EQ(w.iDescription()->height(), 269);
    EXPECT_EQ(w.iDescription()->mapTo(&w, QPoint(0, 0)), QPoint(40, 134));
    w.resize(600, 560);
    EXPECT_EQ(w.iDescription()->height(), 329);
}

TEST_F(BugReporterTest, TheCountdownRunsFromTheWindowsOpeningNotFromItsShow)
{
    EXPECT_EQ(BugReporter().AutoSendTimer()->interval(), 60000);
    // The period is read when a window is constructed, so it has to be set before the next line.
    BugReporter::DefaultSettings().autoSendPeriodMs = 60;
    BugReporter w;
    EXPECT_TRUE(w.AutoSendTimer()->isActive());
    EXPECT_TRUE(w.AutoSendTimer()->isSingleShot());
    EXPECT_EQ(w.AutoSendTimer()->interval(), 60);
    // The time the opener takes to fill the window counts.
    QTest::qWait(200);
    EXPECT_FALSE(w.AutoSendTimer()->isActive());
    EXPECT_EQ(prompts.savesAsked().size(), 1);
    w.show();
    EXPECT_FALSE(w.AutoSendTimer()->isActive());
}

TEST_F(BugReporterTest, AWindowLeftAlonePressesSendOnceEvenAfterTheUsersPress)
{
    BugReporter::DefaultSettings().autoSendPeriodMs = 100;
    BugReporter w;
    w.show();
    // Offline a press opens the save dialog; the user cancels it.
    w.SendButton()->click();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.savesAsked().size() == 2; }, 2000));
    EXPECT_EQ(prompts.savesAsked().last().suggestedName, "Report.txt");
    QTest::qWait(300);
    EXPECT_EQ(prompts.savesAsked().size(), 2);
    EXPECT_TRUE(w.isVisible());
}

// One state of the window at the automatic press and what must follow. heldNow is what the
// keyboard reports at that moment, ofLastEvent what the last input event carried. When saves and
// uploads are both false, the press does nothing.
struct AutoPressCase {
    const char* name;
    bool online;
    bool enabled;
    Qt::KeyboardModifiers heldNow;
    Qt::KeyboardModifiers ofLastEvent;
    bool saves;
    bool uploads;
};

void PrintTo(const AutoPressCase& c, std::ostream* os) { *os << c.name; }

class AutomaticPress : public BugReporterTest, public ::testing::WithParamInterface<AutoPressCase> {
protected:
    // The key states are set for the whole program and not per window, so they are cleared here or
    // the next test would run with this one's Alt.
    void TearDown() override
    {
        KeyboardState::SetLiveKeys(std::nullopt);
        KeyboardState::SetEventKeys(std::nullopt);
        BugReporterTest::TearDown();
    }
};

TEST_P(AutomaticPress, DoesWhatAClickWithTheKeysHeldThenWouldDo)
{
    const AutoPressCase& c = GetParam();
    BugReporter::DefaultSettings().autoSendPeriodMs = 60;
    KeyboardState::SetLiveKeys(c.heldNow);
    KeyboardState::SetEventKeys(c.ofLastEvent);
    BugReporter w;
    // Set by hand, so that no look-up is needed. The countdown has been running since the
    // construction, so the state must be in place before the event loop gets its turn.
    w.HaveInternet = c.online;
    w.SendButton()->setEnabled(c.enabled);
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.AutoSendTimer()->isActive(); }, 2000));
    // The timer goes inactive as it fires; the extra 50 ms let the upload's error reach the status
    // line before it is read.
    QTest::qWait(50);
    EXPECT_EQ(prompts.savesAsked().size(), c.saves ? 1 : 0);
    // No endpoint is set: an upload ends at once in an error on the status line.
    EXPECT_EQ(w.Status()->text().startsWith("Error: "), c.uploads) << w.Status()->text().toStdString();
}

// Alt held at the moment of the press turns an online send into a save, while Alt that only the
// last event carried has no effect. The last row is offline and would save, but a disabled button
// takes no press.
const AutoPressCase kAutoPressCases[] = {
    {"offline", false, true, {}, {}, true, false},
    {"online", true, true, {}, {}, false, true},
    {"online_alt_held_now", true, true, Qt::AltModifier, {}, true, false},
    {"online_alt_only_on_the_last_event", true, true, {}, Qt::AltModifier, false, true},
    {"send_disabled", false, false, {}, {}, false, false},
};

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and wants each to be different.
INSTANTIATE_TEST_SUITE_P(Cases, AutomaticPress, ::testing::ValuesIn(kAutoPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BugReporterTest, TypingOrChangingTheTabStopsTheCountdown)
{
    BugReporter typed;
    typed.show();
    ASSERT_TRUE(typed.AutoSendTimer()->isActive());
    QTest::keyClick(typed.iDescription(), Qt::Key_X);
    EXPECT_FALSE(typed.AutoSendTimer()->isActive());

    BugReporter steps;
    steps.show();
    QTest::keyClick(steps.iSteps(), Qt::Key_X);
    EXPECT_FALSE(steps.AutoSendTimer()->isActive());

    BugReporter browsed;
    browsed.show();
    // Going back to the first page doesn't undo the stop: the change itself counts, not the page
    // that ends up in front.
    browsed.Tab()->setCurrentIndex(1);
    browsed.Tab()->setCurrentIndex(0);
    EXPECT_FALSE(browsed.AutoSendTimer()->isActive());
    // Once stopped it stays stopped.
    browsed.hide();
    browsed.show();
    EXPECT_FALSE(browsed.AutoSendTimer()->isActive());
}

// ---- online check and caption ----

TEST_F(BugReporterTest, ThreeOfFiveAnswersMakeTheButtonSend)
{
    // An endpoint has to be named, since without one CheckSending looks nothing up.
    BugReporter::DefaultSettings().endpointHost = QStringLiteral("reports.example.invalid");
    const QStringList probeHosts = BugReporter::DefaultSettings().probeHosts;
    for (const int answering : {2, 3, 5}) {
        BugReporter::DefaultSettings().lookup = [answering, probeHosts](const QString& host) {
            // The first hosts of the list get an address and the rest an empty string, which
            // counts as no answer. With 2, indexes 0 and 1 answer and the button stays on saving;
            // with 3 the limit is just met.
            const qsizetype index = probeHosts.indexOf(host);
            return index < answering ? QStringLiteral("192.0.2.1") : QString();
        };
        BugReporter w;
        w.CheckSending();
        EXPECT_EQ(w.HaveInternet, answering >= 3) << answering;
        EXPECT_EQ(w.SendButton()->text(), answering >= 3 ? "Send" : "Save...") << answering;
    }
}

TEST_F(BugReporterTest, WithoutAnEndpointNothingIsLookedUp)
{
    // Atomic, so that a look-up made on another thread would be counted correctly too.
    std::atomic<int> lookups{0};
    BugReporter::DefaultSettings().lookup = [&lookups](const QString&) {
        ++lookups;
        return QStringLiteral("192.0.2.1");
    };
    BugReporter w;
    w.CheckSending();
    EXPECT_EQ(lookups.load(), 0);
    EXPECT_FALSE(w.HaveInternet);
    EXPECT_EQ(w.SendButton()->text(), "Save...");
    w.show();
    QTest::qWait(60);
    EXPECT_EQ(w.SendButton()->text(), "Save...");
}

TEST_F(BugReporterTest, TheLookUpsRunInOrderOnTheCallingThreadAndEachIsWaitedFor)
{
    BugReporter::DefaultSettings().endpointHost = QStringLiteral("reports.example.invalid");
    const QStringList probeHosts = BugReporter::DefaultSettings().probeHosts;
    // Index 4 below stands for the last host, which holds only while the list has five.
    ASSERT_EQ(probeHosts.size(), 5);
    QStringList asked;
    bool offTheCallingThread = false;
    // The first two and the last answer; the last takes longer than a few seconds.
    BugReporter::DefaultSettings().lookup = [&](const QString& host) {
        asked << host;
        offTheCallingThread |= QThread::currentThread() != qApp->thread();
        const qsizetype index = probeHosts.indexOf(host);
        if (index == 4)
            QThread::msleep(3200);
        // Hosts 0, 1 and 4 answer, which makes just three. The deciding answer is the slow one, so
        // a check that gave up after three seconds would end on two and leave the button on
        // saving.
        return index == 2 || index == 3 ? QString() : QStringLiteral("192.0.2.1");
    };
    BugReporter w;
    w.CheckSending();
    EXPECT_EQ(asked, probeHosts);
    EXPECT_FALSE(offTheCallingThread);
    EXPECT_TRUE(w.HaveInternet);
    EXPECT_EQ(w.SendButton()->text(), "Send");

    // Three answers do not cut the check short.
    asked.clear();
    BugReporter::DefaultSettings().lookup = [&](const QString& host) {
        asked << host;
        return QStringLiteral("192.0.2.1");
    };
    BugReporter all;
    all.CheckSending();
    EXPECT_EQ(asked, probeHosts);
}

TEST_F(BugReporterTest, HoldingAltTurnsTheCaptionToSaveWithinHalfASecondAndSaves)
{
    BugReporter::DefaultSettings().captionRefreshMs = 500;
    std::atomic<bool> alt{false};
    BugReporter::DefaultSettings().altKeyDown = [&alt] { return alt.load(); };
    BugReporter w;
    w.HaveInternet = true;
    w.SendButton()->setText(BugReporter::kSend());
    w.show();
    // Pressed only after show(), so the caption has to follow a change made while the window is
    // open.
    alt = true;
    QElapsedTimer clock;
    clock.start();
    // The wait allows up to 1000 ms, so that a late change is told apart from none; the check
    // after it holds the real limit, one period of 500 ms plus 50 ms of slack.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.SendButton()->text() == "Save..."; }, 1000));
    EXPECT_LE(clock.elapsed(), 550);
    // Online, a press with Alt held saves.
    w.SendButton()->click();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, "Report.txt");
    alt = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.SendButton()->text() == "Send"; }, 1000));
}

// A report saved over an earlier one on a disk that fills part-way: the
// failure is told, the earlier file keeps its bytes and the window stays for
// another try, which with room saves the whole report.
TEST_F(BugReporterTest, ASaveTheDiskCutsShortIsToldAndLeavesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Report.txt");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier report");
    earlier.close();
    BugReporter w;
    w.show();
    prompts.answerFile(path);
    {
        // The limit lives only to the end of this block, so the second save has room. If it could
        // not be set the test stops, because a save that succeeds would prove nothing here.
        FileSizeLimit full(8);
        ASSERT_TRUE(full.Active());
        w.DoSave();
    }
    EXPECT_EQ(prompts.messages(), QStringList{BugReporter::kFailedToCreateTextFile()});
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "an earlier report");
    earlier.close();
    // Hidden files are listed as well, so a half-written temporary file left beside the report
    // would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Report.txt"});

    prompts.clear();
    prompts.answerFile(path);
    w.DoSave();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, the last one included. The file is opened without the Text flag,
    // so the line ends are compared as stored.
    EXPECT_EQ(QString::fromUtf8(earlier.readAll()), w.MakeReport().join("\r\n") + "\r\n");
}

} // namespace
