#pragma once

#include <QWidget>

class cntGoboLibrary;

// The wheel load view: the show wheel loads and gobos (page 1).
class cntWheelLoad : public QWidget {
public:
    explicit cntWheelLoad(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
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

private:
    int mSplitters[3] = {310, 445, 890};
    cntGoboLibrary* mViewGoboLibrary = nullptr;
};
