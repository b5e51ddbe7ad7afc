#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

class CGobo;
class ImageWell;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class SQLiteDatabase;

// Adds one gobo or colour to the gobo library, or edits one. Each store is one undoable
// step; a store the library refused is shown, and the window stays open with the entry. The picture
// comes from a drop, an image file or a chosen colour, is shown fitted into the well and
// can be dragged out again as a file. One window per entry; closing destroys it.
class windGoboEntry : public QDialog {
    Q_OBJECT
public:
    // The gobo library in use; none: the program's own.
    explicit windGoboEntry(QWidget* parent = nullptr, std::shared_ptr<SQLiteDatabase> goboDB = {});
    ~windGoboEntry() override;

    static const QStringList& SizeNames();

    void EditGobo(const std::shared_ptr<CGobo>& gobo);
    void AddGobo();
    void Action_Done();
    void pushDone_Action();
    void pushCancel_Action();

    void imgeGobo_DropObject(const QMimeData* data);
    // Writes the drag file of the picture (none without a picture) and, when asked,
    // runs the drag; answers the file written, empty when none was.
    QString imgeGobo_MouseDown(bool runDrag = true);
    void bevlChoose_Action();
    void bevlColour_Action();
    void GoboColorPicker_ColorSelected(const QColor& colour);
    void bevlClear_Action();

    bool mIsEdit = false;
    std::shared_ptr<CGobo> pGoboObject;
    QImage mGoboImage;
    bool mIsAColour = false;
    bool mPhotoChanged = false;

    QLabel* StaticText2;
    QLineEdit* editTitle;
    QLabel* StaticText3;
    QComboBox* cmboManufacturer;
    QLabel* StaticText21;
    QLineEdit* editCatagory;
    QGroupBox* GroupBox1;
    QComboBox* cmboSize[6];
    QLineEdit* editReference[6];
    QLabel* StaticText1;
    QGroupBox* GroupBox2;
    ImageWell* imgeGobo;
    QPushButton* bevlChoose;
    QPushButton* bevlColour;
    QPushButton* bevlClear;
    QCheckBox* chbxFullField;
    QCheckBox* chbxSquareImage;
    QCheckBox* chbxImportSourceResolution;
    QLabel* textTimeStamp;
    QPushButton* pushCancel;
    QPushButton* pushDone;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void BuildManfacturerCombo();
    void DisplayInImageWell(const QImage& picture);
    // The picture of an image file the user gave, size-checked before it is decoded;
    // a null image when the file holds none.
    static QImage ReadImageFile(const QString& path);
    void fillRecord(CGobo& gobo, double now) const;
    std::shared_ptr<SQLiteDatabase> goboDB() const;

    std::shared_ptr<SQLiteDatabase> mGoboDB;
};
