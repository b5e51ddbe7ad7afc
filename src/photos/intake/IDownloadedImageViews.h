#pragma once

#include <QImage>
#include <QString>

// How the downloaded image preview, which lives below the main window, hands
// a picture to the view the open show has in front. The main window layer
// registers the one implementation. Main thread only.
class IDownloadedImageViews {
public:
    enum class View { None, PresetDocumentation, CueList };

    virtual ~IDownloadedImageViews() = default;
    // The view in front; None with no show open or another page shown.
    virtual View ShownView() = 0;
    // Whether that view's add-photo button is enabled (the view takes one more photo).
    virtual bool CanAddPhoto(View view) = 0;
    // Stores the picture as the view's next photo, captioned, as one undoable edit.
    // False only when the photo found no free place in the view.
    virtual bool AddCapturedImage(View view, const QImage& picture, const QString& caption) = 0;

    // The registered one, or null (then no view is in front).
    static IDownloadedImageViews* Current();
    static void SetCurrent(IDownloadedImageViews* views);
};
