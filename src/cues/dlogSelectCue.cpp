/*
 * Builds a small dialog around one text field and returns what was typed from a modal call. OK and
 * Cancel only set the dialog's result; the text is read once exec has returned, neither trimmed
 * nor checked as a number.
 */
#include "cues/dlogSelectCue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogSelectCue::dlogSelectCue(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSelectCue"));
    setWindowTitle(QStringLiteral("Select Cue"));
    setFixedSize(260, 96);
    auto* label = new QLabel(QStringLiteral("Cue Number:"), this);
    label->setObjectName(QStringLiteral("labelCueNumber"));
    label->setGeometry(12, 16, 90, 20);
    mEditCueNumber = new QLineEdit(this);
    mEditCueNumber->setObjectName(QStringLiteral("editCueNumber"));
    mEditCueNumber->setGeometry(108, 14, 140, 24);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(88, 56, 76, 26);
    mPushOK = new QPushButton(QStringLiteral("OK"), this);
    mPushOK->setObjectName(QStringLiteral("pushOK"));
    mPushOK->setGeometry(172, 56, 76, 26);
    mPushOK->setDefault(true);
    connect(mPushOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(mPushCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString dlogSelectCue::ShowDialog(QWidget* window)
{
    if (window)
        setParent(window, windowFlags());
    mEditCueNumber->setFocus();
    // An empty result means Cancel or OK on an empty field. The field is not cleared here, so
    // showing the same dialog again starts with the earlier text.
    return exec() == QDialog::Accepted ? mEditCueNumber->text() : QString();
}
