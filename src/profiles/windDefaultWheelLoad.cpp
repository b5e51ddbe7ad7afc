/*
 * Modal window that shows wheel loads by name and hands them back to the profile editor that
 * opened it. EditWheelLoads copies the loads, fills the list and blocks in exec; Done writes the
 * copy into the editor and has it rebuild its popup, while Cancel writes nothing. Either way
 * control returns to EditWheelLoads, which then puts the editor's load popups on a definite row.
 * The order matters: the row is searched only after a commit has rebuilt the popup.
 */
#include "profiles/windDefaultWheelLoad.h"

#include "common/modMessages.h"
#include "platform/FwListBox.h"
#include "profiles/windProfileEdit.h"

#include <QComboBox>
#include <QPushButton>

windDefaultWheelLoad::windDefaultWheelLoad(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("windDefaultWheelLoad"));
    setWindowTitle(QStringLiteral("Default Wheel Loads"));
    setFixedSize(360, 300);
    setModal(true);
    listLoads = new FwListBox(this);
    listLoads->setObjectName(QStringLiteral("listLoads"));
    listLoads->setGeometry(20, 20, 320, 220);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(170, 258, 80, 26);
    // Buttons in a QDialog are auto-default unless told otherwise, so this keeps Enter from
    // pressing Cancel; Done gets the same setting.
    pushCancel->setAutoDefault(false);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(260, 258, 80, 26);
    pushDone->setAutoDefault(false);
    connect(pushDone, &QPushButton::clicked, this, &windDefaultWheelLoad::Action_CommitChanges);
    connect(pushCancel, &QPushButton::clicked, this, &windDefaultWheelLoad::Action_CancelChanges);
    modMessages::SwapButtonPositions(pushDone, pushCancel);
}

void windDefaultWheelLoad::EditWheelLoads(int wheelType, const QList<CWheelLoad>& loads)
{
    mWheelType = wheelType;
    mLoadArray = loads;
    // Rows from an earlier call are dropped first, so the list shows just the loads passed this
    // time, in the order of mLoadArray.
    listLoads->DeleteAllRows();
    for (const CWheelLoad& load : mLoadArray)
        listLoads->AddRow({load.WheelLoad_Name});
    exec();
    // Done, Cancel and the close box all end here.
    selectEditorRow();
}

void windDefaultWheelLoad::Action_CommitChanges()
{
    // The new list is stored before the rebuild call, so BuildWheelLoadPopup runs against the
    // committed loads.
    if (mEditor) {
        mEditor->mWheelLoadArray = mLoadArray;
        mEditor->BuildWheelLoadPopup();
    }
    accept();
}

void windDefaultWheelLoad::Action_CancelChanges() { reject(); }

// Picks one row for the three popups by searching the gobo popup's texts, so it counts on the same
// index suiting the colour and effect popups too.
void windDefaultWheelLoad::selectEditorRow()
{
    if (!mEditor)
        return;
    QComboBox* gobo = mEditor->popmGoboLoad;
    QString wanted;
    // An edited profile supplies its stored default; otherwise the row highlighted in this window
    // counts. With neither, wanted stays empty and matches nothing.
    if (mEditor->isProfileEdit && mEditor->mFixtureProfile)
        wanted = mEditor->mFixtureProfile->Wheel_DefaultLoad;
    else if (listLoads->ListIndex() >= 0)
        wanted = listLoads->Cell(listLoads->ListIndex(), 0);
    // The last row of that text; a load named "Edit..." would open this window again.
    auto lastRow = [gobo](const QString& text) {
        // Stays -1 when nothing matches. With the texts "None", "Stars", "stars" and "Edit...",
        // asking for "Stars" gives 2, as later matches overwrite earlier ones.
        int row = -1;
        for (int i = 0; i < gobo->count(); ++i)
            if (!text.isEmpty() && gobo->itemText(i).compare(text, Qt::CaseInsensitive) == 0
                && gobo->itemText(i).compare(QLatin1String("Edit..."), Qt::CaseInsensitive) != 0)
                row = i;
        return row;
    };
    // An unknown name falls back to "None"; if that is absent too, row remains -1 and
    // setCurrentIndex(-1) leaves the popups with no selection.
    int row = lastRow(wanted);
    if (row < 0)
        row = lastRow(QStringLiteral("None"));
    // All three, not the gobo popup alone: when it already shows that row it
    // raises no change, and the popup that chose "Edit..." would stay there.
    for (QComboBox* popup : {mEditor->popmGoboLoad, mEditor->popmColourLoad, mEditor->popmEffectLoad})
        popup->setCurrentIndex(row);
}
