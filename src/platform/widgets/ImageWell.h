#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A framed well showing one picture as it is given, centred (callers fit it first). Drops
// are off until a list of accepted file type names is set; then a drop of a picture, or
// of a drag whose first item is a local file of those types, is handed on whole, and
// everything else is refused. Only the first item of a drag counts: the rest are ignored.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    const QImage& image() const { return mImage; }
    bool HasImage() const { return !mImage.isNull(); }
    void Clear() { SetImage(QImage()); }

    // ";"-separated registered file type names (FileType) whose files may be dropped;
    // empty turns drops off.
    void SetAcceptedFileTypes(const QString& typeNames);
    // The drag's first item when it is a local file of an accepted type, or empty text.
    QString AcceptedFile(const class QMimeData* data) const;
    // Whether a drop of that drag would be taken.
    bool AcceptsDrop(const class QMimeData* data) const;

Q_SIGNALS:
    // The drag of an accepted drop, picture or file; valid while the signal runs.
    void Dropped(const QMimeData* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage mImage;
    QStringList mAcceptedTypes;
};
