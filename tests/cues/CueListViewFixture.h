#pragma once

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "db/TestShowDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

// The main window as the cue list view sees it, with every answer set by the test.
class FakeCueListHost : public ICueListHost {
public:
    int64_t ConsoleDataFormat() const override { return format; }
    bool MSCTriggerEnabled() const override { return msc; }
    QStringList CueListSequences() const override { return sequences; }
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return tracked; }
    ListSheet* CueViewGrid() const override { return cueView; }
    void SetCueViewSelectedCueList(const QString& sequenceID) override { cueViewList = sequenceID; }
    void SetCuePhotoZoomAnnotations(bool show) override { zoomAnnotations.push_back(show); }
    bool IsCameraConnected() const override { return camera; }
    // A number the test has not registered answers null, so a missing reference image can be
    // tested without any setup.
    std::shared_ptr<CReferenceImage> ReferenceImage(int64_t number) const override
    {
        const auto found = references.find(number);
        return found == references.end() ? nullptr : found->second;
    }
    QStringList BuildSetList() override
    {
        ++setListBuilds;
        return sets;
    }
    void SendCueTriggerEvent(const QString& cueNumber, double cueDuration) override
    {
        // Kept as one text, so cue 7 with a duration of 2.5 seconds is recorded as "7 2.5".
        cueTriggers.append(cueNumber + QLatin1Char(' ') + QString::number(cueDuration));
    }
    // Opens nothing: it notes the class asked for and returns the prepared answer at once, so the
    // view goes on as if the user had already closed the dialog. The arguments are dropped. An
    // answer the test did not set is an invalid QVariant.
    QVariant OpenDialog(const QString& dialogClass, const QVariantList&) override
    {
        dialogsOpened.append(dialogClass);
        return dialogAnswer;
    }

    int64_t format = 3;
    bool msc = false;
    QStringList sequences;
    std::shared_ptr<SQLiteDatabase> tracked;
    ListSheet* cueView = nullptr;
    QString cueViewList;
    std::vector<bool> zoomAnnotations;
    bool camera = false;
    std::map<int64_t, std::shared_ptr<CReferenceImage>> references;
    QVariant dialogAnswer;
    QStringList dialogsOpened;
    QStringList sets;
    int setListBuilds = 0;
    QStringList cueTriggers; // "cue seconds" of each completed timed cue
};

// A show with a cue list view on it; rows go into table CueList in the order added.
class CueListViewTest : public ::testing::Test {
protected:
    CueListViewTest() { attach(view); }

    // Separate from the constructor so that a test can join a further view to the same host.
    void attach(cntCueList& v)
    {
        v.SetHost(&host);
        v.SetNumColumns(false);
    }
    // The part "NULL" is written as SQL NULL, while an empty part becomes an empty string; the two
    // are different values in the table. Extra columns and values are comma-separated SQL, added
    // without quoting, so text values must bring their own quotes. Each row gets a random UUID,
    // which a test has to look up if it needs it.
    void addCue(const QString& list, const QString& cue, const QString& part, const QString& extraColumns = {},
                const QString& extraValues = {})
    {
        const QString partValue = part == QLatin1String("NULL") ? part : QLatin1Char('\'') + part + QLatin1Char('\'');
        doc.exec(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, UUID%1) VALUES ('%2', '%3', %4, "
                                "lower(hex(randomblob(16)))%5)")
                     .arg(extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns, list, cue, partValue,
                          extraValues.isEmpty() ? QString() : QStringLiteral(", ") + extraValues));
    }
    // Rows "cue,part" of one list, in order.
    void addCues(const QString& list, const QStringList& tags)
    {
        // "5,1" adds cue 5 part 1; "5," adds cue 5 with an empty part, not a NULL one.
        for (const QString& tag : tags)
            addCue(list, tag.section(QLatin1Char(','), 0, 0), tag.section(QLatin1Char(','), 1, 1));
    }
    ListSheet& grid() { return *view.listCueList(); }
    QStringList tags()
    {
        QStringList t;
        for (int64_t r = 0; r < grid().Rows(); ++r)
            t.append(grid().RowTag(r).toString());
        return t;
    }
    std::vector<int64_t> selectedRows()
    {
        std::vector<int64_t> rows;
        const auto selection = grid().GetListSelection();
        for (const auto& row : selection->SelectedRows)
            rows.push_back(row->RowIndex);
        return rows;
    }
    QString selectedTag()
    {
        const auto rows = selectedRows();
        // With no row or several selected the count is returned, such as "<2 rows>", so a failed
        // comparison says what was selected instead.
        return rows.size() == 1 ? grid().RowTag(rows.front()).toString() : QStringLiteral("<%1 rows>").arg(rows.size());
    }

    // The order matters: members are destroyed from last to first, so the view goes while the host
    // it points to and the document still exist.
    TestShowDocument doc;
    FakeCueListHost host;
    cntCueList view;
};
