/*
 * Builds an ordered list of field names by copying rows from one list to another. Fill puts the
 * data source's full field names on the left, double-clicks and drags add their text on the right,
 * and OK gathers the right-hand rows into fieldNames. Setup ties this together: it fills, runs the
 * dialog modally and returns fieldNames, emptied unless the dialog was accepted. Names travel as
 * plain text, so nothing links a row on the right to its field object.
 */
#include "reports/kit/dialogs/winDuplicateRight.h"

#include "platform/desktop/WindowFrame.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/strings/mStrings.h"

winDuplicateRight::winDuplicateRight(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("winDuplicateRight"));
    setWindowTitle(mStrings::Duplicate_Right());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(600, 400));

    mFields = new AlternatingList(this);
    mFields->setObjectName(QStringLiteral("lbFields"));
    mFields->setGeometry(20, 14, 269, 334);
    mFields->ColumnCount(1);
    mFields->HasHeading(true);
    mFields->Heading(0, mStrings::Report_Fields());
    mFields->HasVerticalScrollbar(true);
    mFields->EnableDrag(true);
    mFields->SetDragRowHandler([this](int64_t row, QString& text) { return lbFields_DragRow(row, text); });
    mFields->DoubleClick = [this] { lbFields_DoubleClick(); };

    mDupes = new AlternatingList(this);
    mDupes->setObjectName(QStringLiteral("lbDupes"));
    mDupes->setGeometry(301, 14, 279, 334);
    mDupes->ColumnCount(1);
    mDupes->HasHeading(true);
    mDupes->Heading(0, mStrings::Fields_to_add());
    mDupes->HasVerticalScrollbar(true);
    mDupes->EnableDrag(false);
    mDupes->AcceptTextDrop(true);
    // The drop position is ignored: a dropped name goes to the end of the list wherever it lands.
    mDupes->SetDropObjectHandler([this](int64_t, int64_t, const QString& text) { lbDupes_DropObject(text); });
    mDupes->DoubleClick = [this] { lbDupes_DoubleClick(); };

    mBar = new ccOKCancel(this);
    mBar->setObjectName(QStringLiteral("ccOKCancel1"));
    mBar->PlaceBottomRight(13);
    connect(mBar, &ccOKCancel::OKClicked, this, [this] { ccOKCancel1_OKClicked(); });
    connect(mBar, &ccOKCancel::CancelClicked, this, [this] { ccOKCancel1_CancelClicked(); });
    mBar->OpenStep();

    setTabOrder(mFields, mDupes);
    setTabOrder(mDupes, mBar);
}

winDuplicateRight::~winDuplicateRight() = default;

QStringList winDuplicateRight::Setup(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource)
{
    Fill(dataSource);
    // An empty answer can mean a cancelled dialog or OK with no rows; the caller cannot tell the
    // two apart.
    if (exec() != QDialog::Accepted)
        fieldNames.clear();
    return fieldNames;
}

// Adds to the rows already listed without clearing them, so it is to be called once per dialog.
// Without a data source or its database info the left list simply stays empty, and Setup still
// shows the dialog.
void winDuplicateRight::Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource)
{
    oDBWrapper = dataSource;
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        return;
    for (const auto& table : oDBWrapper->oDBInfo->ListTablesAndViews()) {
        if (!table)
            continue;
        for (const auto& field : table->ListFields())
            if (field)
                mFields->AddRow({field->GetFullName()});
    }
}

// Takes the text from the selected row, not from the row passed in. With no selection it answers
// false and leaves text untouched.
bool winDuplicateRight::lbFields_DragRow(int64_t row, QString& text)
{
    (void)row;
    const int64_t selected = mFields->ListIndex();
    if (selected < 0)
        return false;
    text = mFields->Cell(selected, 0);
    return true;
}

void winDuplicateRight::lbFields_DoubleClick()
{
    const int64_t selected = mFields->ListIndex();
    if (selected >= 0)
        mDupes->AddRow({mFields->Cell(selected, 0)});
}

void winDuplicateRight::lbDupes_DropObject(const QString& text)
{
    if (!text.isEmpty())
        mDupes->AddRow({text});
}

void winDuplicateRight::lbDupes_DoubleClick()
{
    const int64_t selected = mDupes->ListIndex();
    if (selected >= 0)
        mDupes->RemoveRow(selected);
}

void winDuplicateRight::ccOKCancel1_OKClicked()
{
    // The rows are read only now, so removals made up to this point count. Names are appended to
    // fieldNames, which is empty in a fresh dialog.
    for (int64_t row = 0; row < mDupes->ListCount(); ++row)
        fieldNames << mDupes->Cell(row, 0);
    done(QDialog::Accepted);
}

// Goes through the override below, so the button shares its clearing of fieldNames.
void winDuplicateRight::ccOKCancel1_CancelClicked() { reject(); }

void winDuplicateRight::reject()
{
    fieldNames.clear();
    QDialog::reject();
}
