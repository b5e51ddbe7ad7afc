/*
 * Saves the current preset order under a name through the user sort dialog and checks the
 * PresetOrder row that results. The fixture stores three presets in a known order, and ok() enters
 * a name, sets the filter box, presses OK and reports whether the dialog accepted. The tests cover
 * a blank name, a first save, a name already in use and a store that the database refuses.
 */
#include "ReconciliationFixture.h"

#include "presets/documentation/dlogAddUserSort.h"
#include "records/presets/CPresetOrder.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class AddUserSortTest : public ReconciliationFixture {
protected:
    void SetUp() override
    {
        ReconciliationFixture::SetUp();
        a = preset("IP", "1", "A");
        b = preset("IP", "2", "B");
        c = preset("CP", "3", "C");
        // Gives preset A a channel entry as well. The saved list must still hold three UUIDs,
        // those of the presets.
        channel(*a, 1);
        // Stored order: c, a, b.
        ASSERT_TRUE(show.db->SQLExecute("UPDATE PresetData_PresetInfo SET PresetOrder = 0 WHERE PresetID = '3'"));
    }
    // Returns false when the dialog stays open, because the result of a new QDialog is not
    // Accepted until it has been accepted. Widgets are found by object name, so renaming one
    // breaks this helper.
    bool ok(dlogAddUserSort& d, const QString& name, bool includeFilter)
    {
        d.findChild<QLineEdit*>("textName")->setText(name);
        d.findChild<QCheckBox*>("ckbxIncludeFilter")->setChecked(includeFilter);
        d.findChild<QPushButton*>("pushOK")->click();
        return d.result() == QDialog::Accepted;
    }
    std::shared_ptr<CPresetData_PresetInfo> a, b, c;
};

TEST_F(AddUserSortTest, StoresEveryPresetInOrderWithTheFilterAndOverwritesAfterAQuestion)
{
    dlogAddUserSort d;
    EXPECT_TRUE(CaptionsFit(&d));
    EXPECT_LT(d.findChild<QPushButton*>("pushOK")->x(), d.findChild<QPushButton*>("pushCancel")->x());
    d.SetFilter("Preset Type", "IP", 1);
    EXPECT_FALSE(ok(d, "", true));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Please enter a name."));

    // The same dialog is used again, so a refused blank name must leave both it and its filter
    // usable.
    EXPECT_TRUE(ok(d, "Act 1", true));
    EXPECT_EQ(d.SavedName(), QStringLiteral("Act 1"));
    ASSERT_EQ(count("SELECT COUNT(*) FROM PresetOrder"), 1);
    auto rs = show.db->SQLSelect("SELECT UUID, PresetList, Options FROM PresetOrder");
    const QString uuid = rs->IdxField(1)->StringValue();
    const QChar cr(13);
    // A carriage return follows every UUID, the last one included.
    EXPECT_EQ(rs->IdxField(2)->StringValue(), c->GetUUID() + cr + a->GetUUID() + cr + b->GetUUID() + cr);
    EXPECT_EQ(rs->IdxField(3)->StringValue(), QStringLiteral("FilterType:Preset Type\rFilter:IP\rFilterMatch:1\r"));

    // The first pass answers Cancel and expects a refusal, the second answers with the action
    // button and expects a save. "act 1" counts as the name "Act 1", so the comparison ignores
    // case.
    for (bool save : {false, true}) {
        dlogAddUserSort again;
        prompts.answerDialog(save ? Prompts::Button::Action : Prompts::Button::Cancel);
        EXPECT_EQ(ok(again, "act 1", false), save);
        EXPECT_EQ(prompts.messages().last(),
                  QStringLiteral("This name is already used. Do you wish to overwrite and Save as this name ?"));
    }
    // Overwriting updates the row under its old UUID and keeps the spelling "Act 1". Without the
    // filter, the options shrink to the match line.
    ASSERT_EQ(count("SELECT COUNT(*) FROM PresetOrder"), 1);
    CPresetOrder stored(uuid, show.db, CPresetOrder::kTableName);
    EXPECT_EQ(stored.Name, QStringLiteral("Act 1"));
    EXPECT_EQ(stored.Options, QStringLiteral("FilterMatch:0\r"));
    stored.Deserialise();
    EXPECT_EQ(stored.GetPresetCount(), 3);
}

// The show refusing the whole store leaves the dialog open with the name, and
// no name of an order the show does not hold goes back to the view; OK stores
// it once the show takes it.
TEST_F(AddUserSortTest, AStoreTheShowRefusesIsShownAndTheDialogStaysOpenWithTheName)
{
    // The trigger aborts each insert into the table, which makes the store fail inside the
    // database.
    show.exec("CREATE TRIGGER refuse BEFORE INSERT ON PresetOrder BEGIN SELECT RAISE(ABORT, 'refused'); END");
    dlogAddUserSort d;
    EXPECT_FALSE(ok(d, "Act 2", false));
    EXPECT_EQ(d.SavedName(), QString());
    EXPECT_EQ(d.findChild<QLineEdit*>("textName")->text(), QStringLiteral("Act 2"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetOrder"), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("refused")) << errors.first().toStdString();
    // Emptied so that the last check covers just the second OK.
    errors.clear();

    show.exec("DROP TRIGGER refuse");
    // Pressed without typing again, since the name has to have survived the failed store.
    d.findChild<QPushButton*>("pushOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.SavedName(), QStringLiteral("Act 2"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetOrder"), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

} // namespace
