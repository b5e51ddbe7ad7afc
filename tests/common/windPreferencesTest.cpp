/*
 * Exercises the preferences dialog: its layout, the live example of a DMX address, the way stored
 * values pass into the controls and back, and what closing it saves. SetControlValues fills the
 * controls from a DocumentPreferencesValues, and ControlValues builds a new one from them, so many
 * tests load, edit and read back without showing the window. Tests of OK, Cancel and failure run
 * the real modal dialog and act from a timer while it blocks. Saving goes through a hook that the
 * test installs, and the undo history is shared by the whole process.
 */
#include "commands/CommandBase.h"
#include "commands/CommandHistory.h"
#include "common/preferences/windPreferences.h"
#include "platform/runtime/EventGuard.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Finds a control by object name and type at any depth below the widget. A control that is
// missing, or of another type, is reported by name and null is returned, so a bare call serves as
// a check that the control exists.
template <class T>
T* control(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Priority colours are shown as the background of the name fields, which a QLineEdit takes from
// the Base role of its palette.
QColor fieldColour(QWidget& w, const char* name) { return control<QLineEdit>(w, name)->palette().color(QPalette::Base); }

// The command history is static and outlives a test, so it is cleared on both sides; an undo step
// left behind would change the menu text that a later test compares. The window itself is new for
// each test.
class PreferencesWindow : public ::testing::Test {
protected:
    void SetUp() override { CommandHistory::ClearCommandHistory(); }
    void TearDown() override { CommandHistory::ClearCommandHistory(); }

    QString example() { return control<QLabel>(win, "textUniverseExampleText")->text(); }
    QCheckBox* startAtZero() { return control<QCheckBox>(win, "chbxDMXFormatStartAtZero"); }

    windPreferences win;
};

TEST_F(PreferencesWindow, LayoutAndInitialState)
{
    EXPECT_EQ(win.windowTitle(), "Preferences");
    EXPECT_EQ(win.size(), QSize(724, 441));
    EXPECT_EQ(win.minimumSize(), win.maximumSize());

    auto* tabs = control<QTabWidget>(win, "TabPanel1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Setup");
    EXPECT_EQ(tabs->tabText(1), "Console");
    EXPECT_EQ(tabs->tabText(2), "Preset Documentation");
    EXPECT_EQ(tabs->currentIndex(), 0);

    // The lookup is the whole check here; the states of the chosen buttons follow below.
    for (const char* name :
         {"radoUnitsMeters", "radoUnitsFeet", "radoUniverseLetter", "radoUniverseNumber", "radoUniverseAbsolute",
          "radoImageSourceResolution", "radoImageHighResolution", "radoImageMediumResolution", "radoImageLowResolution"})
        control<QRadioButton>(win, name);
    for (const char* name : {"editUniverseSeparator", "textUserColHeading1", "textUserColHeading6", "textPri_1", "textPri_6",
                             "textLowestOnIntensity"})
        EXPECT_TRUE(control<QLineEdit>(win, name)->text().isEmpty()) << name;
    for (const char* name : {"chbxDMXFormat3Digit", "chbxDMXFormatStartAtZero", "ckbxIgnoreRigCheck",
                             "chbxConsoleRoundIntensityValues", "ckbxReversePriority"})
        EXPECT_FALSE(control<QCheckBox>(win, name)->isChecked()) << name;
    for (const char* name : {"popmMainSequence", "popmDefaultPriority"})
        EXPECT_EQ(control<QComboBox>(win, name)->count(), 0) << name;
    // Three radio buttons are on at once because units, universe format and image resolution are
    // separate groups.
    EXPECT_TRUE(control<QRadioButton>(win, "radoUnitsMeters")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoUniverseLetter")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoImageMediumResolution")->isChecked());
    // Until values are loaded there is no address to show, and the example stays at a question
    // mark.
    EXPECT_EQ(example(), "?");
    EXPECT_TRUE(control<QLabel>(win, "textUniverseExampleText")->font().italic());
    EXPECT_FALSE(control<QCheckBox>(win, "ckbxReversePriority")->isEnabled());
    EXPECT_EQ(control<QLabel>(win, "lablPri_High")->text(), "(High)");
    EXPECT_EQ(control<QLabel>(win, "lablPri_Low")->text(), "(Low)");
    EXPECT_EQ(control<QLabel>(win, "lablUserColHeading4")->text(), "User 4 :");
    EXPECT_EQ(control<QCheckBox>(win, "chbxConsoleRoundIntensityValues")->toolTip(),
              "Rounds intensity values to the nearest whole number.");
    EXPECT_TRUE(control<QPushButton>(win, "pushOK")->isDefault());
    EXPECT_TRUE(control<QColorDialog>(win, "ColorPicker")->testOption(QColorDialog::ShowAlphaChannel));
    for (int level = 1; level <= 6; ++level)
        control<QPushButton>(win, QStringLiteral("bevlSetColour%1").arg(level).toLatin1().constData());
    EXPECT_TRUE(CaptionsFit(&win));
}

// Places are given in window coordinates, whatever the control's parent.
TEST_F(PreferencesWindow, ControlsSitAtTheirWindowPlaces)
{
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    const QList<std::pair<const char*, QRect>> places = {{"TabPanel1", QRect(20, 14, 684, 375)},
                                                         {"GroupBox3", QRect(475, 50, 204, 247)},
                                                         {"radoUniverseNumber", QRect(490, 109, 159, 20)},
                                                         {"textUserColHeading5", QRect(109, 287, 144, 22)},
                                                         {"pushOK", QRect(624, 401, 80, 20)},
                                                         {"pushCancel", QRect(532, 401, 80, 20)}};
    // mapTo carries the control's top left corner through its parents up to the window, so
    // controls inside a tab page or group box can be compared with the ones placed directly on the
    // window.
    for (const auto& [name, rect] : places) {
        QWidget* w = control<QWidget>(win, name);
        EXPECT_EQ(QRect(w->mapTo(&win, QPoint(0, 0)), w->size()), rect) << name;
    }
    // Level 6 stands at the top of the priority rows, level 1 at the bottom.
    auto* tabs = control<QTabWidget>(win, "TabPanel1");
    tabs->setCurrentIndex(2);
    // The places are applied again once the third tab is the current one, before its fields are
    // measured.
    win.ApplyDesignGeometry();
    EXPECT_EQ(control<QWidget>(win, "textPri_6")->mapTo(&win, QPoint(0, 0)), QPoint(114, 87));
    EXPECT_EQ(control<QWidget>(win, "textPri_1")->mapTo(&win, QPoint(0, 0)), QPoint(114, 252));
}

TEST_F(PreferencesWindow, PriorityFocusOrderRunsFromLevelSixDown)
{
    QStringList order;
    QWidget* w = control<QWidget>(win, "textPri_6");
    // The focus chain is a ring, so the limit of 200 steps ends the walk when fewer than twelve
    // controls match. Counted are the direct children of gboxPriority that accept the Tab key;
    // labels and the controls of other groups are passed over.
    for (int i = 0; i < 200 && order.size() < 12; ++i, w = w->nextInFocusChain())
        if (w->parentWidget() && w->parentWidget()->objectName() == "gboxPriority" && (w->focusPolicy() & Qt::TabFocus))
            order.append(w->objectName());
    EXPECT_EQ(order, (QStringList{"textPri_6", "textPri_5", "textPri_4", "textPri_3", "textPri_2", "textPri_1", "bevlSetColour6",
                                  "bevlSetColour5", "bevlSetColour4", "bevlSetColour3", "bevlSetColour2", "bevlSetColour1"}));
}

TEST_F(PreferencesWindow, LiveDMXExample)
{
    win.SetControlValues(DocumentPreferencesValues());
    // The example stands for address 27 in universe 3, and the third letter is C.
    EXPECT_EQ(example(), "C/27");
    EXPECT_FALSE(startAtZero()->isEnabled());

    // Choosing Number enables "start at zero" and releases Letter, while the choices in the other
    // two groups must stay as they are.
    control<QRadioButton>(win, "radoUniverseNumber")->click();
    EXPECT_TRUE(startAtZero()->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(win, "radoUniverseLetter")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoUnitsMeters")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoImageMediumResolution")->isChecked());
    auto* separator = control<QLineEdit>(win, "editUniverseSeparator");
    separator->clear();
    QTest::keyClicks(separator, "-");
    EXPECT_EQ(example(), "3-27");
    startAtZero()->click();
    // Counting from zero turns universe 3 into 2; the address itself is not shifted.
    EXPECT_EQ(example(), "2-27");
    control<QCheckBox>(win, "chbxDMXFormat3Digit")->click();
    EXPECT_EQ(example(), "2-027");

    control<QRadioButton>(win, "radoUniverseAbsolute")->click();
    // An absolute address counts 512 per universe: (3 - 1) * 512 + 27 = 1051. It already has four
    // digits, so the three-digit option adds nothing, and the box for zero is cleared as well as
    // disabled.
    EXPECT_EQ(example(), "1051");
    EXPECT_FALSE(startAtZero()->isChecked());
    EXPECT_FALSE(startAtZero()->isEnabled());
    // The separator is now "-..", but an absolute address has no place for one.
    QTest::keyClicks(separator, "..");
    EXPECT_EQ(example(), "1051");

    control<QRadioButton>(win, "radoUniverseLetter")->click();
    separator->clear();
    // Three-digit padding is still on from before, and an empty separator lets letter and number
    // meet.
    EXPECT_EQ(example(), "C027");
}

TEST_F(PreferencesWindow, StartAtZeroClearedByLetterStaysClearedBackOnNumber)
{
    DocumentPreferencesValues v;
    v.UniverseFormat = 2;
    v.UniverseSeparator = "-";
    v.UniverseStartAtZero = true;
    win.SetControlValues(v);
    EXPECT_EQ(example(), "2-27");
    // Going through Letter drops the tick for good: coming back to Number enables the box again
    // but does not restore it, so the universe reads 3 and no longer 2.
    control<QRadioButton>(win, "radoUniverseLetter")->click();
    control<QRadioButton>(win, "radoUniverseNumber")->click();
    EXPECT_TRUE(startAtZero()->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(win, "radoUniverseLetter")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoUnitsMeters")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(win, "radoImageMediumResolution")->isChecked());
    EXPECT_FALSE(startAtZero()->isChecked());
    EXPECT_EQ(example(), "3-27");
}

// A stored "from 0" comes back as stored, whatever format it was stored with.
TEST_F(PreferencesWindow, AStoredStartAtZeroIsShownAndSavedAsStored)
{
    for (const int64_t format : {1, 2, 3}) {
        SCOPED_TRACE(format);
        DocumentPreferencesValues v;
        v.UniverseFormat = format;
        v.UniverseStartAtZero = true;
        // Loading differs from clicking. A click on Letter or Absolute clears the box, but a
        // stored tick is shown even where the format leaves the box disabled, and ControlValues
        // reads it from there. Clearing it on load would silently change a document that was
        // merely opened and confirmed.
        win.SetControlValues(v);
        EXPECT_TRUE(startAtZero()->isChecked());
        EXPECT_EQ(startAtZero()->isEnabled(), format == 2);
        EXPECT_TRUE(win.ControlValues(DocumentPreferencesValues()).UniverseStartAtZero);
    }
}

// One call of FormatExampleAddress with its expected text. Format 1 writes the universe as
// letters, 2 as a number and 3 as one absolute address.
struct AddressCase {
    int64_t address, universe;
    const char* separator;
    int64_t format;
    bool threeDigit, zero;
    const char* text;
};

// Names a failing case by its expected text; the two cases that expect nothing print as empty.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.text; }

class ExampleAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ExampleAddress, Text)
{
    const AddressCase& c = GetParam();
    EXPECT_EQ(windPreferences::FormatExampleAddress(c.address, c.universe, c.separator, c.format, c.threeDigit, c.zero), c.text);
}

// Letters run on past Z as in spreadsheet columns: 27 gives AA, 53 gives BA and 702 = 26 * 26 + 26
// gives ZZ. In format 3, universe 1 adds nothing to 27, so padding gives 027 and the separator is
// ignored. An unknown format and an address of 0 both give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExampleAddress,
    ::testing::Values(AddressCase{27, 3, ".", 1, false, false, "C.27"}, AddressCase{27, 27, "/", 1, false, false, "AA/27"},
                      AddressCase{512, 702, "", 1, true, false, "ZZ512"}, AddressCase{27, 53, "-", 1, false, false, "BA-27"},
                      AddressCase{27, 3, "::", 2, true, true, "2::027"}, AddressCase{27, 1, "/", 3, true, false, "027"},
                      AddressCase{27, 3, "/", 4, false, false, ""}, AddressCase{0, 3, "/", 1, false, false, ""}));

TEST_F(PreferencesWindow, ValuesGoInAndComeBack)
{
    DocumentPreferencesValues v;
    v.UniverseFormat = 3;
    v.UniverseSeparator = " | ";
    v.DMXFormat3Digit = true;
    v.UnitsAreMeters = false;
    v.ImageResolution = 1;
    v.RoundIntensityValues = true;
    v.RigCheckIgnore = true;
    v.MainShowSequence = "Alt";
    v.Console_LowestOnIntensityValue = 2.5;
    v.UserColumnName = {"Gel", "Gobo", "", "Iris", "Notes", "Owner"};
    // Index 0 belongs to level 1 and index 5 to level 6, which is why "Top" is the last entry of
    // the default priority popup.
    v.PresetDoc_PriorityName = {"Low", "B", "C", "D", "E", "Top"};
    // The alpha of 40 must survive the trip as well as the three colour parts.
    v.PresetDoc_PriorityColour[2] = QColor(10, 20, 30, 40);
    v.PresetDoc_PriorityDefault = 2;
    v.PresetDoc_PriorityReverse = true;
    // The sequences go in before the values, so that the popup already holds None, Main and Alt
    // when "Alt" is looked up; it is found at index 2.
    win.SetConsoleSequences({"Main", "Alt"});
    win.SetControlValues(v);
    EXPECT_EQ(control<QLineEdit>(win, "textLowestOnIntensity")->text(), "2.5");
    EXPECT_EQ(control<QComboBox>(win, "popmMainSequence")->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>(win, "popmDefaultPriority")->itemText(5), "Top");
    // Reversed priority exchanges the two captions, so the label named High now reads "(Low)".
    EXPECT_EQ(control<QLabel>(win, "lablPri_High")->text(), "(Low)");
    EXPECT_EQ(control<QLabel>(win, "lablPri_Low")->text(), "(High)");

    // ControlValues gets fresh defaults and not v, so a value can come back here only by way of
    // the controls.
    const DocumentPreferencesValues back = win.ControlValues(DocumentPreferencesValues());
    EXPECT_EQ(back.UniverseFormat, 3);
    EXPECT_EQ(back.UniverseSeparator, " | ");
    EXPECT_TRUE(back.DMXFormat3Digit);
    EXPECT_FALSE(back.UniverseStartAtZero);
    EXPECT_FALSE(back.UnitsAreMeters);
    EXPECT_EQ(back.ImageResolution, 1);
    EXPECT_TRUE(back.RoundIntensityValues);
    EXPECT_TRUE(back.RigCheckIgnore);
    EXPECT_EQ(back.MainShowSequence, "Alt");
    EXPECT_EQ(back.Console_LowestOnIntensityValue, 2.5);
    EXPECT_EQ(back.UserColumnName, v.UserColumnName);
    EXPECT_EQ(back.PresetDoc_PriorityName, v.PresetDoc_PriorityName);
    EXPECT_EQ(back.PresetDoc_PriorityColour, v.PresetDoc_PriorityColour);
    EXPECT_EQ(back.PresetDoc_PriorityDefault, 2);
    EXPECT_TRUE(back.PresetDoc_PriorityReverse);
}

TEST_F(PreferencesWindow, OutOfRangeStoredValues)
{
    DocumentPreferencesValues v;
    v.UniverseFormat = 7;
    v.ImageResolution = 5;
    v.PresetDoc_PriorityDefault = 7;
    v.MainShowSequence = "";
    win.SetControlValues(v);
    // No sequences were set and the stored name is empty, so nothing is selected; a stored default
    // priority of 7 has no entry among the six levels either.
    EXPECT_EQ(control<QComboBox>(win, "popmMainSequence")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(win, "popmDefaultPriority")->currentIndex(), -1);
    // This time v itself is passed in, so a value that was merely copied through would still be
    // out of range. The format falls back to 1 and the resolution to 3. The default priority is
    // saved as index + 1, so an index of -1 becomes 0.
    const DocumentPreferencesValues back = win.ControlValues(v);
    EXPECT_EQ(back.UniverseFormat, 1);
    EXPECT_EQ(back.ImageResolution, 3);
    EXPECT_EQ(back.PresetDoc_PriorityDefault, 0);
    EXPECT_EQ(back.MainShowSequence, "");
}

TEST_F(PreferencesWindow, MainSequencePopup)
{
    DocumentPreferencesValues v;
    v.MainShowSequence = "main";
    // The popup now holds None, Main, Main, Alt and NONE. The stored "main" matches without regard
    // to case, and saving returns the popup's own spelling.
    win.SetConsoleSequences({"Main", "Main", "Alt", "NONE"});
    win.SetControlValues(v);
    auto* popup = control<QComboBox>(win, "popmMainSequence");
    EXPECT_EQ(popup->itemText(0), "None");
    EXPECT_EQ(popup->currentIndex(), 2); // the last match
    EXPECT_EQ(win.ControlValues(v).MainShowSequence, "Main");
    popup->setCurrentIndex(0);
    EXPECT_EQ(win.ControlValues(v).MainShowSequence, "");
    // The saved value is decided by the entry's text and not by its position, so this sequence is
    // stored as an empty name just like the first entry.
    popup->setCurrentIndex(4); // a sequence named like "None"
    EXPECT_EQ(win.ControlValues(v).MainShowSequence, "");
}

// A text typed into the lowest intensity field and the number that must be saved for it.
struct LowestCase {
    const char* typed;
    double stored;
};

void PrintTo(const LowestCase& c, std::ostream* os) { *os << c.typed; }

class LowestOnIntensity : public ::testing::TestWithParam<LowestCase> {};

TEST_P(LowestOnIntensity, StoredAsTyped)
{
    windPreferences w;
    w.SetControlValues(DocumentPreferencesValues());
    w.findChild<QLineEdit*>("textLowestOnIntensity")->setText(GetParam().typed);
    EXPECT_EQ(w.ControlValues(DocumentPreferencesValues()).Console_LowestOnIntensityValue, GetParam().stored);
}

// A leading number counts and the rest is dropped, so "12abc" gives 12; text without one gives 0.
// Negative values and values above 100 are stored as typed, with no clamping.
INSTANTIATE_TEST_SUITE_P(Cases, LowestOnIntensity,
                         ::testing::Values(LowestCase{"7.5", 7.5}, LowestCase{"12abc", 12}, LowestCase{"abc", 0},
                                           LowestCase{"", 0}, LowestCase{"-3", -3}, LowestCase{"150", 150}));

TEST_F(PreferencesWindow, RenamedLevelUpdatesTheDefaultPriorityPopupOnFocusLoss)
{
    win.SetControlValues(DocumentPreferencesValues());
    auto* popup = control<QComboBox>(win, "popmDefaultPriority");
    // The popup index is one less than the level: index 4 is level 5.
    EXPECT_EQ(popup->currentIndex(), 4);
    auto* field = control<QLineEdit>(win, "textPri_2");
    field->setText("Renamed");
    // Changing the text alone leaves the popup with the old name of level 2, which sits at index
    // 1.
    EXPECT_EQ(popup->itemText(1), "Tidy Focus");
    // The event is sent straight to the field, so the test needs neither a visible window nor real
    // keyboard focus. Updating the entry must not move the current choice.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
    EXPECT_EQ(popup->itemText(1), "Renamed");
    EXPECT_EQ(popup->currentIndex(), 4);
}

TEST_F(PreferencesWindow, ChosenColourGoesToThatLevelOnly)
{
    win.SetControlValues(DocumentPreferencesValues());
    // No "Colour" button pressed yet: a delivered colour changes nothing.
    win.ColorPicker_ColorSelected(QColor(1, 2, 3));
    EXPECT_EQ(fieldColour(win, "textPri_4"), DocumentPreferencesValues().PresetDoc_PriorityColour[3]);

    // Each level's "Colour" button opens the picker on that level's colour; the colour
    // chosen there goes to that level, and the levels not chosen keep theirs.
    auto* picker = control<QColorDialog>(win, "ColorPicker");
    const DocumentPreferencesValues defaults;
    // Levels run from 1 to 6 and the arrays from 0 to 5, hence the level - 1 below. The window is
    // kept through the loop, so the colours chosen earlier are still in place.
    for (int level = 1; level <= 6; ++level) {
        const QByteArray button = "bevlSetColour" + QByteArray::number(level);
        const QByteArray field = "textPri_" + QByteArray::number(level);
        control<QPushButton>(win, button.constData())->click();
        EXPECT_TRUE(picker->isVisible()) << level;
        EXPECT_EQ(picker->windowTitle(), "Choose Priority Colour");
        EXPECT_EQ(picker->currentColor(), defaults.PresetDoc_PriorityColour[size_t(level - 1)]) << level;
        EXPECT_EQ(win.mPriorityColorToChange, level);
        // The red part differs for each level, from 0x10 to 0x60, so a colour that lands on the
        // wrong level is noticed. The alpha is compared too.
        const QColor chosen(0x10 * level, 0x34, 0x56, 0x78);
        picker->setCurrentColor(chosen);
        // Accepting the dialog makes QColorDialog emit colorSelected, which brings the colour to
        // the level remembered in mPriorityColorToChange.
        picker->accept();
        EXPECT_EQ(fieldColour(win, field.constData()), chosen) << level;
        const DocumentPreferencesValues now = win.ControlValues(defaults);
        // Lower levels already carry colours from earlier rounds, so the comparison with the
        // defaults covers the higher ones.
        for (int other = level + 1; other <= 6; ++other)
            EXPECT_EQ(now.PresetDoc_PriorityColour[size_t(other - 1)], defaults.PresetDoc_PriorityColour[size_t(other - 1)])
                << level << " " << other;
        EXPECT_EQ(now.PresetDoc_PriorityColour[size_t(level - 1)], chosen);
    }
}

TEST_F(PreferencesWindow, ActivationLeavesNoControlFocused)
{
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    win.activateWindow();
    auto* field = control<QLineEdit>(win, "editUniverseSeparator");
    field->setFocus();
    // The handler is called directly instead of waiting for the window system to deliver an
    // activation.
    win.Event_Activate();
    EXPECT_FALSE(field->hasFocus());
}

// A command with nothing but a name, enough for the history to build its undo menu text from.
class ChangePreferencesCommand : public CommandBase {
public:
    ChangePreferencesCommand() : CommandBase(QStringLiteral("Change Preferences")) {}
};

// Runs `drive` once the modal dialog is up, then waits for it to close.
void showAndDrive(windPreferences& w, const DocumentPreferencesValues* prefs, std::function<void()> drive)
{
    // ShowDocumentPreferencesDialog blocks until the dialog closes, so the timer has to be started
    // first; it fires inside the dialog's own event loop. The given function must end by closing
    // the dialog, or the call below does not return. If the window is not up, the function is
    // skipped.
    QTimer::singleShot(0, &w, [&w, drive] {
        if (w.isVisible())
            drive();
    });
    w.ShowDocumentPreferencesDialog(nullptr, prefs, {"Main"});
}

TEST_F(PreferencesWindow, OKAddsTheUndoStepWithTheEditedValues)
{
    QList<DocumentPreferencesValues> saved;
    // The hook keeps a copy of the values it receives and then puts a command on the history, so
    // the test can check both what was saved and the resulting undo text.
    win.SetSavePreferencesHook([&saved](const DocumentPreferencesValues& v) {
        saved.append(v);
        return CommandHistory::ExecuteCommand(std::make_shared<ChangePreferencesCommand>());
    });
    DocumentPreferencesValues prefs;
    showAndDrive(win, &prefs, [this] {
        // Opened through ShowDocumentPreferencesDialog, the two buttons have changed places: with
        // a plain show OK stands at 624 and Cancel at 532.
        EXPECT_EQ(control<QPushButton>(win, "pushOK")->x(), 532);
        EXPECT_EQ(control<QPushButton>(win, "pushCancel")->x(), 624);
        control<QLineEdit>(win, "textUserColHeading1")->setText("Gel");
        control<QPushButton>(win, "pushOK")->click();
    });
    EXPECT_EQ(win.result(), QDialog::Accepted);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].UserColumnName[0], "Gel");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Change Preferences");
}

TEST_F(PreferencesWindow, ReturnConfirmsEvenWithoutChanges)
{
    int saves = 0;
    // Counts the call and reports success, since the count is above 0 from the first call on.
    win.SetSavePreferencesHook([&saves](const DocumentPreferencesValues&) { return ++saves > 0; });
    DocumentPreferencesValues prefs;
    // The key goes to the window and not to a button; QDialog passes Return on to its default
    // button, which is pushOK. One save is expected although no field was touched.
    showAndDrive(win, &prefs, [this] { QTest::keyClick(&win, Qt::Key_Return); });
    EXPECT_EQ(saves, 1);
}

TEST_F(PreferencesWindow, CancelEscapeAndCloseBoxSaveNothing)
{
    int saves = 0;
    DocumentPreferencesValues prefs;
    // Besides the button, QDialog itself turns the Escape key and a close of the window into a
    // rejection, so the three ways must end alike.
    const std::function<void(windPreferences&)> ways[]
        = {[](windPreferences& w) { w.findChild<QPushButton*>("pushCancel")->click(); },
           [](windPreferences& w) { QTest::keyClick(&w, Qt::Key_Escape); }, [](windPreferences& w) { w.close(); }};
    for (const auto& way : ways) {
        // Each way gets its own window, so neither the edit nor the result of one round carries
        // over into the next.
        windPreferences w;
        w.SetSavePreferencesHook([&saves](const DocumentPreferencesValues&) { return ++saves > 0; });
        showAndDrive(w, &prefs, [&w, &way] {
            // An edit is made first, so that there is something a wrong save could store.
            w.findChild<QLineEdit*>("textPri_1")->setText("Changed");
            way(w);
        });
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
}

TEST_F(PreferencesWindow, AFailedSaveReachesTheUnhandledFailureHandlingAndKeepsTheDialogOpen)
{
    // The exception leaves the hook inside a button click, within the event loop of the dialog.
    win.SetSavePreferencesHook([](const DocumentPreferencesValues&) -> bool { throw std::runtime_error("disk full"); });
    QStringList reported;
    // Installing a handler returns the previous one. This one refers to the local list, so the
    // previous one must be put back before the test ends.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reported << e.where + " : " + e.message;
        return true;
    });
    DocumentPreferencesValues prefs;
    bool stillOpen = false;
    QString edit;
    showAndDrive(win, &prefs, [this, &stillOpen, &edit] {
        control<QLineEdit>(win, "textUserColHeading1")->setText("Gel");
        control<QPushButton>(win, "pushOK")->click();
        // Window state and text are noted while the dialog is still up; after the call returns it
        // is closed in either case.
        stillOpen = win.isVisible();
        edit = control<QLineEdit>(win, "textUserColHeading1")->text();
        // The failed save has left the dialog open, so it has to be rejected here for the modal
        // call to return.
        win.reject();
    });
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(edit, "Gel");
    // The message names the place where the exception was caught and then gives its text.
    EXPECT_EQ(reported, QStringList{"windPreferences.pushOK_Action : disk full"});
}

TEST_F(PreferencesWindow, NoPreferencesOpensNothing)
{
    // Without preferences the call must return at once. No timer is set up to close a dialog, so
    // one that did open would block the test.
    win.ShowDocumentPreferencesDialog(nullptr, nullptr);
    EXPECT_FALSE(win.isVisible());
    // OK is still at 624, so the call returned before the two buttons were exchanged.
    EXPECT_EQ(control<QPushButton>(win, "pushOK")->x(), 624);
}

} // namespace
