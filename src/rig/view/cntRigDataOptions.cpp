// The rig data view's fixture options: the options dialog for a selection of
// one fixture type, and the "Fixture Options" column that shows whether a
// fixture has any option set.
#include "rig/view/cntRigData.h"

#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/options/dlogSetOptionMenus.h"
#include "rig/options/dlogSetOptionsDIP.h"

namespace {

// The heading is resolved to a column index at each use, so the code doesn't depend on where the
// column sits in the grid.
const QString kOptionsColumn = QStringLiteral("Fixture Options");

// Only emptiness counts: an empty state reads "Default", and any other text reads "Custom"
// whatever it holds.
QString optionsCellText(const QString& state) { return state.isEmpty() ? QStringLiteral("Default") : QStringLiteral("Custom"); }

} // namespace

// Narrows the selection step by step to one fixture type with options before a dialog opens, and
// each failed step returns early. The cells of the options column are not written here;
// showFixtureOptions does that from the stored record.
void cntRigData::SetFixtureOptions()
{
    // The condition is appended straight after the table name in both queries, so it has to bring
    // its own leading space and keyword. An empty string means no rows are selected.
    const QString condition = GetSelectedRowsAsSQLString(false);
    if (condition.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("No Channels selected."));
        return;
    }
    const QVariantList selected{GetSelectedRowsAsJSON()};
    std::shared_ptr<RecordSet> types
        = ShowDBQuery::Select(QStringLiteral("SELECT DISTINCT FixtureType from Fixtures") + condition, selected, true);
    if (!types)
        return;
    // DISTINCT makes this the number of types, not fixtures: twelve selected fixtures of one type
    // give 1, and of two types give 2.
    const int64_t count = types->RecordCount();
    const QString fixtureType = count == 1 ? types->FieldText(QStringLiteral("FixtureType")) : QString();
    types->Close();
    if (count > 1) {
        Prompts::instance().MsgBox(QStringLiteral("Multiple Fixture Types Selected.") + fw::EndOfLine()
                                   + QStringLiteral("Select only channels of the same fixture type."));
        return;
    }
    // Rows were selected in the grid, but none of them matched a record in the Fixtures table.
    if (count < 1) {
        Prompts::instance().MsgBox(QStringLiteral("Nothing Selected"));
        return;
    }
    // The dialogs save by rowID, which "*" leaves out.
    std::shared_ptr<RecordSet> fixtures
        = ShowDBQuery::Select(QStringLiteral("SELECT rowID, * from Fixtures") + condition, selected, true);
    std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(fixtureType);
    if (!fixtures || !profile)
        return;
    if (profile->Options_ProfileOptions.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("There are no menu or DIP switch options defined") + fw::EndOfLine()
                                   + QStringLiteral("for the fixture type used by these channels."));
        fixtures->Close();
        return;
    }
    // The cast gives null when there is no current window or it isn't a widget, and the dialog
    // then has no parent.
    auto* parent = dynamic_cast<QWidget*>(IDocumentWindow::Current());
    // One DIP switch entry anywhere in the options text sends the whole profile to the DIP dialog.
    // Both dialogs borrow the profile and the record set, which must stay alive and open until the
    // call returns.
    if (profile->Options_ProfileOptions.contains(QStringLiteral("Option_IsDIPSwitch;True"), Qt::CaseInsensitive)) {
        dlogSetOptionsDIP dialog(parent);
        dialog.ShowFixtureDIPOptionsDialog(parent, profile.get(), fixtures.get());
    } else {
        dlogSetOptionMenus dialog(parent);
        dialog.ShowFixtureOptionsDialog(parent, profile.get(), fixtures.get());
    }
    fixtures->Close();
}

void cntRigData::UpdateFixtureOptionsColumn()
{
    const int64_t rows = mListFixture->Rows();
    for (int64_t r = 0; r < rows; ++r) {
        ListRow* row = mListFixture->Row(r);
        if (!row) {
            Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentRow = nil"));
            continue;
        }
        showFixtureOptions(*row);
    }
    // One repaint after the loop covers all the rows, instead of one per changed cell.
    mListFixture->Invalidate();
}

void cntRigData::UpdateSelectionFixtureOptions()
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection) {
        Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentSelection = nil"));
    } else if (selection->RowCount() <= 0) {
        Prompts::instance().MsgBox(QStringLiteral("No fixtures selected."));
    } else {
        for (const std::shared_ptr<ListRow>& row : selection->SelectedRows) {
            if (!row) {
                Prompts::instance().MsgBox(QStringLiteral("DEBUG - selectedRow = nil"));
                continue;
            }
            showFixtureOptions(*row);
        }
    }
    mListFixture->Invalidate();
}

// Reads the state afresh from the show database through the UUID in the row's tag, so the cell
// shows what was saved. A fixture with no record leaves the cell text as it was.
void cntRigData::showFixtureOptions(ListRow& row)
{
    std::shared_ptr<RecordSet> rs = ShowDBTools::GetFixtureRSForUUID(row.RowTag.toString());
    if (!rs) {
        Prompts::instance().MsgBox(QStringLiteral("DEBUG - fixtureRS = nil"));
        return;
    }
    if (rs->RecordCount() > 0) {
        const int64_t column = GetFixturesListColumnByName(kOptionsColumn);
        if (column >= 0)
            row.CellText(column, optionsCellText(rs->FieldText(QStringLiteral("FixtureOptionState"))));
    }
    rs->Close();
}
