#pragma once

#include "common/IMessageObserver.h"
#include "photos/CReferenceImageCache.h"

#include <QWidget>

class QListWidget;

// The show's reference images window: lists the images of the cache it was
// made for and follows every reload of that cache.
class windReferenceImages : public QWidget, public IMessageObserver {
public:
    explicit windReferenceImages(CReferenceImageCachePtr cache, QWidget* parent = nullptr);
    ~windReferenceImages() override;

    // Fills the list from the cache and shows the window.
    void ShowReferenceImageWindow();
    void RefreshList();
    CReferenceImageCachePtr Cache() const { return mCache; }

    void NotificationReceived(const QString& key, const QVariant& value) override;

    QListWidget* listImages = nullptr;

private:
    CReferenceImageCachePtr mCache;
};
