/*
 * Lists the reference images of one cache and refills the list when that cache reports a reload.
 * The window observes the cache from construction to destruction; the list itself is first filled
 * by ShowReferenceImageWindow or by a reload, whichever comes first.
 */
#include "photos/windReferenceImages.h"

#include <QListWidget>
#include <QVBoxLayout>

windReferenceImages::windReferenceImages(CReferenceImageCachePtr cache, QWidget* parent)
    : QWidget(parent, Qt::Window), mCache(std::move(cache))
{
    setObjectName(QStringLiteral("windReferenceImages"));
    setWindowTitle(QStringLiteral("Reference Images"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(480, 400);
    listImages = new QListWidget(this);
    listImages->setObjectName(QStringLiteral("listImages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listImages);
    // Registered last, because a notification leads to RefreshList, which needs listImages.
    if (mCache)
        mCache->RegisterObserver(this);
}

windReferenceImages::~windReferenceImages()
{
    // The window deletes itself on close, so it must leave the cache's observers before its
    // pointer there goes stale.
    if (mCache)
        mCache->RemoveObserver(this);
}

void windReferenceImages::ShowReferenceImageWindow()
{
    RefreshList();
    show();
    raise();
}

void windReferenceImages::RefreshList()
{
    listImages->clear();
    if (!mCache)
        return;
    // The upper bound is the last valid index, hence <=. Image 12 titled "Stage" reads "12 Stage",
    // and without a title just "12".
    for (int64_t i = 0; i <= mCache->GetImageCacheUbound(); ++i) {
        const CReferenceImagePtr image = mCache->GetImageByIndex(i);
        const QString caption = image->ImageTitle.isEmpty()
                                    ? QString::number(image->ImageRefID)
                                    : QString::number(image->ImageRefID) + QStringLiteral(" ") + image->ImageTitle;
        listImages->addItem(caption);
    }
}

void windReferenceImages::NotificationReceived(const QString& key, const QVariant&)
{
    if (key == CReferenceImageCache::kCacheReloaded)
        RefreshList();
}
