#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// Shows one photo scaled into the canvas, with its annotation (vector data)
// drawn over it unless annotations are hidden.
class PhotoDisplayCanvas : public QWidget {
public:
    explicit PhotoDisplayCanvas(QWidget* parent = nullptr);

    void SetImage(const QImage& image, const QString& vectorData);
    QImage Image() const { return mImage; }
    QString VectorData() const { return mVectorData; }
    // Switch the drawing of the annotation on or off, and redraw.
    void ShowVectorObjects();
    void HideVectorObjects();
    bool VectorObjectsShown() const { return mShowVectorObjects; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
    QString mVectorData;
    bool mShowVectorObjects = true;
};
