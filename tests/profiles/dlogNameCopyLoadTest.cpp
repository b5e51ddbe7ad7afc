/*
 * Drives the dialog that copies a wheel load within the show under a new name, either as it is or
 * for another fixture type from the library. The fixture stores one source load in the show and
 * one profile in the library, and registers itself as the current document. Its run helper shows
 * the dialog, lets a callback work the controls and returns after the dialog has closed. The tests
 * then compare the messages, the stored loads and the undo caption.
 */
#include "LibraryTestSupport.h"

#include "commands/CommandHistory.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "profiles/wheelloads/dlogNameCopyLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct CopyLoad : LibraryExchangeFixture, IWheelLoadDocument {
    using LibraryExchangeFixture::prompts;
    cntWheelLoad view;
    std::unique_ptr<ScopedPrompts> scoped;
    QStringList shownErrors;
    std::shared_ptr<CWheelLoad> source;

    void SetUp() override
    {
        LibraryExchangeFixture::SetUp();
        IWheelLoadDocument::SetCurrent(this);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& text) { shownErrors << text; });
        scoped = std::make_unique<ScopedPrompts>(prompts);
        // This profile has one gobo wheel of 7 positions and no others set, against 10, 12 and 9
        // on the source's wheels. A change of type therefore shows in each of the three counts.
        auto insert = profiles->Prepare("INSERT INTO FixtureProfiles (UUID, Name, Manufacturer, Gobo_HasWheel1, "
                                        "Gobo_PositionsWheel1) VALUES ('P7', ?, ?, ?, ?)");
        ASSERT_TRUE(insert->SQLExecute({"Wash 7", "Maker & Co", 1, 7})) << profiles->ErrorMessage().toStdString();
        source = std::make_shared<CWheelLoad>(show.db, "WheelLoad");
        source->WheelLoad_Name = "Spot A";
        source->WheelLoad_ProfileName = "Spot";
        source->GoboLoad_Wh1_NumPositions = 10;
        source->GoboLoad_Wh2_NumPositions = 12;
        source->ColourLoad_Wh1_NumPositions = 9;
        // Both titles sit at position 2, one on gobo wheel 1 and one on wheel 2. Only the first
        // has a place on the "Wash 7" profile.
        source->SetGoboTitle("kept", 2, 1);
        source->SetGoboTitle("dropped", 2, 2);
        source->Save();
        ASSERT_FALSE(source->Error());
    }
    void TearDown() override
    {
        // The scripted prompts are released first and the base fixture goes last, in reverse of
        // SetUp.
        scoped.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter({});
        IWheelLoadDocument::SetCurrent(nullptr);
        LibraryExchangeFixture::TearDown();
    }
    cntWheelLoad* viewWheelLoad() const override { return const_cast<cntWheelLoad*>(&view); }
    void UpdateGoboInShowDB(const QString&, const QString&) override {}

    // Runs the dialog on the source; `act` drives it once shown and must close it.
    void run(const std::function<void(dlogNameCopyLoad&)>& act)
    {
        auto* dlg = new dlogNameCopyLoad;
        // The zero timer fires once the dialog's own event loop runs. Naming the dialog as context
        // drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, dlg, [dlg, act] { act(*dlg); });
        dlg->ShowCopyLoadNameDialog(nullptr, source);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString loads() { return value(*show.db, "SELECT group_concat(WheelLoad_Name, '|') FROM WheelLoad"); }
};

TEST_F(CopyLoad, RefusesEmptyTakenAndMissingTypesThenCopies)
{
    run([](dlogNameCopyLoad& d) {
        EXPECT_EQ(d.editName->text(), "Spot A");
        EXPECT_EQ(d.editName->selectedText(), "Spot A");
        EXPECT_FALSE(d.popmManufacturer->isEnabled());
        EXPECT_TRUE(CaptionsFit(&d));
        d.pushOK->click(); // its own name is taken
        // The name is emptied and the fixture type is left unchosen at once. Only the name message
        // appears, which shows that the name is checked first.
        d.editName->setText("");
        d.ckbxChangeFixtureType->setChecked(true);
        d.pushOK->click();
        d.editName->setText("Spot B");
        d.pushOK->click();
        EXPECT_TRUE(d.isVisible());
        // Unticking the box lifts the need for a fixture type, so the same name is now accepted
        // and the source's type kept.
        d.ckbxChangeFixtureType->setChecked(false);
        d.pushOK->click();
    });
    EXPECT_EQ(prompts.messages(), (QStringList{"Wheel load name already exists.\nPlease try another name.",
                                               "Please provide a name.", "No Fixture Type has been selected."}));
    EXPECT_EQ(loads(), "Spot A|Spot B");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Copy Load");
    EXPECT_NE(value(*show.db, "SELECT UUID FROM WheelLoad WHERE WheelLoad_Name = 'Spot B'"), source->GetUUID());
    // Joins profile name and wheel count into one value: "Spot" and 12 read as "Spot12", so a
    // plain copy keeps the source's wheels.
    EXPECT_EQ(value(*show.db, "SELECT WheelLoad_ProfileName || GoboLoad_Wh2_NumPositions FROM WheelLoad "
                              "WHERE WheelLoad_Name = 'Spot B'"),
              "Spot12");
    EXPECT_TRUE(shownErrors.isEmpty()) << shownErrors.join("|").toStdString();
}

TEST_F(CopyLoad, ACopyForAnotherFixtureTypeTakesItsProfilesWheels)
{
    run([](dlogNameCopyLoad& d) {
        d.editName->setText("Wash copy");
        d.ckbxChangeFixtureType->setChecked(true);
        ASSERT_GE(d.popmManufacturer->count(), 1);
        EXPECT_EQ(d.popmManufacturer->currentIndex(), -1);
        // Looked up by item data, so the choice does not hang on how the caption writes the
        // ampersand.
        d.popmManufacturer->setCurrentIndex(d.popmManufacturer->findData("Maker & Co"));
        ASSERT_EQ(d.popmFixtureType->findText("Wash 7"), 0);
        d.popmFixtureType->setCurrentIndex(0);
        d.pushOK->click();
    });
    auto rs = show.db->SQLSelect("SELECT UUID FROM WheelLoad WHERE WheelLoad_Name = 'Wash copy'");
    ASSERT_TRUE(rs && !rs->AfterLastRow());
    CWheelLoad stored(rs->IdxField(1)->StringValue(), show.db, "WheelLoad");
    EXPECT_EQ(stored.WheelLoad_ProfileName, "Wash 7");
    // Wheel 1 takes the profile's 7 in place of the source's 10, and the wheels that the profile
    // lacks drop to 0. The title at position 2 of wheel 1 still fits and stays, while the one on
    // wheel 2 goes.
    EXPECT_EQ(stored.GoboLoad_Wh1_NumPositions, 7);
    EXPECT_EQ(stored.GoboLoad_Wh2_NumPositions, 0);
    EXPECT_EQ(stored.ColourLoad_Wh1_NumPositions, 0);
    EXPECT_EQ(stored.GetGoboTitle(2, 1), "kept");
    EXPECT_EQ(stored.GetGoboTitle(2, 2), "");
    // Loaded anew from the show, since the source object in memory would not reveal a change to
    // its stored row.
    EXPECT_EQ(CWheelLoad(source->GetUUID(), show.db, "WheelLoad").GoboLoad_Wh2_NumPositions, 12);

    // A fixture type the library does not hold: said, and nothing copied.
    view.DuplicateLoadChangeFixtureType(*source, "Nowhere", "Unknown Type");
    // Called on the view directly, without the dialog. The count of 2 is the source and "Wash
    // copy".
    EXPECT_EQ(prompts.messages().last(), "Could not get the fixture profile for the new load.");
    EXPECT_EQ(value(*show.db, "SELECT COUNT(*) FROM WheelLoad"), "2");
}

TEST_F(CopyLoad, CancelAndTheCloseBoxCopyNothing)
{
    run([](dlogNameCopyLoad& d) {
        d.editName->setText("Never");
        d.pushCancel->click();
    });
    // Closing the window has to act like Cancel, even with a free name typed in.
    run([](dlogNameCopyLoad& d) {
        d.editName->setText("Never");
        d.close();
    });
    EXPECT_EQ(loads(), "Spot A");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace
