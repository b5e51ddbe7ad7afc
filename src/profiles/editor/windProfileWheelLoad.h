#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>

class CWheelLoad;
class ListBoxAltRows;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class windDefaultWheelLoad;
class windProfileEdit;

// The editor of one default wheel load: its name and, one wheel at a time,
// the three texts of every position of its gobo, colour and effect wheels.
// It writes into the load object it is given, in place, and nowhere else; the
// caller keeps that object only when ShowEditLoad answers true. The shown
// wheel goes into the load at every change of wheel or kind and at Done.
// How many positions a wheel has, whether it exists, whether it is an
// animation wheel and whether positions number from zero are read from the
// profile editor's controls as they stand. A name is checked against the list
// window's working list. Main thread only.
class windProfileWheelLoad : public QDialog {
    Q_OBJECT
public:
    windProfileWheelLoad(windDefaultWheelLoad* loadList, windProfileEdit* profileEditor);
    ~windProfileWheelLoad() override;

    // Kind 1 gobo, 2 colour, 3 effect. Modal; true after an accepted Done,
    // false after Cancel or the close box. No load: false at once, nothing shown.
    bool ShowEditLoad(CWheelLoad* load, int64_t wheelType);
    // Show wheel 1 of a kind; true first writes the shown wheel into the load.
    void Action_EffectWheels(bool saveCurrentWheel);
    void Action_GoboWheels(bool saveCurrentWheel);
    void Action_ColourWheels(bool saveCurrentWheel);

    // Wheel `wheel` of the kind in mWheelType, between the load and the list.
    void PopulateListbox(int64_t wheel);
    void SaveWheelListBox(int64_t wheel);
    // Action texts, letter case aside; others do nothing.
    void UserActionDispatch(const QString& action);
    void Action_UserCommitted();

    int64_t currentWheelNumber = 1;
    int64_t mWheelType = 0;
    CWheelLoad* mEditLoad = nullptr;
    bool mOKClicked = false;
    QString mOriginalLoadName;

    ListBoxAltRows* listPositions;
    QPushButton* pushDone;
    QLineEdit* editLoadName;
    QLabel* StaticText1;
    QToolButton* bevlWheel1;
    QToolButton* bevlWheel2;
    QToolButton* bevlWheel3;
    QPushButton* pushCancel;
    QToolButton* bevlGobo;
    QToolButton* bevlColour;
    QToolButton* bevlEffect;

private:
    void selectKind(int64_t kind, bool saveCurrentWheel);
    void bevlWheel_Action(int64_t wheel);
    bool listPositions_CellClick(int64_t row, int64_t column);
    bool listPositions_CellKeyDown(int64_t row, int64_t column, const QString& key);
    // The count field of that wheel, or null outside the kinds and wheels.
    QLineEdit* countField(int64_t kind, int64_t wheel) const;

    QPointer<windDefaultWheelLoad> mLoadList;
    QPointer<windProfileEdit> mProfileEditor;
};
