/*
 * Drives the window that edits one property's text and checks its layout, editor type and answer.
 * Fill prepares the window for a data source, bands, a text and a property name; the OK or Cancel
 * handler then settles what ReturnValue gives, and EditText does the whole run modally. Tests of a
 * modal call queue a zero timer first, because the call returns only after the window has closed.
 */
#include "PropertyListFixture.h"

#include "../../support/CaptionFit.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/dialogs/ScriptArea.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/propertylist/PropertyListDialogs.h"
#include "reports/kit/propertylist/winEditTextProperty.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace pltest;

namespace {

class EditTextWindow : public PropertyListTest {
protected:
    QTemporaryDir mDir;
};

} // namespace

TEST_F(EditTextWindow, TheScriptEditorShowsItsHintAndScriptMenus)
{
    winEditTextProperty window;
    // The title is generic until Fill puts the property's name in it.
    EXPECT_EQ(window.windowTitle(), "Edit Property");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const auto body = AddBand("Body");
    window.Fill({}, {body}, "x = 1", "Script");
    EXPECT_EQ(window.windowTitle(), "Edit Script Property");
    ASSERT_TRUE(window.lblScript());
    EXPECT_EQ(window.lblScript()->text(), "Right-Click in the Editor to get a list of commands...");
    // The hint label takes 20 pixels from the top: the editor starts at 32 instead of 12 and is
    // 261 high instead of 281, so both layouts end at 293.
    EXPECT_EQ(window.txtEdit()->geometry(), QRect(20, 32, 606, 261));
    EXPECT_EQ(window.txtEdit()->EditorType, "Script");
    EXPECT_EQ(window.txtEdit()->aroBand, (BandList{body}));
    EXPECT_EQ(window.txtEdit()->toPlainText(), "x = 1");
    EXPECT_EQ(window.ccOKCancelInstance()->geometry(), QRect(454, 305, 172, 27));
    EXPECT_TRUE(CaptionsFit(&window));
}

TEST_F(EditTextWindow, OtherPropertiesGetTheWholeHeightAndTheirEditorType)
{
    auto source = dstest::Connect(dstest::MakeDatabase(mDir, "t.sqlite", {"CREATE TABLE T (a)"}));
    source->Type = "SQLite";
    struct Case {
        const char* property;
        std::shared_ptr<PAF_DatabaseKit::DBWrapper> source;
        const char* type;
    };
    // The source's Type reaches the editor for FieldName with a source; without a source, or for
    // Data, the type stays empty. The title repeats the name in the case it was given.
    for (const Case& c : {Case{"FieldName", source, "SQLite"}, Case{"fieldname", nullptr, ""}, Case{"Data", source, ""}}) {
        winEditTextProperty window;
        window.Fill(c.source, {}, "text", c.property);
        EXPECT_FALSE(window.findChild<QLabel*>("lblScript")) << c.property;
        EXPECT_EQ(window.txtEdit()->geometry(), QRect(20, 12, 606, 281)) << c.property;
        EXPECT_EQ(window.txtEdit()->EditorType, c.type) << c.property;
        EXPECT_EQ(window.windowTitle(), QString("Edit %1 Property").arg(c.property));
        EXPECT_TRUE(CaptionsFit(&window));
    }
}

TEST_F(EditTextWindow, OkAnswersTheEditedTextAndEverythingElseTheIncomingOne)
{
    {
        winEditTextProperty window;
        window.Fill({}, {}, "keep me", "Data");
        window.txtEdit()->setPlainText("changed");
        window.ccOKCancelInstance_CancelClicked();
        EXPECT_EQ(window.ReturnValue(), "keep me");
    }
    {
        winEditTextProperty window;
        window.Fill({}, {}, "keep me", "Data");
        window.ccOKCancelInstance_OKClicked();
        EXPECT_EQ(window.ReturnValue(), "keep me");
    }
    {
        winEditTextProperty window;
        window.Fill({}, {}, "keep me", "Data");
        // An emptied editor counts as an answer, so OK gives the empty text and does not fall back
        // to "keep me".
        window.txtEdit()->clear();
        window.ccOKCancelInstance_OKClicked();
        EXPECT_EQ(window.ReturnValue(), "");
    }
    // The modal run: the close box is Cancel, OK hands back the text as held.
    {
        winEditTextProperty window;
        // Queued before EditText blocks; it runs once the window's event loop turns.
        QTimer::singleShot(0, &window, [&] {
            window.txtEdit()->setPlainText("line 1\n  line 2  ");
            window.close();
        });
        EXPECT_EQ(window.EditText({}, {}, "before", "Data"), "before");
    }
    {
        winEditTextProperty window;
        QTimer::singleShot(0, &window, [&] {
            window.txtEdit()->setPlainText("line 1\n  line 2  ");
            window.ccOKCancelInstance()->pbLeft()->click();
        });
        // Line break, indent and trailing blanks come back untouched.
        EXPECT_EQ(window.EditText({}, {}, "before", "Data"), "line 1\n  line 2  ");
    }
}

TEST_F(EditTextWindow, EnlargingGrowsTheEditorAndKeepsTheButtonsInTheCorner)
{
    winEditTextProperty window;
    window.Fill({}, {}, "", "Script");
    window.show();
    // The buttons sit 20 from the right and 13 from the bottom: 846 - 20 - 172 = 654 and 445 - 13
    // - 27 = 405. The editor takes all the growth, 200 wide and 100 high, while the label keeps
    // its 606.
    window.resize(846, 445);
    EXPECT_EQ(window.txtEdit()->geometry(), QRect(20, 32, 806, 361));
    EXPECT_EQ(window.ccOKCancelInstance()->geometry(), QRect(846 - 20 - 172, 445 - 13 - 27, 172, 27));
    EXPECT_EQ(window.lblScript()->width(), 606);
}

TEST_F(EditTextWindow, TheDialogEntryOpensTheWindow)
{
    InstallPropertyListDialogs();
    // Open makes the window itself, so the timer has to find it among the top-level widgets. The
    // cast to winEditTextProperty rests on the object name.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<QDialog*>(w); window && window->objectName() == "winEditTextProperty")
                static_cast<winEditTextProperty*>(window)->ccOKCancelInstance_OKClicked();
    });
    EXPECT_EQ(ReportKitDialogs::Open("winEditTextProperty", nullptr, {QString("abc"), QString("Data")}).toString(), "abc");
    ReportKitDialogs::ResetAll();
}
