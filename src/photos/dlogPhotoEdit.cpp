/*
 * Lays out a small fixed-size dialog and carries one photo's values through it. EditCuePhoto fills
 * the canvas and caption field and stores what Done passes on, so it has to run before the user
 * can press Done. The caption is read back from its field, while the annotation text and reference
 * ID come from the stored members.
 */
#include "photos/dlogPhotoEdit.h"

#include "common/ListBoxGraphics.h"
#include "photos/PhotoDisplayCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogPhotoEdit::dlogPhotoEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogPhotoEdit"));
    setWindowTitle(QStringLiteral("Photo Edit"));
    setFixedSize(673, 560);
    mCanvas = new PhotoDisplayCanvas(this);
    mCanvas->setObjectName(QStringLiteral("canvPhoto"));
    mCanvas->setGeometry(20, 14, 633, 475);
    auto* label = new QLabel(QStringLiteral("Description :"), this);
    label->setObjectName(QStringLiteral("textDescription"));
    label->setGeometry(20, 503, 85, 20);
    mEditDescription = new QLineEdit(this);
    mEditDescription->setObjectName(QStringLiteral("editDescription"));
    mEditDescription->setGeometry(110, 501, 280, 22);
    mPushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mPushCancel->setObjectName(QStringLiteral("pushCancel"));
    mPushCancel->setGeometry(481, 501, 80, 22);
    mPushDone = new QPushButton(QStringLiteral("Done"), this);
    mPushDone->setObjectName(QStringLiteral("pushDone"));
    mPushDone->setGeometry(573, 501, 80, 22);
    // Return pressed in the caption field therefore acts as Done.
    mPushDone->setDefault(true);
    connect(mPushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

void dlogPhotoEdit::EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                                 const QString& caption, Commit commit)
{
    mVectorData = vectorData;
    mReferenceID = referenceID;
    mChannels = channels;
    mCommit = std::move(commit);
    mEditDescription->setText(caption);
    // The canvas geometry set in the constructor, 633 by 475, is the size handed to SizePicture.
    mCanvas->SetImage(ListBoxGraphics::SizePicture(picture, mCanvas->width(), mCanvas->height(), true), vectorData);
}

void dlogPhotoEdit::pushDone_Action()
{
    // Closed first: storing refreshes the panel the editor stands over.
    Commit commit = std::move(mCommit);
    const QString caption = mEditDescription->text();
    accept();
    // An empty callback is accepted, and the dialog then just closes. The stored members are still
    // read here, so the dialog object must outlive accept().
    if (commit)
        commit(mVectorData, caption, mReferenceID);
}

void dlogPhotoEdit::pushCancel_Action() { reject(); }
