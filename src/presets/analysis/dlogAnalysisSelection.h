#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class FwListBox;
class QLabel;
class QPushButton;

// The selection window shared by the two show analyses: two check-box lists
// side by side (left: the channels or preset types, right: the sequences),
// "Check All" and "Uncheck All" under each, Cancel and Search. Application
// modal, shown with show(); Return is Search, Escape and the close box are
// Cancel. Search hands the checked texts, in list order, to the starter the
// window was given and closes; it starts nothing itself. Main thread.
class dlogAnalysisSelection : public QDialog {
public:
    // Starts the analysis with the checked preset types (empty for the
    // redundant moves) and sequences; false when none could be started.
    using Starter = std::function<bool(const QStringList& presetTypes, const QStringList& sequences)>;

    FwListBox* listPresetTypes() const { return mListPresetTypes; }
    FwListBox* listSequences() const { return mListSequences; }
    QLabel* StaticText1() const { return mStaticText1; }
    QLabel* StaticText2() const { return mStaticText2; }
    QPushButton* pushSearch() const { return mPushSearch; }
    QPushButton* pushCancel() const { return mPushCancel; }
    QPushButton* bevlPresetCheck() const { return mBevlPresetCheck; }
    QPushButton* bevlPresetUncheck() const { return mBevlPresetUncheck; }
    QPushButton* bevlSeqCheck() const { return mBevlSeqCheck; }
    QPushButton* bevlSeqUncheck() const { return mBevlSeqUncheck; }

    void SetStarter(Starter starter) { mStarter = std::move(starter); }
    void bevlPresetCheck_Action() { setAllChecks(mListPresetTypes, true); }
    void bevlPresetUncheck_Action() { setAllChecks(mListPresetTypes, false); }
    void bevlSeqCheck_Action() { setAllChecks(mListSequences, true); }
    void bevlSeqUncheck_Action() { setAllChecks(mListSequences, false); }
    void pushCancel_Action() { close(); }
    void pushSearch_Action();
    // The column-1 texts of the checked rows, top to bottom.
    static QStringList CheckedTexts(const FwListBox* list);

protected:
    // presetTypes: whether the left list holds preset types (and is enabled).
    dlogAnalysisSelection(const QString& title, const QString& leftHeading, bool presetTypes, QWidget* parent);
    // Fills both lists from the current document's show.
    void Event_Open();
    static void AddCheckRow(FwListBox* list, const QString& text);

private:
    static void setAllChecks(FwListBox* list, bool checked);

    bool mPresetTypes;
    FwListBox* mListPresetTypes;
    QLabel* mStaticText1;
    FwListBox* mListSequences;
    QLabel* mStaticText2;
    QPushButton* mPushSearch;
    QPushButton* mPushCancel;
    QPushButton* mBevlPresetCheck;
    QPushButton* mBevlPresetUncheck;
    QPushButton* mBevlSeqCheck;
    QPushButton* mBevlSeqUncheck;
    Starter mStarter;
};

// "Find Redundant Moves": the show's channels for display, the sequences to search.
class dlogRedundantMoves : public dlogAnalysisSelection {
public:
    // The open instance, else a new one with its lists filled.
    static dlogRedundantMoves* ImplicitInstance();

private:
    explicit dlogRedundantMoves(QWidget* parent = nullptr);
};

// "Find Unused Presets": the preset types to examine and the sequences to search.
class dlogPresetUse : public dlogAnalysisSelection {
public:
    static dlogPresetUse* ImplicitInstance();

private:
    explicit dlogPresetUse(QWidget* parent = nullptr);
};
