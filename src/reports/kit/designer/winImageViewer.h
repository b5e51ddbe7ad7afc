#pragma once

#include <QWidget>

class AlternatingList;
class ImageWell;
class QToolButton;
class QWidget;

// The stored report images window: the ".png" files of the images folder,
// a preview of the selected one, and adding and deleting images. The folder
// is the whole of its data; the list is rebuilt from it when the window
// opens, after each add and after each answer to the delete question but
// "Cancel". Several may be open at once; main thread only.
class winImageViewer : public QWidget {
public:
    explicit winImageViewer(QWidget* parent = nullptr);

    void LoadList();
    void lst_Change();
    void segAddEditDelete1_Action(int index);
    void Handle_Add();
    void Handle_Delete();

    AlternatingList* lst = nullptr;
    QWidget* segAddEditDelete1 = nullptr;
    QToolButton* segAdd = nullptr;
    QToolButton* segDelete = nullptr;
    ImageWell* imgDisplay = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
};
