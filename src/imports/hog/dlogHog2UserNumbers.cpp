#include "imports/hog/dlogHog2UserNumbers.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/modMessages.h"
#include "common/text/modTextParsing.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBTools.h"
#include "imports/DocContext.h"
#include "imports/KeptImportRows.h"
#include "imports/hog/modHog2Import.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const QString kInvalid = QStringLiteral("Invalid or duplicate channel number.");

} // namespace

dlogHog2UserNumbers::dlogHog2UserNumbers(DocContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx)
{
    setObjectName(QStringLiteral("dlogHog2UserNumbers"));
    setWindowTitle(QStringLiteral("Whole Hog 2 User Numbers"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(377, 591));
    listUserNums = new ListSheet(this);
    listUserNums->setObjectName(QStringLiteral("listUserNums"));
    listUserNums->setGeometry(20, 20, 337, 519);
    listUserNums->Cols(3);
    listUserNums->HasHeading(true);
    listUserNums->SystemBackgroundColors = true;
    listUserNums->HasBackColor = false;
    listUserNums->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    listUserNums->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    listUserNums->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    listUserNums->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    listUserNums->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    listUserNums->Heading(0, QStringLiteral("User Num"));
    listUserNums->Heading(1, QStringLiteral("Channel (Type)"));
    listUserNums->Heading(2, QStringLiteral("Fixture Type"));
    listUserNums->ColumnType(0, FwListBox::TypeEditable);
    listUserNums->CellTextChanged = [this](ListSheet*, int64_t row, int64_t column, const QString& text) {
        listUserNums_CellTextChanged(row, column, text);
    };
    textStatus = new QLabel(this);
    textStatus->setObjectName(QStringLiteral("textStatus"));
    textStatus->setGeometry(20, 551, 153, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(185, 551, 80, 20);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(277, 551, 80, 20);
    DialogKeys::Set(this, pushDone, pushCancel);
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pushDone, &QPushButton::clicked, this, &dlogHog2UserNumbers::pushDone_Action);
}

dlogHog2UserNumbers::~dlogHog2UserNumbers() = default;

void dlogHog2UserNumbers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!mOpened) {
        mOpened = true;
        SwapButtonPositions(pushCancel, pushDone);
    }
}

void dlogHog2UserNumbers::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The list takes what the window grows by; the row below it follows the bottom.
    const int dy = event->size().height() - 591;
    const int dx = event->size().width() - 377;
    listUserNums->setGeometry(20, 20, std::max(0, 337 + dx), std::max(0, 519 + dy));
    textStatus->move(20, 551 + dy);
    pushCancel->move(pushCancel->x() + (event->size().width() - event->oldSize().width()) * (event->oldSize().isValid() ? 1 : 0),
                     551 + dy);
    pushDone->move(pushDone->x() + (event->size().width() - event->oldSize().width()) * (event->oldSize().isValid() ? 1 : 0),
                   551 + dy);
}

bool dlogHog2UserNumbers::RunDialog()
{
    PopulateList();
    exec();
    return mDone;
}

void dlogHog2UserNumbers::PopulateList()
{
    mHighlightStyle = listUserNums->CreateStyle();
    mHighlightStyle->BackColor = QColor(255, 0, 0);
    mHighlightStyle->HasBackColor = true;
    auto newRowStyle = listUserNums->CreateStyle();
    newRowStyle->BackColor = QColor(0, 255, 255);
    newRowStyle->HasBackColor = true;
    mDefaultStyle.reset();
    listUserNums->DeleteAllRows();
    int64_t newCount = 0;
    auto rs = mCtx.db ? mCtx.db->SQLSelect(
                  QStringLiteral("SELECT rowID, Channel, TypeChanNum, FixtureType, IsNew FROM Hog2UserNums ORDER BY rowID"))
                      : nullptr;
    if (rs) {
        listUserNums->LockDrawing(true);
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            auto row = std::make_shared<ListRow>(listUserNums);
            row->RowTag = QVariant(qlonglong(rs->IdxField(1)->IntegerValue()));
            row->CellText(0, QString::number(rs->IdxField(2)->IntegerValue()));
            row->CellText(1, QString::number(rs->IdxField(3)->IntegerValue()));
            row->CellText(2, rs->IdxField(4)->StringValue());
            if (rs->IdxField(5)->BooleanValue()) {
                for (int c = 0; c < 3; ++c)
                    row->CellStyle(c, newRowStyle);
                ++newCount;
            } else if (rs->IdxField(2)->IntegerValue() == 0) {
                row->CellStyle(0, mHighlightStyle);
            }
            listUserNums->AppendRow(row);
        }
        rs->Close();
        listUserNums->LockDrawing(false);
    }
    textStatus->setText(newCount == 0 ? QStringLiteral("No new channels.")
                                      : QString::number(newCount) + QStringLiteral(" New channels."));
}

bool dlogHog2UserNumbers::IsChannelValid(const QString& text, int64_t row) const
{
    if (!modHog2Import::IsWholeNumber(text))
        return false;
    const int64_t n = fw::ValInt(text);
    if (n < 0)
        return false;
    if (n == 0)
        return true;
    for (int64_t other = 0; other < listUserNums->ListCount(); ++other)
        if (other != row && fw::Val(listUserNums->Cell(other, 0)) == double(n))
            return false;
    return true;
}

void dlogHog2UserNumbers::listUserNums_CellTextChanged(int64_t row, int64_t column, const QString& text)
{
    if (column != 0)
        return;
    if (IsChannelValid(text, row)) {
        listUserNums->CellStyle(row, 0, mDefaultStyle);
    } else {
        listUserNums->CellStyle(row, 0, mHighlightStyle);
        Prompts::instance().MsgBox(kInvalid);
    }
    if (text == QLatin1String("0"))
        listUserNums->CellStyle(row, 0, mHighlightStyle);
}

bool dlogHog2UserNumbers::SaveUserNumbers()
{
    auto find = mCtx.db->Prepare(QStringLiteral("SELECT rowID FROM Hog2UserNums WHERE rowID = ?"));
    auto update = mCtx.db->Prepare(QStringLiteral("UPDATE Hog2UserNums SET Channel = ?, IsNew = 0 WHERE rowID = ?"));
    // Row by row, each in a transaction of its own: a commit the show refuses
    // is shown and logged, and the other rows are still written. The refused
    // row goes in with the next row's commit. The refusals are shown once the
    // kept rows have ended: a box up while they wait would hold the show file
    // locked against every other program's read until it is closed.
    KeptImportRows rows;
    QStringList refusals;
    for (int64_t row = 0; row < listUserNums->ListCount(); ++row) {
        const QVariant rowID = listUserNums->RowTag(row);
        auto found = find ? find->SQLSelect({rowID}) : nullptr;
        if (!found || found->RecordCount() == 0)
            continue;
        found->Close();
        SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
        const int64_t channel = LeadingDecimalWhole(listUserNums->Cell(row, 0));
        if (update)
            update->SQLExecute({qlonglong(channel), rowID});
        // Named as the cue list import's log names a channel.
        const QString step = QStringLiteral("Channel : ") + listUserNums->Cell(row, 1) + QLatin1Char('(')
                             + QString::number(channel) + QStringLiteral(") Type: ") + listUserNums->Cell(row, 2);
        if (rows.Commit(transaction, *mCtx.db, step) != KeptImportRows::Landed::Stored)
            refusals << rows.Refusal();
    }
    // What is still kept (the last rows refused) is committed before the
    // dialog closes: the main thread keeps nothing that would hold back the
    // show's other writers. Refused again, none of it is stored.
    const bool stored = rows.End(*mCtx.db);
    if (!stored)
        refusals << rows.Refusal();
    for (const QString& refusal : refusals)
        ShowDBTools::ReportCommitError(refusal);
    // The rows of those refusals that a later commit stored: the boxes above
    // would otherwise stand for numbers the show holds.
    if (const QString storedLater = rows.StoredLaterText(); stored && !storedLater.isEmpty())
        Prompts::instance().MsgBox(storedLater);
    return stored;
}

void dlogHog2UserNumbers::pushDone_Action()
{
    // Every row is written as it stands: an entry reported invalid while typed
    // is stored too, its number read as far as it goes. Numbers the show
    // refused to store keep the dialog open, so Done can write them again.
    if (!SaveUserNumbers())
        return;
    mDone = true;
    accept();
}
