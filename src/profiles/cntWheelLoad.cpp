/*
 * Hosts the gobo library pane, routes the view's string commands and copies wheel loads. Add Load
 * opens a dialog, while the gobo commands go on to the pane. Both ways of duplicating start from
 * newCopy and end in a CmdCopyLoad run through CommandHistory, which is what makes the copy one
 * undoable step.
 */
#include "profiles/cntWheelLoad.h"

#include "commands/CommandHistory.h"
#include "db/ShowDBQuery.h"
#include "platform/Prompts.h"
#include "profiles/CmdCopyLoad.h"
#include "profiles/dlogAddLoad.h"
#include "records/CFixtureProfile.h"
#include "records/CWheelLoad.h"
#include "records/ProfileCacheTools.h"

#include <QHBoxLayout>
#include "platform/OrvException.h"
#include "profiles/cntGoboLibrary.h"

cntWheelLoad::cntWheelLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntWheelLoad"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    mViewGoboLibrary = new cntGoboLibrary(this);
    // Until the view's splitters are in place the pane stands at the right, full height.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(mViewGoboLibrary);
}

bool cntWheelLoad::IsDuplicateName(const QString& name) const
{
    try {
        // One row is enough to answer the question. The name is bound as a parameter, so quotes in
        // it cannot break the statement.
        return ShowDBQuery::HasRows(ShowDBQuery::Select(
            QStringLiteral("SELECT 1 FROM \"WheelLoad\" WHERE \"WheelLoad_Name\" = ?1 LIMIT 1"), {name}, true));
    } catch (const NilObjectException&) {
        return false; // no show open
    }
}

void cntWheelLoad::InitView()
{
    // The load list and the splitters are set up with the rest of the view.
    mViewGoboLibrary->InitView();
}

void cntWheelLoad::UserActionDispatch(const QString& action)
{
    // Commands match whatever their letter case: "add load" opens the dialog as well.
    auto is = [&action](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Add Load")) {
        dlogAddLoad* dialog = dlogAddLoad::ImplicitInstance();
        if (QWidget* parent = window(); parent && parent != this) {
            // Setting a new parent alone would reset the window flags and turn the dialog into a
            // plain child widget, so its own flags are passed along.
            dialog->setParent(parent, dialog->windowFlags());
            dialog->setWindowModality(Qt::WindowModal);
        }
        dialog->exec();
    } else if (is("Add Gobo") || is("Delete Gobo") || is("Edit Gobo")) {
        mViewGoboLibrary->UserActionDispatch(action);
    }
    // The load list's own actions and refreshes arrive with the rest of the view.
}

// Stores the three numbers for the getters; no divider is moved here.
void cntWheelLoad::SetSplitterPositions(int vertical1, int horizontal1, int horizontal2)
{
    mSplitters[0] = vertical1;
    mSplitters[1] = horizontal1;
    mSplitters[2] = horizontal2;
}

namespace {

// The clone has the type of its source, which is what allows the cast. MakeNew makes it a record
// of its own, so that storing it does not overwrite the source.
std::shared_ptr<CWheelLoad> newCopy(const CWheelLoad& load, const QString& newName)
{
    std::shared_ptr<CWheelLoad> copy(static_cast<CWheelLoad*>(load.Clone().release()));
    copy->MakeNew();
    copy->WheelLoad_Name = newName;
    return copy;
}

} // namespace

// Does not check the name; a caller that wants it unique asks IsDuplicateName first.
void cntWheelLoad::DuplicateLoad(const CWheelLoad& load, const QString& newName)
{
    CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(newCopy(load, newName)));
}

void cntWheelLoad::DuplicateLoadChangeFixtureType(const CWheelLoad& load, const QString& newName, const QString& fixtureType)
{
    auto copy = newCopy(load, newName);
    copy->WheelLoad_ProfileName = fixtureType;
    const std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(fixtureType);
    // Returning here leaves the half-prepared copy unstored, as no command has been run yet.
    if (!profile) {
        Prompts::instance().MsgBox(QStringLiteral("Could not get the fixture profile for the new load."));
        return;
    }
    // One wheel of the new fixture type: what the profile says about it, where the copy keeps its
    // position count, and the method and wheel number that empty it.
    struct Wheel {
        bool has;
        int64_t positions;
        int64_t* count;
        void (CWheelLoad::*clear)(int64_t);
        int64_t number;
    };
    const CFixtureProfile& p = *profile;
    // The count pointers lead into the copy, so the loop below changes the load that is stored
    // afterwards.
    const Wheel wheels[] = {
        {p.Colour_HasWheel1, p.Colour_PositionsWheel1, &copy->ColourLoad_Wh1_NumPositions, &CWheelLoad::ClearColourLoad, 1},
        {p.Colour_HasWheel2, p.Colour_PositionsWheel2, &copy->ColourLoad_Wh2_NumPositions, &CWheelLoad::ClearColourLoad, 2},
        {p.Colour_HasWheel3, p.Colour_PositionsWheel3, &copy->ColourLoad_Wh3_NumPositions, &CWheelLoad::ClearColourLoad, 3},
        {p.Gobo_HasWheel1, p.Gobo_PositionsWheel1, &copy->GoboLoad_Wh1_NumPositions, &CWheelLoad::ClearGoboLoad, 1},
        {p.Gobo_HasWheel2, p.Gobo_PositionsWheel2, &copy->GoboLoad_Wh2_NumPositions, &CWheelLoad::ClearGoboLoad, 2},
        {p.Gobo_HasWheel3, p.Gobo_PositionsWheel3, &copy->GoboLoad_Wh3_NumPositions, &CWheelLoad::ClearGoboLoad, 3},
        {p.Effect_HasWheel1, p.Effect_PositionsWheel1, &copy->EffectLoad_Wh1_NumPositions, &CWheelLoad::ClearEffectLoad, 1},
        {p.Effect_HasWheel2, p.Effect_PositionsWheel2, &copy->EffectLoad_Wh2_NumPositions, &CWheelLoad::ClearEffectLoad, 2},
        {p.Effect_HasWheel3, p.Effect_PositionsWheel3, &copy->EffectLoad_Wh3_NumPositions, &CWheelLoad::ClearEffectLoad, 3},
    };
    // With a colour wheel 1 of 8 positions and no gobo wheel 2, ColourLoad_Wh1_NumPositions
    // becomes 8, GoboLoad_Wh2_NumPositions becomes 0 and ClearGoboLoad(2) is called. For a wheel
    // the profile has, only the count is changed.
    for (const Wheel& w : wheels) {
        if (w.has) {
            *w.count = w.positions;
        } else {
            *w.count = 0;
            ((*copy).*w.clear)(w.number);
        }
    }
    // Comes after the wheels are adjusted, so the command receives the finished copy and undo has
    // a single step to take back.
    CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(copy));
}
