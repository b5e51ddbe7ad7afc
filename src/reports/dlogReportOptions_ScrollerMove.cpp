/*
 * Lets the user pick one cue list and check any number of groups, then stores both for the
 * scroller move report. The constructor fills the cue list popup, while ShowDialog reads the
 * groups from the show database just before the modal run. OK has SetOptions copy the choices into
 * gScrollerMoveCueList and gScrollerMoveGroupUUIDs.
 */
#include "reports/dlogReportOptions_ScrollerMove.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/modReportOptions.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

dlogReportOptions_ScrollerMove::dlogReportOptions_ScrollerMove(const QStringList& sequenceIDs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReportOptions_ScrollerMove"));
    setWindowTitle(QStringLiteral("Scroller Move Report Options"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(372, 400));

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(272, 360, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(180, 360, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    listGroups = new QTreeWidget(this);
    listGroups->setObjectName(QStringLiteral("listGroups"));
    listGroups->setGeometry(20, 84, 332, 264);
    listGroups->setColumnCount(3);
    listGroups->setHeaderHidden(true);
    listGroups->setRootIsDecorated(false);
    // Highlighting rows does not affect the result; SetOptions looks at the check marks only.
    listGroups->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listGroups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The checkbox and ID columns take 50 each, and the name column gets the rest because a tree
    // stretches its last section by default.
    listGroups->setColumnWidth(0, 50);
    listGroups->setColumnWidth(1, 50);

    lablInstructions = new QLabel(QStringLiteral("Check Groups to report Scroller Moves on."), this);
    lablInstructions->setObjectName(QStringLiteral("lablInstructions"));
    lablInstructions->setGeometry(20, 20, 332, 20);
    popmCueList = new QComboBox(this);
    popmCueList->setObjectName(QStringLiteral("popmCueList"));
    popmCueList->setGeometry(92, 51, 260, 20);
    lablCueList = new QLabel(QStringLiteral("Cue List :"), this);
    lablCueList->setObjectName(QStringLiteral("lablCueList"));
    lablCueList->setGeometry(20, 52, 60, 20);

    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    Event_Open(sequenceIDs);
}

void dlogReportOptions_ScrollerMove::Event_Open(const QStringList& sequenceIDs)
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    popmCueList->clear();
    int selected = -1;
    for (const QString& id : sequenceIDs) {
        popmCueList->addItem(id);
        // Case is ignored, so a stored "main" selects a row "Main". If several rows match, the
        // last one wins.
        if (id.compare(gScrollerMoveCueList, Qt::CaseInsensitive) == 0)
            selected = popmCueList->count() - 1;
    }
    // Also undoes Qt's automatic choice of the first row: with no match, selected is still -1 and
    // the popup shows nothing.
    popmCueList->setCurrentIndex(selected);
}

void dlogReportOptions_ScrollerMove::PopulateGroupList()
{
    listGroups->clear();
    // Rows follow the GroupIDAsNumeric column, not the GroupID text on display.
    const std::shared_ptr<RecordSet> rs
        = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Groups ORDER BY GroupIDAsNumeric"));
    // The list was cleared above, so without a record set the dialog opens with no groups.
    if (!rs)
        return;
    auto text = [&](const char* column) {
        // A column missing from the result gives empty text instead of a null dereference.
        const DatabaseField* f = rs->Field(QString::fromLatin1(column));
        return f ? f->StringValue() : QString();
    };
    while (!rs->AfterLastRow()) {
        // Column 0 stays blank for the checkbox. Passing listGroups as parent appends the row and
        // gives the tree ownership, so clear() deletes it.
        auto* row = new QTreeWidgetItem(listGroups, QStringList{QString(), text("GroupID"), text("GroupName")});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a checkbox only once a check state is set; the flag alone shows none.
        row->setCheckState(0, Qt::Unchecked);
        row->setData(0, Qt::UserRole, text("UUID"));
        rs->MoveNext();
    }
}

bool dlogReportOptions_ScrollerMove::ShowDialog()
{
    // The dialog reads the show while it is up: the show must not close under it.
    ModalWorkGuard hold;
    // Rebuilds the rows for each run, so check marks from an earlier run are gone.
    PopulateGroupList();
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    QGuiApplication::restoreOverrideCursor();
    return mClickedOK;
}

void dlogReportOptions_ScrollerMove::SetOptions()
{
    // Emptied first because the loop appends. With three rows, the first and third checked, the
    // list ends up with those two UUIDs in display order.
    gScrollerMoveGroupUUIDs.clear();
    for (int i = 0; i < listGroups->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = listGroups->topLevelItem(i);
        const QString uuid = row->data(0, Qt::UserRole).toString();
        // A row without a UUID is skipped even when checked, as it could not identify a group.
        if (row->checkState(0) == Qt::Checked && !uuid.isEmpty())
            gScrollerMoveGroupUUIDs << uuid;
    }
    gScrollerMoveCueList = popmCueList->currentIndex() < 0 ? QString() : popmCueList->currentText();
}

void dlogReportOptions_ScrollerMove::pushOK_Action()
{
    // Runs while the rows and their check marks are still in place, before the dialog closes.
    SetOptions();
    mClickedOK = true;
    accept();
}

void dlogReportOptions_ScrollerMove::pushCancel_Action() { reject(); }
