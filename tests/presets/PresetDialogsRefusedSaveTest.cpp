// The preset documentation dialogs whose OK stores through the undo history,
// when another program's read on the show file holds the commit back, or the
// show refuses every write of the step (a trigger, a locked table): the dialog
// stays open with what the user entered and nothing is stored or recorded; OK
// once the show takes it stores it as one step, nothing doubled.

#include "ReconciliationFixture.h"

#include "platform/widgets/FwListBox.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/documentation/dlogAddPreset.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace {

class PresetDialogsRefusedSave;

// A dialog opened with the user's entries made; `ok` presses its OK and
// answers whether that closed it.
struct Opened {
    std::function<bool()> ok;
    std::function<QString()> entry; // what the user entered, read back from the dialog
    std::shared_ptr<void> keep;     // the dialog itself
};

struct Case {
    const char* name;
    std::function<Opened(PresetDialogsRefusedSave&)> open;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PresetDialogsRefusedSave : public ReconciliationFixture,
                                 public ::testing::WithParamInterface<std::tuple<Case, bool /* by a trigger */>> {
public:
    void SetUp() override
    {
        ReconciliationFixture::SetUp();
        first = preset("Focus Palette", "4", "Centre");
        second = preset("Focus Palette", "5", "Side");
        window.presets.selected = {{"Focus Palette", "4", "Centre", "12", "Act 1", first->GetUUID()}};
    }
    QStringList stored() { return snapshot(CPresetData_PresetInfo::kTableName) + snapshot(QStringLiteral("PresetOrder")); }

    std::shared_ptr<CPresetData_PresetInfo> first, second;
};

// A dialog the program deletes once it has closed counts as closed.
template <class Dialog>
bool closed(const QPointer<Dialog>& d)
{
    return d.isNull() || d->result() == QDialog::Accepted;
}

const Case kCases[] = {
    {"AddPresetManually",
     [](PresetDialogsRefusedSave&) {
         QPointer<dlogAddPreset> d = dlogAddPreset::ImplicitInstance();
         d->radoManual->click();
         d->cmboPresetType->setCurrentText("Preset");
         d->editPresetID->setText("9");
         d->editPresetName->setText("Wash");
         return Opened{[d] {
                           d->pushAdd->click();
                           return closed(d);
                       },
                       [d] { return d ? d->editPresetName->text() : QString(); },
                       std::shared_ptr<void>(nullptr, [d](void*) { delete d.data(); })};
     }},
    {"AddChannelsManually",
     [](PresetDialogsRefusedSave&) {
         QPointer<dlogAddChannels> d = dlogAddChannels::ImplicitInstance();
         d->radoManual->click();
         d->cmboManualFixtureType->setCurrentText("Spot");
         d->editManualChannel->setText("1");
         d->editManualThruChannel->setText("3");
         return Opened{[d] {
                           d->pushAdd->click();
                           return closed(d);
                       },
                       [d] { return d ? d->editManualThruChannel->text() : QString(); },
                       std::shared_ptr<void>(nullptr, [d](void*) { delete d.data(); })};
     }},
    {"SaveAUserSort",
     [](PresetDialogsRefusedSave&) {
         auto d = std::make_shared<dlogAddUserSort>();
         d->findChild<QLineEdit*>("textName")->setText("Act 9");
         return Opened{[d] {
                           d->findChild<QPushButton*>("pushOK")->click();
                           return d->result() == QDialog::Accepted;
                       },
                       [d] { return d->findChild<QLineEdit*>("textName")->text(); }, d};
     }},
    {"StoreACustomOrder",
     [](PresetDialogsRefusedSave& t) {
         auto d = std::make_shared<dlogPresetManualSort>();
         d->PopulatePresetList("Preset ID", "", "");
         d->listPresets()->MoveRow(1, 0);
         const QString moved = t.second->GetUUID();
         return Opened{[d] {
                           d->findChild<QPushButton*>("pushOK")->click();
                           return d->result() == QDialog::Accepted;
                       },
                       [d, moved] { return d->listPresets()->RowTag(0).toString() == moved ? "moved" : "lost"; }, d};
     }},
};

TEST_P(PresetDialogsRefusedSave, OKOnASaveTheShowRefusesKeepsTheDialogOpenForOKAgain)
{
    const auto& [c, byTrigger] = GetParam();
    const QStringList before = stored();
    Opened dialog = c.open(*this);
    const QString entry = dialog.entry();
    bool closedByRefusedOK = true;
    if (byTrigger) {
        for (const QString& table : {CPresetData_PresetInfo::kTableName, QStringLiteral("PresetOrder")})
            for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                RefusedSteps::Refuse(*show.db, RefusedSteps::Refusal::Write, table, QString::fromLatin1(op));
        closedByRefusedOK = dialog.ok();
        RefusedSteps::Lift(*show.db);
    } else {
        HeldRead reader(*show.db);
        closedByRefusedOK = dialog.ok();
    }
    EXPECT_FALSE(closedByRefusedOK);
    EXPECT_EQ(dialog.entry(), entry);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(byTrigger ? "refused" : "The change could not be saved.")) << errors[0].toStdString();
    errors.clear();

    EXPECT_TRUE(dialog.ok());
    const QStringList after = stored();
    EXPECT_NE(after, before);
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(stored(), after);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, PresetDialogsRefusedSave,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_ByATrigger" : "_ByAHeldRead");
                         });

// OK on a disk that fills, with more room at each press: SQLite takes the step
// back by itself, at a write or at the commit the file must grow for, and the
// dialog stays open with its entries until the show takes the step; it closes
// only then, the step stored once.
using PresetDialogsOnAFillingDisk = PresetDialogsRefusedSave;

TEST_P(PresetDialogsOnAFillingDisk, OKKeepsTheDialogOpenUntilTheShowTakesTheStep)
{
    const Case& c = std::get<0>(GetParam());
    const QStringList before = stored();
    Opened dialog = c.open(*this);
    const QString entry = dialog.entry();
    for (int64_t room = 0;; room += 1000) {
        SCOPED_TRACE(testing::Message() << room << " bytes free");
        ASSERT_LT(room, 40000) << "never stored";
        bool closed = false;
        {
            FullDisk full(room);
            closed = dialog.ok();
        }
        const bool taken = stored() != before;
        ASSERT_EQ(closed, taken);
        if (taken)
            break;
        EXPECT_EQ(dialog.entry(), entry);
        EXPECT_FALSE(CommandHistory::CanUndo());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("database or disk is full")) << errors[0].toStdString();
        errors.clear();
    }
    const QStringList after = stored();
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(), before);
    CommandHistory::RedoCommand();
    EXPECT_EQ(stored(), after);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, PresetDialogsOnAFillingDisk,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(false)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

} // namespace
