#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class ListBoxAltRows;
class QLabel;
class ViewAnchors;

// The cue linked commands view (page 9): every distinct Exec and Macro
// reference of the cues' Link texts, and for the chosen one every cue whose
// Link text holds it. It only reads the current document's show; with no
// show open the lists stay as they are. Main thread only.
class cntCueLinkCommands : public QWidget {
public:
    struct CueRow {
        QString SequenceID;
        QString CueNumber;
        QString Link;
    };

    explicit cntCueLinkCommands(QWidget* parent = nullptr);
    // Refills the item list and sorts it by Item; the reference list stays.
    virtual void InitView();
    void UpdateLinkedItemList();
    void PopulateLinkedItemList(const QStringList& linkTexts);
    void PopulateReferencesList(const std::vector<CueRow>& cues);
    void listLinkedItem_Change();
    bool listLinkedItem_CompareRows(ListBoxAltRows* list, int64_t row1, int64_t row2, int64_t column, int64_t& result);
    bool listReferences_CompareRows(ListBoxAltRows* list, int64_t row1, int64_t row2, int64_t column, int64_t& result);

    ListBoxAltRows* listLinkedItem() const { return mListLinkedItem; }
    ListBoxAltRows* listReferences() const { return mListReferences; }

private:
    ListBoxAltRows* mListLinkedItem;
    ListBoxAltRows* mListReferences;
    QLabel* mStaticText1;
    QLabel* mStaticText2;
    ViewAnchors* mAnchors;
};
