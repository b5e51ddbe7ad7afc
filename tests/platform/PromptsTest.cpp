/*
 * Exercises two implementations of one prompt interface: a scripted one that hands out prepared
 * answers and records each question, and an interactive one that opens real Qt dialogs. An
 * interactive ask blocks until its dialog closes, so the tests queue a helper on the event loop
 * first; the dialog's own loop then runs it. The helper retries on a 5 ms timer until the modal
 * window is up, notes what it shows and closes it, which lets the ask return. Findings come back
 * through pointers or references to locals of the test, which stay alive because the test is still
 * inside the blocking call.
 */
#include "platform/prompts/QtPrompts.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/MessageBoxLines.h"

#include "support/X11Keys.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompts, RecordsAndAnswersFromTheScript)
{
    ScriptedPrompts prompts;
    // Declared after the prompts, so it is destroyed before them: instance() is switched back
    // while the scripted object still exists.
    ScopedPrompts scope(prompts);
    EXPECT_EQ(&Prompts::instance(), &prompts);

    Prompts::Dialog ask;
    ask.message = QStringLiteral("Save changes?");
    ask.cancelVisible = true;
    ask.alternateVisible = true;
    ask.alternateCaption = QStringLiteral("Don't Save");

    // One scripted answer serves one question. The first ShowDialog below uses it up, so the
    // second, with the same dialog, already gets the unscripted default.
    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_EQ(Prompts::instance().ShowDialog(ask), Prompts::Button::Alternate);
    // Unscripted: Cancel when there is one, else the action button.
    EXPECT_EQ(Prompts::instance().ShowDialog(ask), Prompts::Button::Cancel);
    ask.cancelVisible = false;
    EXPECT_EQ(Prompts::instance().ShowDialog(ask), Prompts::Button::Action);

    prompts.answerFile(QStringLiteral("/tmp/show.orv"));
    EXPECT_EQ(Prompts::instance().OpenFile(QStringLiteral("Open Show"), QString(), {}), QStringLiteral("/tmp/show.orv"));
    // The only file answer went to OpenFile, so this chooser answers an empty path, as a cancelled
    // one does. The suggested name a.orv is not taken as an answer.
    EXPECT_EQ(Prompts::instance().SaveFile(QStringLiteral("Save Show"), QString(), QStringLiteral("a.orv"), {}), QString());
    Prompts::instance().MsgBox(QStringLiteral("Done"));

    const auto shown = prompts.shown();
    // Records stand in call order: three dialogs at 0 to 2, OpenFile at 3, SaveFile at 4, the
    // message box at 5. A wrong size stops the test here, before shown[3] is read.
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[3].kind, ScriptedPrompts::Shown::Kind::OpenFile);
    EXPECT_EQ(shown[3].text, QStringLiteral("Open Show"));
    // File choosers are left out of messages(), so six records give four texts; the question asked
    // three times is listed three times.
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Save changes?"), QStringLiteral("Save changes?"),
                                               QStringLiteral("Save changes?"), QStringLiteral("Done")}));
    EXPECT_EQ(prompts.lastDialog().alternateCaption, QStringLiteral("Don't Save"));
}

TEST(ScriptedPrompts, ScopeEndRestoresTheInteractiveService)
{
    {
        ScriptedPrompts prompts;
        ScopedPrompts scope(prompts);
    }
    // A cast to a pointer type yields null when the object is of another class, so this tests the
    // real class of the service that took over again.
    EXPECT_NE(dynamic_cast<QtPrompts*>(&Prompts::instance()), nullptr);
}

// Looks for the modal box until it is shown, then presses the button of that
// caption (or closes the box). Each retry is a new timer with a copy of the
// arguments, so nothing is left behind once the box was answered.
void pressWhenShownNow(const QString& caption, QString* seenText, QString* seenInfo)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        // The copied pointers still lead to the caller's strings, so those must outlive the last
        // retry. They do as long as the caller waits inside the call that shows the box.
        QTimer::singleShot(5, [=] { pressWhenShownNow(caption, seenText, seenInfo); });
        return;
    }
    // Both texts are read before a button is pressed, since the press ends the dialog and the box
    // may not exist afterwards. A null pointer means that the caller does not want that text.
    if (seenText)
        *seenText = box->text();
    if (seenInfo)
        *seenInfo = box->informativeText();
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) {
            b->click();
            return;
        }
    // Reached when no caption matches. The "(closed)" case relies on it, and a misspelt caption
    // also ends here, so the test fails on its answer instead of waiting forever.
    box->reject();
}

// Presses the button captioned `caption` in the modal box once it is up.
void pressWhenShown(const QString& caption, QString* seenText = nullptr, QString* seenInfo = nullptr)
{
    // A timer of 0 ms fires at the next turn of an event loop, which is the one the box runs. Call
    // this before the box is asked for, as the asking call does not return until the box is
    // answered.
    QTimer::singleShot(0, [=] { pressWhenShownNow(caption, seenText, seenInfo); });
}

struct ButtonCase {
    const char* press;
    Prompts::Button expected;
};
// GoogleTest finds this overload by the type of the argument and prints the caption for a failed
// case; without it the struct would be printed as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.press; }

class QtPromptsDialog : public ::testing::TestWithParam<ButtonCase> {};
TEST_P(QtPromptsDialog, AnswersTheButtonPressed)
{
    QtPrompts prompts;
    Prompts::Dialog d;
    d.message = QStringLiteral("Replace the data?");
    d.explanation = QStringLiteral("The show holds data of another console.");
    d.actionCaption = QStringLiteral("Replace");
    d.cancelVisible = true;
    d.alternateVisible = true;
    d.alternateCaption = QStringLiteral("Merge");
    d.icon = Prompts::Icon::Caution;
    QString text, info;
    // The parameter is matched against the captions on the buttons. Two of them are set above; the
    // cancel button gets no caption here and is expected to read "Cancel".
    pressWhenShown(QString::fromUtf8(GetParam().press), &text, &info);
    EXPECT_EQ(prompts.ShowDialog(d), GetParam().expected);
    EXPECT_EQ(text, d.message);
    EXPECT_EQ(info, d.explanation);
}
// The last row names no button, so the helper rejects the box. ShowDialog has no separate answer
// for that, and the row expects it to count as Cancel.
INSTANTIATE_TEST_SUITE_P(Cases, QtPromptsDialog,
                         ::testing::Values(ButtonCase{"Replace", Prompts::Button::Action},
                                           ButtonCase{"Cancel", Prompts::Button::Cancel},
                                           ButtonCase{"Merge", Prompts::Button::Alternate},
                                           ButtonCase{"(closed)", Prompts::Button::Cancel}));

TEST(QtPrompts, MessageBoxShowsTheText)
{
    QtPrompts prompts;
    QString text;
    pressWhenShown(QStringLiteral("OK"), &text);
    prompts.MsgBox(QStringLiteral("File Error : FileNotFound"));
    EXPECT_EQ(text, QStringLiteral("File Error : FileNotFound"));
}

// A box shows its explanation at a readable width: a short one on one line
// beside a short question, a long one wrapped over a few wide lines, never
// folded into the width of the question and the buttons.
struct ExplanationCase {
    const char* name;
    const char* message;
    const char* explanation;
    int lines;
};
void PrintTo(const ExplanationCase& c, std::ostream* os) { *os << c.name; }

class QtPromptsExplanation : public ::testing::TestWithParam<ExplanationCase> {};
TEST_P(QtPromptsExplanation, ShowsOnAsFewLinesAsItsLengthNeeds)
{
    QtPrompts prompts;
    Prompts::Dialog d;
    d.message = QString::fromUtf8(GetParam().message);
    d.explanation = QString::fromUtf8(GetParam().explanation);
    d.icon = Prompts::Icon::Caution;
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    // The start value of -1 is no count that a case expects. If the measuring step did not run,
    // even the case that expects 0 lines would fail.
    int lines = -1, width = 0;
    // The function is named so that it can queue itself again. Timers hold copies of it, but every
    // copy refers to the same locals, which remain valid until ShowDialog returns.
    std::function<void()> measure = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, measure);
            return;
        }
        // Lines and width exist only while the box is laid out on screen, so they are taken before
        // reject() closes it.
        lines = ExplanationLines(*box);
        width = box->width();
        box->reject();
    };
    QTimer::singleShot(0, measure);
    prompts.ShowDialog(d);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_LE(width, 560) << "the box stays a box, not a banner";
}
// The function at the end names each instance after its case, which makes a single one easy to
// select. GoogleTest accepts letters, digits and underscores there, and two cases must not share a
// name.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QtPromptsExplanation,
    ::testing::Values(
        ExplanationCase{"ShortQuestion", "Delete this Band?", "Are you sure you want to delete the CueList.CueNumber band?", 1},
        ExplanationCase{"MessageOfThreeLines", "An unsaved file has been found.\nWould you like to save it ?\nFile : Gala.orv",
                        "If you do not Save the file, it will be moved to the Trash.", 1},
        ExplanationCase{"LongExplanation", "Do you want to save changes to Rig.orv_report before closing?",
                        "Do you want to save changes to this report before closing? Any pending changes will be lost.", 2},
        ExplanationCase{"NoExplanation", "The file is not a delimited text file.", "", 0}),
    [](const ::testing::TestParamInfo<ExplanationCase>& info) { return std::string(info.param.name); });

// A box never stands taller than the screen it opens on: a text too long for it scrolls
// in the place it takes in the box, every line of it within reach, and the buttons stay
// on screen to be clicked; a box that fits keeps the size and layout Qt gives it.
enum class Ask { Message, Dialog, DialogOrDismiss };
struct ScreenFitCase {
    const char* name;
    Ask ask;
    QString message;
    QString explanation;
    // These two say which text is expected inside a scroll area. When both are false, the test
    // also demands that the box has exactly the height that Qt's layout asks for.
    bool messageScrolls;
    bool explanationScrolls;
};
void PrintTo(const ScreenFitCase& c, std::ostream* os) { *os << c.name; }

// A library upgrade that failed on every column of its missing table lists one database
// error a line.
QString upgradeErrors(int lines)
{
    QStringList errors;
    for (int i = 0; i < lines; ++i)
        errors << QStringLiteral("ColourLoad_Wh%1_Pos%2 : no such table: WheelLoad").arg(i / 36 + 1).arg(i % 36 + 21);
    return errors.join(QLatin1Char('\n'));
}

// What a box shown on screen lets its user reach, noted before its button is pressed.
struct ReachSeen {
    bool shown = false;
    // All four are in global coordinates, so they can be compared with one another. `over` is the
    // frame of the window the box belongs to, or the screen area when it has no parent.
    QRect box, screen, button, over;
    bool buttonVisible = false;
    bool messageScrolls = false, explanationScrolls = false;
    // Starts true and is cleared by a label that fails the check, so on its own it proves nothing;
    // `shown` tells whether the check ran.
    bool allTextReachable = true;
    bool naturalSize = false;
    QString text, info;
};

// Whether every line of `label` can be brought into view: the label is as wide as its
// longest unbroken run of text and as tall as its text; inside a scroll area, it fits the
// width of the view and the scroll range reaches its end; otherwise the box shows it whole.
bool textReachable(const QMessageBox& box, const QLabel& label)
{
    if (label.width() < label.minimumSizeHint().width())
        return false;
    // The height the text needs when wrapped at the label's present width. A label lower than this
    // would cut off its last lines, even inside a scroll area.
    const int needed = label.heightForWidth(label.width());
    if (label.height() < needed)
        return false;
    for (QWidget* up = label.parentWidget(); up && up != &box; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            // Only left and right are tested in the view, because scrolling changes the vertical
            // position. QRect::right() is the last column inside the rectangle, hence the strict
            // comparison with the width.
            const QRect inView(label.mapTo(scroll->viewport(), QPoint(0, 0)), label.size());
            const QWidget* page = scroll->widget();
            // The range must end exactly where the page does: a page of 2000 pixels in a view of
            // 500 needs a maximum of 1500. `page` is tested first, since a scroll area may hold no
            // widget.
            return inView.left() >= 0 && inView.right() < scroll->viewport()->width() && page
                   && scroll->verticalScrollBar()->maximum() == page->height() - scroll->viewport()->height();
        }
    return box.rect().contains(QRect(label.mapTo(&box, QPoint(0, 0)), label.size()));
}

bool insideScrollArea(const QMessageBox& box, const QLabel* label)
{
    // A null label, as for a box without an explanation, skips the loop and counts as not
    // scrolled. The climb ends at the box, so a scroll area around the box itself would not count.
    for (QWidget* up = label ? label->parentWidget() : nullptr; up && up != &box; up = up->parentWidget())
        if (qobject_cast<QScrollArea*>(up))
            return true;
    return false;
}

void noteReachWhenShown(const QString& caption, ReachSeen* seen)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Being the active modal widget is not enough: positions and button visibility are read below,
    // so the box must also be on screen.
    if (!box || !box->isVisible()) {
        QTimer::singleShot(5, [=] { noteReachWhenShown(caption, seen); });
        return;
    }
    // Qt sizes a box anew at every relayout; what it shows must hold through one.
    QEvent relayout(QEvent::LayoutRequest);
    // sendEvent delivers at once, so the new layout is in place before anything is measured, and
    // the event may live on the stack.
    QApplication::sendEvent(box, &relayout);
    seen->shown = true;
    seen->text = box->text();
    seen->info = box->informativeText();
    seen->box = box->frameGeometry();
    seen->screen = box->screen()->availableGeometry();
    seen->over = box->parentWidget() ? box->parentWidget()->window()->frameGeometry() : seen->screen;
    // These are the object names that QMessageBox gives its two labels. findChild searches all
    // levels, so a label is still found after it was moved into a scroll area.
    const auto* message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const auto* explanation = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    seen->messageScrolls = insideScrollArea(*box, message);
    seen->explanationScrolls = insideScrollArea(*box, explanation);
    for (const QLabel* label : {message, explanation})
        if (label && !label->text().isEmpty() && !textReachable(*box, *label))
            seen->allTextReachable = false;
    // The height the layout wants at the present width, or its minimum when height does not depend
    // on width. A box counts as natural only at exactly this height and with no scroll area in it.
    const int height = box->layout()->hasHeightForWidth() ? box->layout()->totalHeightForWidth(box->width())
                                                          : box->layout()->totalMinimumSize().height();
    seen->naturalSize = box->findChildren<QScrollArea*>().isEmpty() && box->height() == height;
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            pressed = b;
    // Without the button the box is still closed, so the asking call returns; buttonVisible stays
    // false and the test reports it.
    if (!pressed) {
        box->reject();
        return;
    }
    // The button is checked twice over: here within the box, in the box's coordinates, and later
    // against the screen by the global rectangle below. The click comes last because it ends the
    // box.
    seen->buttonVisible = pressed->isVisible() && box->rect().contains(QRect(pressed->mapTo(box, QPoint(0, 0)), pressed->size()));
    seen->button = QRect(pressed->mapToGlobal(QPoint(0, 0)), pressed->size());
    pressed->click();
}

class QtPromptsScreenFit : public ::testing::TestWithParam<ScreenFitCase> {};
TEST_P(QtPromptsScreenFit, KeepsTheBoxAndItsButtonsOnScreenWithAllTheTextReachable)
{
    const ScreenFitCase& c = GetParam();
    QtPrompts prompts;
    ReachSeen seen;
    QTimer::singleShot(0, [&seen] { noteReachWhenShown(QStringLiteral("OK"), &seen); });
    Prompts::Dialog d;
    d.title = QStringLiteral("Profile Database Update Error.");
    d.message = c.message;
    d.explanation = c.explanation;
    d.icon = Prompts::Icon::Stop;
    switch (c.ask) {
    // MsgBox takes one text only, so the cases asked this way leave their explanation empty; the
    // comparison of seen.info below depends on that.
    case Ask::Message: prompts.MsgBox(c.message); break;
    case Ask::Dialog:
        d.cancelVisible = true;
        EXPECT_EQ(prompts.ShowDialog(d), Prompts::Button::Action);
        break;
    case Ask::DialogOrDismiss: EXPECT_EQ(prompts.ShowDialogOrDismiss(d), Prompts::Button::Action); break;
    }
    // If the helper saw no box, the rectangles are empty and the checks below would say nothing,
    // so the test stops here.
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, c.message);
    EXPECT_EQ(seen.info, c.explanation);
    EXPECT_TRUE(seen.screen.contains(seen.box))
        << "box " << seen.box.x() << "," << seen.box.y() << " " << seen.box.width() << "x" << seen.box.height()
        << " on a screen of " << seen.screen.width() << "x" << seen.screen.height();
    // Centres are rounded to whole pixels, and a total difference of 2 across both directions
    // allows for that.
    EXPECT_LE((seen.box.center() - seen.over.center()).manhattanLength(), 2) << "the box stands over its window";
    EXPECT_TRUE(seen.buttonVisible);
    EXPECT_TRUE(seen.screen.contains(seen.button));
    EXPECT_TRUE(seen.allTextReachable);
    EXPECT_EQ(seen.messageScrolls, c.messageScrolls);
    EXPECT_EQ(seen.explanationScrolls, c.explanationScrolls);
    // The two outcomes have opposite demands: a short text must not change the box, while a long
    // one must not be squeezed into a small scrolling strip. With 600 usable rows, the box has to
    // be at least 300 high.
    if (!c.messageScrolls && !c.explanationScrolls)
        EXPECT_TRUE(seen.naturalSize) << "a box that fits is left as Qt lays it out";
    else
        EXPECT_GE(seen.box.height(), seen.screen.height() / 2) << "a long text uses the screen's height";
}
// The long words have no space to break at. With 16 characters repeated 60 times, 960 characters
// must still wrap and fit; repeated 900 times, 14400 characters must wrap and scroll.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QtPromptsScreenFit,
    ::testing::Values(
        ScreenFitCase{"ShortQuestion", Ask::Dialog, QStringLiteral("Delete this Band?"),
                      QStringLiteral("Are you sure you want to delete the CueList.CueNumber band?"), false, false},
        ScreenFitCase{"ShortMessage", Ask::Message, QStringLiteral("File Error : FileNotFound"), QString(), false, false},
        ScreenFitCase{"UpgradeFailureMessage", Ask::Message,
                      QStringLiteral("Profile Database Update Error.\nUnable to add columns - ColourLoad_Wh.\n")
                          + upgradeErrors(108),
                      QString(), true, false},
        ScreenFitCase{"WrappedParagraph", Ask::Message, QStringLiteral("no such table: WheelLoad; ").repeated(400), QString(),
                      true, false},
        ScreenFitCase{"ExplanationOfManyLines", Ask::Dialog, QStringLiteral("Unable to add columns - ColourLoad_Wh."),
                      upgradeErrors(108), false, true},
        ScreenFitCase{"LongMessageAndExplanation", Ask::DialogOrDismiss, upgradeErrors(80), upgradeErrors(40), true, true},
        ScreenFitCase{"OneLongWord", Ask::Message, QStringLiteral("0123456789abcdef").repeated(60), QString(), false, false},
        ScreenFitCase{"OneLongWordOfManyLines", Ask::Message, QStringLiteral("0123456789abcdef").repeated(900), QString(), true,
                      false},
        ScreenFitCase{"OneLongWordExplained", Ask::Dialog, QStringLiteral("Unable to read the key:"),
                      QStringLiteral("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo").repeated(40), false, false},
        ScreenFitCase{"WordsAndOneLongWordExplained", Ask::DialogOrDismiss, QStringLiteral("Unable to read the key:"),
                      QStringLiteral("The key stored for this show is ")
                          + QStringLiteral("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo").repeated(400)
                          + QStringLiteral(", which is not a key this program made."),
                      false, true}),
    [](const ::testing::TestParamInfo<ScreenFitCase>& info) { return std::string(info.param.name); });

// Notes where the next message box stands, then presses its first button.
struct BoxPlace {
    QWidget* parent = nullptr;
    QPoint centre;
};
void noteWhenShown(BoxPlace* seen)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(5, [seen] { noteWhenShown(seen); });
        return;
    }
    seen->parent = box->parentWidget();
    seen->centre = box->geometry().center();
    // Pressed last, after parent and centre were noted. Which button it is does not matter here,
    // since the answer is not checked.
    box->buttons().front()->click();
}

// While a file chooser closes, or a drop comes from another program, no window
// of ours is active: a box then stands over the modal window in use, not in the
// middle of the screen.
struct OverCase {
    const char* name;
    // Wraps one of the three ways to show a box, so that the same placement check runs on each.
    std::function<void(QtPrompts&)> ask;
};
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

class QtPromptsWithNoActiveWindow : public ::testing::TestWithParam<OverCase> {};
TEST_P(QtPromptsWithNoActiveWindow, StandsOverTheModalWindow)
{
    QDialog dialog;
    // Modality has to be set before show(), as Qt does not apply a change to a window that is
    // already visible.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setGeometry(20, 30, 300, 200);
    dialog.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    // The dialog's centre is at 169,129. Were that also the middle of the screen, a box centred on
    // the screen would pass the test too.
    ASSERT_NE(dialog.geometry().center(), dialog.screen()->geometry().center());

    BoxPlace seen;
    // The dialog is itself the active modal widget at first. The cast to QMessageBox fails for it,
    // so the helper keeps waiting until the box is on top.
    QTimer::singleShot(0, [&seen] { noteWhenShown(&seen); });
    QtPrompts prompts;
    GetParam().ask(prompts);
    EXPECT_EQ(seen.parent, &dialog);
    EXPECT_LE((seen.centre - dialog.geometry().center()).manhattanLength(), 2);
}
INSTANTIATE_TEST_SUITE_P(Boxes, QtPromptsWithNoActiveWindow,
                         ::testing::Values(OverCase{"message", [](QtPrompts& p) { p.MsgBox(QStringLiteral("Not a picture.")); }},
                                           OverCase{"dialog",
                                                    [](QtPrompts& p) {
                                                        Prompts::Dialog d;
                                                        d.message = QStringLiteral("Replace?");
                                                        d.cancelVisible = true;
                                                        p.ShowDialog(d);
                                                    }},
                                           OverCase{"dialog or dismiss", [](QtPrompts& p) {
                                                        Prompts::Dialog d;
                                                        d.message = QStringLiteral("Stop?");
                                                        p.ShowDialogOrDismiss(d);
                                                    }}));

// A window that is not modal: the box after a file chooser stands over the
// window the chooser stood over.
TEST(QtPrompts, ABoxAfterAFileChooserStandsOverTheChoosersWindow)
{
    QWidget window;
    window.setGeometry(20, 30, 400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    // The function refers to itself, so it must stay alive until the chooser is found; OpenFile
    // does not return before then.
    std::function<void()> cancel = [&cancel] {
        if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            chooser->reject();
        else
            QTimer::singleShot(5, cancel);
    };
    QTimer::singleShot(0, cancel);
    QtPrompts prompts;
    EXPECT_TRUE(prompts.OpenFile(QStringLiteral("Select a delimited Text file"), QString(), {}).isEmpty());
    // From here no window is active, so the place of the box cannot come from the active window.
    QApplication::setActiveWindow(nullptr);

    BoxPlace seen;
    QTimer::singleShot(0, [&seen] { noteWhenShown(&seen); });
    prompts.MsgBox(QStringLiteral("The file is not a delimited text file."));
    EXPECT_EQ(seen.parent, &window);
    EXPECT_LE((seen.centre - window.geometry().center()).manhattanLength(), 2);
}

// With no window manager Qt takes no window as active while a menu is open: a window whose
// menu the user opens from another window's front still stands under the chooser its command
// opens, not the window that was active.
TEST(QtPrompts, AChooserFromAMenuStandsOverTheWindowWhoseMenuItIs)
{
    // As the program does at start-up.
    DialogOwner::Install();
    QMainWindow show;
    show.setGeometry(20, 30, 500, 400);
    QMenu* file = show.menuBar()->addMenu(QStringLiteral("File"));
    QAction* open = file->addAction(QStringLiteral("Whole Hog 2..."));
    QWidget* over = nullptr;
    QObject::connect(open, &QAction::triggered, &show, [&over] {
        // This function is local to the handler, which is fine because OpenFile keeps the handler
        // running until the chooser is rejected. The parent is stored first, while the chooser
        // still exists.
        std::function<void()> cancel = [&over, &cancel] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                over = chooser->parentWidget();
                chooser->reject();
            } else {
                QTimer::singleShot(5, cancel);
            }
        };
        QTimer::singleShot(0, cancel);
        QtPrompts().OpenFile(QStringLiteral("Select a Whole Hog 2 .TXT file"), QString(), {});
    });
    show.show();
    QWidget log;
    log.setWindowTitle(QStringLiteral("ImportLog"));
    log.setGeometry(600, 30, 300, 300);
    log.show();
    QApplication::setActiveWindow(&log);
    // The other window must really be active, or a chooser that merely follows the active window
    // would pass as well.
    ASSERT_EQ(QApplication::activeWindow(), &log);

    QTest::mouseClick(show.menuBar(), Qt::LeftButton, {}, show.menuBar()->actionGeometry(file->menuAction()).center());
    // The item can be clicked only once the menu is on screen. Both clicks use positions in the
    // coordinates of the widget they are sent to.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(open).center());
    // Polls while events are handled, so it makes no difference whether the handler ran within the
    // click or later.
    QTRY_VERIFY(over != nullptr);
    EXPECT_EQ(over, &show);
}

// The interactive service's colour chooser and secret question, as the windows that ask
// meet them: the step acts on the modal window once it stands open.
void whenModal(std::function<void(QWidget*)> step)
{
    // This looks at once before it queues a timer, so call it while no other modal window is open,
    // or the step would act on that one.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        QTimer::singleShot(5, [step] { whenModal(step); });
        return;
    }
    // The step runs once and has to close the window, since the call that opened it waits for
    // that.
    step(modal);
}

TEST(QtPrompts, TheColourChooserAnswersTheColourPickedOrNoneWhenCancelled)
{
    QtPrompts prompts;
    Prompts& service = prompts;
    const struct {
        const char* what;
        std::function<std::optional<QColor>()> ask;
        bool alpha;
        bool accept;
    } cases[] = {
        {"with transparency", [&] { return service.SelectColor(QStringLiteral("Select a Colour"), Qt::red, true); }, true, true},
        {"without", [&] { return service.chooseColour(QStringLiteral("Select a Color"), Qt::red); }, false, true},
        {"cancelled", [&] { return service.chooseColour(QStringLiteral("Select a Color"), Qt::red); }, false, false},
    };
    // The alpha of 0x78 is deliberately not opaque: the chooser without transparency gets it as
    // well, and its answer must still come back with 0xFF.
    const QColor picked(0x12, 0x34, 0x56, 0x78);
    for (const auto& c : cases) {
        QString title;
        QColor offered;
        bool alpha = false;
        whenModal([&, accept = c.accept](QWidget* w) {
            auto* chooser = qobject_cast<QColorDialog*>(w);
            ASSERT_TRUE(chooser);
            title = chooser->windowTitle();
            // Read before setCurrentColor replaces it; this is the colour the caller offered.
            offered = chooser->currentColor();
            alpha = chooser->testOption(QColorDialog::ShowAlphaChannel);
            chooser->setCurrentColor(picked);
            accept ? chooser->accept() : chooser->reject();
        });
        const std::optional<QColor> answer = c.ask();
        EXPECT_EQ(offered, QColor(Qt::red)) << c.what;
        EXPECT_EQ(alpha, c.alpha) << c.what;
        EXPECT_TRUE(title.startsWith(QStringLiteral("Select a Col"))) << c.what;
        if (!c.accept) {
            EXPECT_FALSE(answer.has_value());
            continue;
        }
        ASSERT_TRUE(answer.has_value()) << c.what;
        // rgb() reports an opaque value whatever the alpha is, so this compares red, green and
        // blue only and alpha has a check of its own.
        EXPECT_EQ(answer->rgb(), picked.rgb()) << c.what;
        EXPECT_EQ(answer->alpha(), c.alpha ? 0x78 : 0xFF) << c.what;
    }
}

TEST(QtPrompts, TheSecretIsTypedMaskedAndCancelAnswersNone)
{
    QtPrompts prompts;
    for (bool accept : {true, false}) {
        QString label;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(dialog);
            label = dialog->labelText();
            auto* field = dialog->findChild<QLineEdit*>();
            ASSERT_TRUE(field);
            echo = field->echoMode();
            // The text goes in before Escape too, so the cancelled round shows that typed text is
            // dropped. The space in it must survive in the accepted round.
            X11Keys::Type(field, "pw 42");
            if (accept)
                X11Keys::Click(field, Qt::Key_Return);
            else
                X11Keys::Click(field, Qt::Key_Escape);
        });
        const std::optional<QString> answer = prompts.AskSecret(QStringLiteral("grandMA2 login password for Desk :"));
        EXPECT_EQ(label, QStringLiteral("grandMA2 login password for Desk :"));
        EXPECT_EQ(echo, QLineEdit::Password);
        if (accept)
            EXPECT_EQ(answer, std::optional<QString>(QStringLiteral("pw 42")));
        else
            EXPECT_FALSE(answer.has_value());
    }
}

} // namespace

namespace {

// The box's own buttons by caption.
QAbstractButton* buttonOf(QWidget* box, const QString& caption)
{
    // Hidden buttons are passed over and null is returned when none matches, so a caller that
    // clicks the result has to know that the button is shown.
    for (auto* button : box->findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

TEST(QtPrompts, ADialogWhoseEscapePressesCancelIsDismissedOnlyByItsCloseBox)
{
    QtPrompts prompts;
    Prompts::Dialog d;
    d.message = QStringLiteral("Keep the manual relationships?");
    d.cancelVisible = true;
    d.escapePressesCancel = true;
    enum class Way { Escape, CloseBox, Cancel };
    // An empty answer stands for a dismissal. With escapePressesCancel set, Escape and the button
    // both give Cancel, and only closing the window gives the empty answer.
    const std::pair<Way, std::optional<Prompts::Button>> cases[]
        = {{Way::Escape, Prompts::Button::Cancel}, {Way::CloseBox, std::nullopt}, {Way::Cancel, Prompts::Button::Cancel}};
    for (const auto& [way, answer] : cases) {
        // The copy under the same name is needed because C++17 does not let a lambda capture a
        // structured binding directly.
        whenModal([way = way](QWidget* box) {
            switch (way) {
            case Way::Escape: X11Keys::Click(box, Qt::Key_Escape); break;
            case Way::CloseBox: box->close(); break;
            case Way::Cancel: buttonOf(box, QStringLiteral("Cancel"))->click(); break;
            }
        });
        EXPECT_EQ(prompts.ShowDialogOrDismiss(d), answer) << int(way);
    }
    // Without a cancel button, Escape dismisses as the close box does.
    d.cancelVisible = false;
    whenModal([](QWidget* box) { X11Keys::Click(box, Qt::Key_Escape); });
    EXPECT_EQ(prompts.ShowDialogOrDismiss(d), std::nullopt);
}
