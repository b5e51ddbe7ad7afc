/*
 * Builds the dialog's widgets by hand, splits the view's comma-separated column text into the list
 * of displayed keys at construction, and writes that list back to the view on OK. Cancel closes
 * without touching the view. Without a view the list starts empty and OK just closes the dialog.
 */
#include "cues/dlogCueListColumnSelect.h"

#include "cues/CueListColumnKeys.h"
#include "cues/cntCueList.h"

#include <QCheckBox>
#include <QPushButton>

dlogCueListColumnSelect::dlogCueListColumnSelect(cntCueList* view, QWidget* parent) : QDialog(parent), mView(view)
{
    setObjectName(QStringLiteral("dlogCueListColumnSelect"));
    setWindowTitle(QStringLiteral("Cue List Columns"));
    setFixedSize(320, 90);
    mChbxDefaultWidths = new QCheckBox(QStringLiteral("Default Widths"), this);
    mChbxDefaultWidths->setObjectName(QStringLiteral("chbxDefaultWidths"));
    mChbxDefaultWidths->setGeometry(12, 14, 160, 20);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(148, 50, 76, 26);
    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(232, 50, 76, 26);
    mPushOK->setDefault(true);
    connect(mPushOK, &QPushButton::clicked, this, [this] { Action_OK(); });
    connect(mPushCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (mView) {
        const QString shown = mView->GetListColumnsAsString();
        // Splitting an empty string would give a list with one empty entry, not an empty list.
        if (!shown.isEmpty())
            mDisplayedColumns = shown.split(QLatin1Char(','));
    }
}

void dlogCueListColumnSelect::ShowModalWithin(QWidget* window)
{
    // Passing the current flags keeps the dialog a window of its own; setParent with the parent
    // alone would embed it as a child widget.
    if (window)
        setParent(window, windowFlags());
    exec();
}

void dlogCueListColumnSelect::Action_OK()
{
    if (mView) {
        for (const CueListColumnKeys::Key& key : CueListColumnKeys::All())
            mView->SetCueListColumn(QString::fromLatin1(key.property), -1);
        // Counts found keys only: of three texts with the middle one unknown, the first gets 0 and
        // the third 1.
        int64_t index = 0;
        for (const QString& text : mDisplayedColumns) {
            const CueListColumnKeys::Key* key = CueListColumnKeys::Find(text);
            // A text that names no key takes no column, so no gap is left.
            if (key)
                mView->SetCueListColumn(QString::fromLatin1(key->property), index++);
        }
        mView->SetNumColumns(mChbxDefaultWidths->isChecked());
        mView->UpdateCueList(mView->mSelectedCueList);
    }
    accept();
}
