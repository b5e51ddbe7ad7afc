#pragma once

#include <QWidget>
#include <memory>

class CWheelLoad;
class cntGoboLibrary;

// The wheel load view: the show wheel loads and gobos (page 1).
class cntWheelLoad : public QWidget {
public:
    explicit cntWheelLoad(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened: the gobo library pane fills
    // itself from the gobo library.
    virtual void InitView();
    // The view's own string commands.
    virtual void UserActionDispatch(const QString& action);
    // Refills the list of the show's loads; the main window's page stays as
    // the user left it.
    virtual void DisplayLoads() { PopulateLoadList(); }
    virtual void PopulateLoadList() {}
    // Divider positions, kept in the preferences between runs.
    int spltVertical1Position() const { return mSplitters[0]; }
    int spltHorizontal1Position() const { return mSplitters[1]; }
    int spltHorizontal2Position() const { return mSplitters[2]; }
    void SetSplitterPositions(int vertical1, int horizontal1, int horizontal2);
    // The gobo library pane embedded in the view.
    virtual cntGoboLibrary* viewGoboLibrary() const { return mViewGoboLibrary; }
    // True when a wheel load of the open show, of any fixture type, has exactly this name
    // (letter case counts). No show, or a failed query, answers False.
    virtual bool IsDuplicateName(const QString& name) const;
    // Stores a copy of the load under the new name as one undoable step: a new record with
    // every other field of the source, its fixture type included.
    virtual void DuplicateLoad(const CWheelLoad& load, const QString& newName);
    // The same for another fixture type: the copy's wheels take their position counts from
    // that type's library profile, and a wheel the profile lacks is emptied. Without such a
    // profile it says so and copies nothing.
    virtual void DuplicateLoadChangeFixtureType(const CWheelLoad& load, const QString& newName, const QString& fixtureType);

private:
    int mSplitters[3] = {310, 445, 890};
    cntGoboLibrary* mViewGoboLibrary = nullptr;
};
