#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class CWheelLoad;
class FGSourceList;
class FGSourceListItem;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class WheelCanvas;
class WheelPositionList;
class WindowSplitter;
class cntGoboLibrary;

// The wheel load view, the main window's page of the show's wheel loads. Left, the list
// of loads with a heading per wheel kind a load fills, and below it one position list per
// wheel; middle, the drawn wheel of the chosen load, kind and wheel; right, the gobo
// library, from which gobos are dragged onto wheel positions. Every change of a load is
// one undoable command; the commands send the view its refresh strings.
//
// Main thread only. The view reads the open show through ShowDBTools and the two library
// files through their tools; with no show open it lists nothing and changes nothing.
// Database failures of the commands reach the user through the undo history.
class cntWheelLoad : public QWidget {
public:
    explicit cntWheelLoad(QWidget* parent = nullptr);
    ~cntWheelLoad() override;

    // Prepares the view for a show just created or opened: the load list, the splitter
    // places from the preferences and the gobo library pane.
    virtual void InitView();
    // The view's own string commands, compared whole and without regard to letter case;
    // any other string is ignored.
    virtual void UserActionDispatch(const QString& action);
    // Refills the list of the show's loads; the main window's page stays as the user
    // left it.
    virtual void DisplayLoads();
    // Rebuilds the load list from the show; no load is current afterwards.
    virtual void PopulateLoadList();
    // Fills the position list of wheel 1 to 3 of the current load and kind, marking the
    // items that differ from the profile's default load, and redraws the wheel. Without a
    // current load it empties the three lists.
    virtual void PopulateWheelList(int wheel);
    // Writes the current wheel's rows into the current load and stores it as one "Edit
    // Load", also when nothing differs from the stored load.
    virtual void SaveWheelList();
    // Draws the current wheel of the current load, or hides the drawing without one.
    virtual void ShowWheel();
    // Writes the shown position numbers into the current wheel's list in row order.
    virtual void RenumberPositions();

    // Splitter places, kept in the preferences between runs.
    int spltVertical1Position() const;
    int spltHorizontal1Position() const;
    int spltHorizontal2Position() const;
    void SetSplitterPositions(int vertical1, int horizontal1, int horizontal2);

    // True when a wheel load of the open show, of any fixture type, has exactly this name
    // (letter case counts). No show, or a failed query, answers False.
    virtual bool IsDuplicateName(const QString& name) const;
    // Stores a copy of the load under the new name as one undoable step: a new record with
    // every other field of the source, its fixture type included. False when the show
    // refused the copy: it is told, and no step is kept, so the naming dialog stays open
    // for OK to store it once the show is free.
    virtual bool DuplicateLoad(const CWheelLoad& load, const QString& newName);
    // The same for another fixture type: the copy's wheels take their position counts from
    // that type's library profile, and a wheel the profile lacks is emptied. Without such a
    // profile it says so and copies nothing (true: the dialog closes).
    virtual bool DuplicateLoadChangeFixtureType(const CWheelLoad& load, const QString& newName, const QString& fixtureType);

    // The library title of the item of that manufacturer and reference, fitted to the
    // current wheel's size; empty when there is none, nothing when the library failed.
    std::optional<QString> GetGoboNameFromReference(const QString& manufacturer, const QString& reference) const;
    // The reference of the library gobo of that manufacturer and title for the current
    // wheel's size; empty when there is none.
    QString GetGoboReferenceFromName(const QString& manufacturer, const QString& title) const;
    // The size text of wheel 1 to 3 of kind 1 to 3 of the library profile of that name.
    QString GetSize(const QString& profileName, int wheelType, int wheelNumber) const;
    // Puts the library gobo of that UUID into position 1 or more of the current wheel and
    // saves; a UUID the library does not know, or a gobo without a fitting reference,
    // changes nothing.
    void SetGoboFromLibraryUUID(const QString& uuid, int position);

    void RenameLoad();
    void CopyLoad();
    void DeleteLoad();

    // Writes the drawn wheel as a picture file for a drag out of the program: in the
    // program's private temporary folder, named after the load, kind and wheel. The path,
    // or empty text without a current load or when it could not be written.
    QString WriteWheelPictureFile();

    // The view's state as the handlers left it.
    const std::shared_ptr<CWheelLoad>& currentLoad() const { return mCurrentLoad; }
    int currentType() const { return mCurrentType; }
    int currentWheel() const { return mCurrentWheel; }
    QString wheelSize(int wheel) const;
    const std::vector<std::shared_ptr<CWheelLoad>>& loadArray() const { return mLoadArray; }

    // The controls.
    FGSourceList* sourceListLoads() const { return mSourceListLoads; }
    QTabWidget* tabpLoad() const { return mTabpLoad; }
    WheelPositionList* listWheel1() const { return mListWheel[0]; }
    WheelPositionList* listWheel2() const { return mListWheel[1]; }
    WheelPositionList* listWheel3() const { return mListWheel[2]; }
    // The list of wheel 1 to 3; none for another number.
    WheelPositionList* listWheel(int wheel) const;
    QGroupBox* gboxWheel() const { return mGboxWheel; }
    WheelCanvas* whcvWheel() const { return mWhcvWheel; }
    QProgressBar* progWheel() const { return mProgWheel; }
    QLabel* textViewNote() const { return mTextViewNote; }
    QCheckBox* ckbxShowPositionNumbers() const { return mCkbxShowPositionNumbers; }
    WindowSplitter* spltHorizontal1() const { return mSpltHorizontal1; }
    WindowSplitter* spltVertical1() const { return mSpltVertical1; }
    virtual cntGoboLibrary* viewGoboLibrary() const { return mViewGoboLibrary; }
    WindowSplitter* spltHorizontal2() const { return mSpltHorizontal2; }
    QTimer* timrReorderRow() const { return mTimrReorderRow; }

    // The handlers, run from the controls' events.
    void sourceListLoads_SelectedItem(const std::shared_ptr<FGSourceListItem>& item);
    void tabpLoad_Change();
    // Tab and Return move the open cell; Return in "Number" or "Title" completes the
    // other from the gobo library and saves. True: the key was consumed.
    bool listWheel1_CellKeyDown(WheelPositionList* list, int64_t row, int64_t column, const QString& key);
    bool listWheel1_CellClick(WheelPositionList* list, int64_t row, int64_t column);
    bool listWheel1_DragReorderRows();
    void timrReorderRow_Action();
    void ckbxShowPositionNumbers_Action();
    void whcvWheel_DropObject(const QString& uuid, int position);
    // Saves the current list, then lets go of the listed loads.
    void Event_Close();
    // Stores a waiting reorder and the position list's edits; the view stays usable.
    void SavePendingEdits();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Places the wheel column's controls in the group box and each position list in its
    // tab page, at their laid-out distances from the edges they are anchored to.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void spltHorizontal1_Open();
    void spltVertical1_Open();
    void spltHorizontal2_Open();
    void whcvWheel_MouseDown();
    // The load of the selected list item's tag, read afresh from the show; none without
    // a selection, a tag or a show.
    std::shared_ptr<CWheelLoad> selectedLoad() const;
    // Runs a reorder still waiting for its timer now, so it is saved before the view
    // shows anything else.
    void flushPendingReorder();
    // SaveWheelList's work; without `always` a list equal to the stored load records nothing.
    void storeWheelList(bool always);
    int positionCount() const;
    void showNoWheel();

    FGSourceList* mSourceListLoads = nullptr;
    QTabWidget* mTabpLoad = nullptr;
    WheelPositionList* mListWheel[3] = {nullptr, nullptr, nullptr};
    QGroupBox* mGboxWheel = nullptr;
    WheelCanvas* mWhcvWheel = nullptr;
    QProgressBar* mProgWheel = nullptr;
    QLabel* mTextViewNote = nullptr;
    QCheckBox* mCkbxShowPositionNumbers = nullptr;
    WindowSplitter* mSpltHorizontal1 = nullptr;
    WindowSplitter* mSpltVertical1 = nullptr;
    cntGoboLibrary* mViewGoboLibrary = nullptr;
    WindowSplitter* mSpltHorizontal2 = nullptr;
    QTimer* mTimrReorderRow = nullptr;

    std::shared_ptr<CWheelLoad> mCurrentLoad;
    std::vector<std::shared_ptr<CWheelLoad>> mLoadArray;
    int mCurrentType = 0;
    int mCurrentWheel = 0;
    QString mWheelSize[3];
    bool mDesignSized = false;
    QSize mLastSize;
    void placeWheelColumn();
    void placePositionList(QWidget* page);
    void fitGoboLibrary();
    void keepColumnRooms(int& horizontal1, int& horizontal2) const;
    void placeColumnBars(int horizontal1, int horizontal2);
    int mOwed[2] = {0, 0}; // tab panel height, gobo library height
    // How far a view too narrow for the gobo library has pushed spltHorizontal1 and
    // spltHorizontal2 to the left of where the user put them.
    int mYielded[2] = {0, 0};
    bool mFittingLibrary = false;
};
