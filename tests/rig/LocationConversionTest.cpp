/*
 * Checks how fixture locations and rotations are converted, first as plain arithmetic and then
 * through the Modify Location dialog on a show of ten fixtures. The arithmetic tests fill a
 * settings object, pass it with a fixture to ModifyFixture, and compare the coordinates, the
 * return value and the list of changed fields. The dialog tests queue their input before calling
 * the window's menu action, because that call returns only when the dialog is done. They then read
 * the Fixtures table and the undo history, where a conversion has to appear as one step.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "records/rig/CFixture.h"
#include "rig/positions/LocationConversionSettings.h"
#include "rig/positions/dlogConvertLocation.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// ---- The arithmetic ----

struct Location {
    double x, y, z;
};

// One line of the table below. `changed` is the expected return value of ModifyFixture, and
// `changedFields` is compared as exact text, so the order in which the fields are noted matters
// too.
struct ArithmeticCase {
    const char* name;
    std::function<void(LocationConversionSettings&)> set;
    Location before;
    Location after;
    bool changed;
    const char* changedFields;
};

TEST(LocationArithmetic, TheSettingsApplyInTheirOrder)
{
    auto units = [](const char* from, const char* to, bool x, bool y, bool z) {
        // Captures by value, because the returned function is called after this one has returned
        // and its parameters are gone.
        return [=](LocationConversionSettings& s) {
            s.mUnitsCurrent = QString::fromLatin1(from);
            s.mUnitsChangeTo = QString::fromLatin1(to);
            s.mModifyLocationX = x;
            s.mModifyLocationY = y;
            s.mModifyLocationZ = z;
        };
    };
    // Inches are reached through millimetres with the factor 0.0393700787, so 10 cm is 100 mm and
    // then 3.93700787 inches. The way back divides by the same rounded factor, which is why one
    // inch gives 25.400000025908 mm and not 25.4. A foot is twelve such inches.
    const ArithmeticCase cases[] = {
        {"cm to inches", units("Centimeters", "Inches", true, false, false), {10, 0, 0}, {3.93700787, 0, 0}, true, "LocationX:1"},
        {"inches to mm",
         units("Inches", "Milimeters", true, false, false),
         {1, 0, 0},
         {25.400000025908, 0, 0},
         true,
         "LocationX:1"},
        {"feet to m", units("Feet", "Meters", false, false, true), {0, 0, 1}, {0, 0, 0.304800000310896}, true, "LocationZ:1"},
        {"mm to m, then the move in metres",
         [&](LocationConversionSettings& s) {
             // The move is added after the conversion and counts in the new unit: 1500 mm becomes
             // 1.5 m, and 0.5 more makes 2.0. Added before it, the result would be 1.5005.
             units("Milimeters", "Meters", true, false, false)(s);
             s.mDeltaLocX = 0.5;
         },
         {1500, 0, 0},
         {2.0, 0, 0},
         true,
         "LocationX:1"},
        {"only Y ticked",
         units("Milimeters", "Meters", false, true, false),
         {1000, 2000, 3000},
         {1000, 2, 3000},
         true,
         "LocationY:1"},
        {"a zero still converts", units("Meters", "Milimeters", true, false, false), {0, 5, 5}, {0, 5, 5}, true, "LocationX:1"},
        {"equal units convert nothing, the move still applies",
         [&](LocationConversionSettings& s) {
             // With equal units the three ticked axes are neither converted nor noted as changed.
             // Only Z appears in the list, because of its move from 3 to 2.
             units("Meters", "Meters", true, true, true)(s);
             s.mDeltaLocZ = -1;
         },
         {1, 2, 3},
         {1, 2, 2},
         true,
         "LocationZ:1"},
        {"an unknown unit converts nothing", units("Furlongs", "Meters", true, true, true), {1, 2, 3}, {1, 2, 3}, false, ""},
        {"three swaps",
         [](LocationConversionSettings& s) { s.mCoordinatesSwapXY = s.mCoordinatesSwapXZ = s.mCoordinatesSwapYZ = true; },
         {1, 2, 3},
         {3, 2, 1},
         true,
         "LocationY:1,LocationX:1,LocationZ:1"},
        {"three swaps, then reversed",
         [](LocationConversionSettings& s) {
             // The swaps run one after another on the result so far: XY turns (1, 2, 3) into (2,
             // 1, 3), XZ makes that (3, 1, 2), and YZ gives (3, 2, 1). Reversing then changes the
             // signs. A field already noted by a swap is not listed a second time.
             s.mCoordinatesSwapXY = s.mCoordinatesSwapXZ = s.mCoordinatesSwapYZ = true;
             s.mCoordinatesReverseX = s.mCoordinatesReverseY = s.mCoordinatesReverseZ = true;
         },
         {1, 2, 3},
         {-3, -2, -1},
         true,
         "LocationY:1,LocationX:1,LocationZ:1"},
        {"nothing to do", [](LocationConversionSettings&) {}, {1, 2, 3}, {1, 2, 3}, false, ""},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings and fixture are new for each case, so ChangedFields starts empty and nothing
        // carries over from the case before.
        LocationConversionSettings s;
        c.set(s);
        CFixture f;
        f.LocationX = c.before.x;
        f.LocationY = c.before.y;
        f.LocationZ = c.before.z;
        EXPECT_EQ(ModifyFixture(s, &f), c.changed);
        EXPECT_NEAR(f.LocationX, c.after.x, 1e-12);
        EXPECT_NEAR(f.LocationY, c.after.y, 1e-12);
        EXPECT_NEAR(f.LocationZ, c.after.z, 1e-12);
        EXPECT_EQ(f.ChangedFields, QString::fromLatin1(c.changedFields));
    }
}

TEST(LocationArithmetic, ExactResultsAndEdges)
{
    LocationConversionSettings s;
    s.mUnitsCurrent = QStringLiteral("Centimeters");
    s.mUnitsChangeTo = QStringLiteral("Inches");
    s.mModifyLocationX = true;
    CFixture f;
    f.LocationX = 10;
    ModifyFixture(s, &f);
    // 100 x 0.0393700787, multiplied after the centimetres became millimetres.
    EXPECT_EQ(f.LocationX, 100 * 0.0393700787);

    // A reversed zero is written as a negative zero and counts as a change.
    LocationConversionSettings reverse;
    reverse.mCoordinatesReverseY = true;
    CFixture zero;
    EXPECT_TRUE(ModifyFixture(reverse, &zero));
    // Negative zero compares equal to zero, so only the sign bit can show that the reversal took
    // place.
    EXPECT_TRUE(std::signbit(zero.LocationY));

    EXPECT_FALSE(ModifyFixture(reverse, nullptr));

    // The turn goes through the wrap, and only the angles change.
    LocationConversionSettings turn;
    // 350 + 20 is 370, which wraps to 10. 10 - 30 stays at -20, because negative angles are not
    // brought back into the range from 0 to 360. The location of 7 is there to show that a turn
    // leaves it alone.
    turn.mDeltaRotX = 20;
    turn.mDeltaRotZ = -30;
    CFixture r;
    r.RotationX = 350;
    r.RotationZ = 10;
    r.LocationX = 7;
    EXPECT_TRUE(ModifyFixture(turn, &r));
    EXPECT_EQ(r.RotationX, 10);
    EXPECT_EQ(r.RotationZ, -20);
    EXPECT_EQ(r.LocationX, 7);
    EXPECT_EQ(r.ChangedFields, QStringLiteral("RotationX:1,RotationZ:1"));
}

TEST(LocationArithmetic, RotateByAngleWrapsOnlyAbove360)
{
    // The sum is wrapped only when it exceeds 360, so 300 + 60 stays 360. Wrapping also drops the
    // fraction: 350.5 + 20 is 370.5 and becomes 10. More than one turn is taken off where needed,
    // as 700 + 30 = 730 gives 10, and an angle already too large wraps even with a change of 0.
    const struct {
        double angle, change, result;
    } cases[] = {{350, 20, 10}, {350.5, 20, 10}, {300, 60, 360}, {10, -30, -20}, {700, 30, 10}, {0, 360.5, 0}, {370.5, 0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(RotateByAngle(c.angle, c.change), c.result) << c.angle << " + " << c.change;
    EXPECT_EQ(dlogConvertLocation::RotateByAngle(350, 20), 10);
}

// ---- The dialog on a show ----

class LocationDialog : public RigShowTest {
protected:
    // F0 to F9 get X values from 1000 to 10000 in steps of 1000, so a stored value tells which
    // fixture it belongs to. The modified flag is cleared last, so that adding the fixtures does
    // not count as a change made by a test.
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
        for (int i = 0; i < 10; ++i)
            fixture({"UUID", "Channel", "LocationX", "LocationY", "LocationZ", "ChangedFields"},
                    {QStringLiteral("F%1").arg(i), i + 1, 1000.0 * (i + 1), 2000.0, 3000.0, QString()});
        columns("Channel,Fixture Type");
        refresh();
        window->SetContentsChanged(false);
    }
    // Opens the dialog from the menu and runs `drive` on it while it is shown.
    bool open(const std::function<void(dlogConvertLocation&)>& drive)
    {
        bool seen = false;
        // Queued ahead of the menu call, which blocks while the dialog is up, so this runs in the
        // dialog's event loop. If no such dialog appears, `seen` stays false and the caller gets
        // false.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<dlogConvertLocation*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            seen = true;
            drive(*dialog);
            // A dialog the drive left open is cancelled.
            if (dialog->isVisible())
                dialog->reject();
        });
        window->_EditLocation_Rotation_Action();
        return seen;
    }
    // A missing fixture gives -1, a value the tests never expect, so it cannot be taken for a
    // stored position.
    double x(const QString& uuid)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT LocationX FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        return rs && rs->RecordCount() ? rs->IdxField(1)->DoubleValue() : -1;
    }
    QString changed(const QString& uuid)
    {
        auto rs = show().Prepare(QStringLiteral("SELECT ChangedFields FROM Fixtures WHERE UUID = ?"))->SQLSelect({uuid});
        return rs && rs->RecordCount() ? rs->IdxField(1)->StringValue() : QStringLiteral("?");
    }
    // Replaces whatever was selected before. The tests count on grid row n holding fixture Fn,
    // which is why they can use the same numbers for rows and UUIDs.
    void selectRows(std::initializer_list<int64_t> rows)
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, 1, true);
    }
    static void moveX(dlogConvertLocation& d, const QString& text)
    {
        d.textMove_DeltaX->setText(text);
        d.pushOK->click();
    }
};

TEST_F(LocationDialog, OpensWithTheDefaultsEveryTime)
{
    // Opens the dialog twice and runs the same checks both times. The first pass ends by changing
    // boxes, fields and popups, so the second fails if any setting is remembered between openings.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_TRUE(open([&](dlogConvertLocation& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Modify Location"));
            EXPECT_EQ(d.size(), QSize(542, 455));
            EXPECT_TRUE(CaptionsFit(&d));
            EXPECT_EQ(d.pushOK->x(), 350);
            EXPECT_EQ(d.pushCancel->x(), 442);
            EXPECT_TRUE(d.pushOK->isDefault());
            EXPECT_TRUE(d.radoModify_All->isChecked());
            EXPECT_FALSE(d.radoModify_Selected->isChecked());
            EXPECT_EQ(d.popmUnits_Currently->currentText(), QStringLiteral("Milimeters"));
            EXPECT_EQ(d.popmUnits_ChangeTo->currentText(), QStringLiteral("Milimeters"));
            EXPECT_EQ(d.popmUnits_ChangeTo->count(), 5);
            for (QLineEdit* field : d.findChildren<QLineEdit*>())
                EXPECT_EQ(field->text(), QStringLiteral("0")) << field->objectName().toStdString();
            EXPECT_EQ(d.findChildren<QLineEdit*>().size(), 6);
            const QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
            EXPECT_EQ(boxes.size(), 9);
            for (QCheckBox* box : boxes)
                EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
            EXPECT_EQ(d.ckbxCoordinatesSwapXY->text(), QStringLiteral("Swap X && Y"));
            // Every label stands right-aligned against the control after it.
            for (QLabel* label : d.findChildren<QLabel*>())
                EXPECT_TRUE(label->alignment() & Qt::AlignRight) << label->objectName().toStdString();
            // The first opening leaves edits behind that the second must not show.
            for (QCheckBox* box : boxes)
                box->setChecked(true);
            d.radoModify_Selected->setChecked(true);
            d.textRotate_DeltaZ->setText(QStringLiteral("45"));
            d.popmUnits_ChangeTo->setCurrentIndex(3);
        }));
    }
    // Both openings end in the rejection that open() does for a dialog left up, so none of the
    // edits may reach the fixtures or the history.
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(x("F0"), 1000);
}

TEST_F(LocationDialog, SelectedFixturesConvertAsOneUndoStep)
{
    selectRows({1, 4, 7});
    // Changes the view after the rows were selected. The dialog still has to work on the rig
    // selection made before that.
    window->UserActionDispatch(QStringLiteral("Change View to CueList"));
    ASSERT_TRUE(open([](dlogConvertLocation& d) {
        d.radoModify_Selected->setChecked(true);
        d.popmUnits_ChangeTo->setCurrentIndex(2); // Meters
        d.ckbxUnits_LocationX->setChecked(true);
        d.pushOK->click();
    }));
    for (int i = 0; i < 10; ++i) {
        const QString uuid = QStringLiteral("F%1").arg(i);
        SCOPED_TRACE(uuid.toStdString());
        const bool selected = i == 1 || i == 4 || i == 7;
        // The current unit is left at its default, millimetres, so F1 goes from 2000 to 2. The
        // fixtures not selected keep both their value and an empty list of changed fields.
        EXPECT_EQ(x(uuid), selected ? (i + 1) * 1.0 : (i + 1) * 1000.0);
        EXPECT_EQ(changed(uuid), selected ? QStringLiteral("LocationX:1") : QString());
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Location/Rotation"));
    EXPECT_TRUE(window->ContentsChanged());
    // A single undo has to bring back all three fixtures with their ChangedFields and leave the
    // history empty. That shows the conversion was stored as one step and not as one for each
    // fixture.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
    for (int i : {1, 4, 7}) {
        EXPECT_EQ(x(QStringLiteral("F%1").arg(i)), (i + 1) * 1000.0);
        EXPECT_EQ(changed(QStringLiteral("F%1").arg(i)), QString());
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(LocationDialog, AllFixturesTurnTheirRotation)
{
    ASSERT_TRUE(open([](dlogConvertLocation& d) {
        // No selection is made, so the default "all" applies to the ten fixtures. A turn of 370.5
        // from zero exceeds 360, so it wraps and loses its fraction, giving the 10 that the query
        // counts.
        d.textRotate_DeltaY->setText(QStringLiteral("370.5"));
        d.pushOK->click();
    }));
    auto rs = show().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE RotationY = 10"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 10);
}

TEST_F(LocationDialog, NothingToDoOrCancelledChangesNothing)
{
    // Four ways out that must leave the show alone: OK with untouched settings, the Cancel button,
    // Escape and closing the window. The last three type a move first, so a value that slipped
    // through would show in F0.
    const std::vector<std::function<void(dlogConvertLocation&)>> closings = {
        [](dlogConvertLocation& d) { d.pushOK->click(); }, // untouched: no fixture changes
        [](dlogConvertLocation& d) {
            d.textMove_DeltaX->setText(QStringLiteral("5"));
            d.pushCancel->click();
        },
        [](dlogConvertLocation& d) {
            d.textMove_DeltaX->setText(QStringLiteral("5"));
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        [](dlogConvertLocation& d) {
            d.textMove_DeltaX->setText(QStringLiteral("5"));
            d.close();
        },
    };
    for (const auto& close : closings) {
        ASSERT_TRUE(open([&](dlogConvertLocation& d) {
            close(d);
            // Checked inside the drive, before open() would reject a dialog still showing, so it
            // proves that the action itself closed it.
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_FALSE(window->ContentsChanged());
        EXPECT_EQ(x("F0"), 1000);
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

// OK on a conversion that another program's read on the show file holds back
// brings the dialog back with its settings and stores nothing; OK once the
// file is free stores it as one step. Converting the selection, the refused
// step's rebuild of the list leaves the selected rows selected, already while
// the refusal is on screen, so the second OK converts them, not "No fixtures
// selected.".
TEST_F(LocationDialog, AConversionTheShowRefusesBringsTheDialogBackForOKAgain)
{
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "all");
        // Both passes share one show and one set of prompts, so history and messages are emptied
        // here for the counts below to hold.
        CommandHistory::ClearCommandHistory();
        prompts.clear();
        if (selected)
            selectRows({1, 4});
        const cntRigData::KeptSelection selection = view().KeepSelection();
        std::vector<cntRigData::KeptSelection> selectedWhileTold;
        // Notes the selection at the moment the refusal is told, then passes the text on so that
        // it is still counted as a message. The lambda refers to a local of this pass, which is
        // why the presenter is reset before the pass ends.
        CommandHistory::SetErrorPresenter([&](const QString& text) {
            selectedWhileTold.push_back(view().KeepSelection());
            Prompts::instance().MsgBox(text);
        });
        auto reader = std::make_unique<HeldRead>(show());
        QStringList seen;
        // The menu action covers both showings of the dialog in one blocking call, and a single
        // queued call would reach only the first. A repeating timer can act on each.
        QTimer poll;
        // The reader lets the file go once its one refusal has been told.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (reader && reader->Refusals() > 0)
                reader.reset();
        });
        // Qt calls slots in the order they were connected, so a reader that has refused is
        // released before this one looks at the dialog. While the reader exists it is the first
        // showing, which gets its input and OK. Once it is gone it is the second, where the show
        // must still be unchanged and OK is pressed again.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<dlogConvertLocation*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            seen << d->textMove_DeltaX->text();
            if (reader) {
                d->radoModify_Selected->setChecked(selected);
                d->textMove_DeltaX->setText(QStringLiteral("5"));
                d->pushOK->click();
                return;
            }
            EXPECT_EQ(x("F1"), 2000);
            EXPECT_FALSE(CommandHistory::CanUndo());
            EXPECT_EQ(view().KeepSelection(), selection);
            d->pushOK->click();
            poll.stop();
        });
        poll.start(10);
        window->_EditLocation_Rotation_Action();
        // One entry for each showing: the default "0" at first, then the "5" typed before the
        // refusal, which proves that the settings came back.
        EXPECT_EQ(seen, (QStringList{"0", "5"}));
        ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join('|').toStdString();
        EXPECT_TRUE(prompts.messages()[0].startsWith("The change could not be saved.")) << prompts.messages()[0].toStdString();
        EXPECT_EQ(selectedWhileTold, std::vector<cntRigData::KeptSelection>{selection});
        EXPECT_EQ(x("F1"), 2005);
        EXPECT_EQ(x("F4"), 5005);
        // F0 was not among the selected rows, so it moves to 1005 only in the pass that converts
        // all fixtures.
        EXPECT_EQ(x("F0"), selected ? 1000 : 1005);
        CommandHistory::UndoCommand();
        EXPECT_EQ(x("F1"), 2000);
        EXPECT_EQ(x("F0"), 1000);
        EXPECT_FALSE(CommandHistory::CanUndo());
        CommandHistory::SetErrorPresenter({});
    }
}

TEST_F(LocationDialog, AnEmptySelectionIsToldOnce)
{
    grid().SelectNone();
    // OK with "selected" chosen and nothing selected gives the one message and adds no step to the
    // history.
    ASSERT_TRUE(open([](dlogConvertLocation& d) {
        d.radoModify_Selected->setChecked(true);
        moveX(d, QStringLiteral("5"));
    }));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No fixtures selected.")});
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Each field is read with the locale's conversion and nothing is checked: the
// leading number counts, text without one is 0, and no message is shown.
TEST_F(LocationDialog, MovesReadTheLocaleAndTakeWhatIsNoNumberAsNothing)
{
    // Remembers the default locale so that it can be put back after the loop. It applies to the
    // whole program, and tests that run later would otherwise read numbers the German way.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* text;
        // In German the comma is the decimal sign, so "1,5" is 1.5, while "1.5" is read only up to
        // the point and gives 1. Exponents are understood, so "1e3" moves by 1000.
        double moved;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1}, {" -2", -2}, {"3 m", 3}, {"1e3", 1000}, {"abc", 0}, {"nan", 0}, {"", 0}};
    for (const auto& c : cases) {
        selectRows({0}); // the refill after a change selects nothing
        // Moves add up from case to case: 1000 becomes 1001.5, then 1002.5, then 1000.5. The
        // position is therefore read again before each one instead of being compared with the
        // starting value.
        const double before = x("F0");
        ASSERT_TRUE(open([&](dlogConvertLocation& d) {
            d.radoModify_Selected->setChecked(true);
            moveX(d, QString::fromLatin1(c.text));
            EXPECT_FALSE(d.isVisible()) << c.text;
            // Text without a number still counts as a confirmed dialog, just with a move of 0.
            EXPECT_TRUE(d.mDialogConfirmed) << c.text;
        }));
        EXPECT_EQ(x("F0"), before + c.moved) << c.text;
    }
    QLocale::setDefault(previous);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

} // namespace
