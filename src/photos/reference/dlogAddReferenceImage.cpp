/*
 * Builds a small modal question with two radio buttons and turns the ticked one into a number.
 * ShowDialog blocks until the dialog has closed and then hands back what Action_OK stored;
 * Action_Cancel stores nothing, so the starting 0 stands for a cancelled question.
 */
#include "photos/reference/dlogAddReferenceImage.h"

#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

dlogAddReferenceImage::dlogAddReferenceImage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAddReferenceImage"));
    setWindowTitle(QStringLiteral("Add Image"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(313, 157));

    lablHeader = new QLabel(QStringLiteral("How would you like to create a new image ?"), this);
    lablHeader->setObjectName(QStringLiteral("lablHeader"));
    lablHeader->setGeometry(20, 20, 273, 20);
    radoFile = new QRadioButton(QStringLiteral("Load Image File"), this);
    radoFile->setObjectName(QStringLiteral("radoFile"));
    radoFile->setGeometry(20, 53, 273, 20);
    // One choice is ticked from the start, and radio buttons under one parent exclude each other,
    // so OK finds one of them ticked.
    radoFile->setChecked(true);
    radoCopy = new QRadioButton(QStringLiteral("Copy an existing Image"), this);
    radoCopy->setObjectName(QStringLiteral("radoCopy"));
    radoCopy->setGeometry(20, 85, 273, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(121, 117, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(213, 117, 80, 20);
    setTabOrder(radoFile, lablHeader);
    setTabOrder(lablHeader, radoCopy);
    setTabOrder(radoCopy, pushOK);
    setTabOrder(pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { Action_OK(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { Action_Cancel(); });
    DialogKeys::Set(this, pushOK, pushCancel);
    // OK stands left of Cancel.
    SwapButtonPositions(pushOK, pushCancel);
}

int64_t dlogAddReferenceImage::ShowDialog()
{
    // Only Action_OK changes the value, so a dialog closed in some other way answers 0.
    exec();
    return mReturnValue;
}

void dlogAddReferenceImage::Action_OK()
{
    if (radoFile->isChecked())
        mReturnValue = 1;
    else if (radoCopy->isChecked())
        mReturnValue = 2;
    // The value is set first, because accept ends the exec that ShowDialog is waiting in.
    accept();
}

void dlogAddReferenceImage::Action_Cancel() { reject(); }
