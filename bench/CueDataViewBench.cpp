// One cue step of the cue data view over a tracked database of 500,000
// records (1,000 cues x 500 channels, 20 parameters each): the query, the
// flag counts, the columns and the status, plus drawing the first screen of
// rows. Goal: under 150 ms a step.
//
//   build-test/bench/bench_CueDataViewBench

#include "commands/IDocumentWindow.h"
#include "common/listsheet/IListRowSource.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSheet.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"

#include "BenchWindowMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace {

// Times how long the cue data view takes to move from one cue to the next. fill() builds the
// databases once, BenchDocument offers them as the current document, and CueStep() then enters a
// cue number and requests the rows of one screen. Document and view stay in two globals between
// calls, so building them is not timed. The document must be filled and current before the view is
// created, and main() takes both down in reverse order.
constexpr int kCues = 1000;
constexpr int kChannels = 500;
constexpr int kSlots = 20;

class BenchDocument : public IDocumentWindow, public IConsoleDataViewDocument {
public:
    CDocumentPreferencesPtr mDocumentPreferences() const override { return nullptr; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr&) override {}
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    void StatusBar_SetGeneralStatus(const QString&) override {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    int64_t GetConsoleDataFormat() const override { return 3; }
    QString GetConsoleControlType() const override { return QStringLiteral("tracking"); }
    QString GetConsoleChannelProfileString(int64_t) const override { return QStringLiteral("Spot"); }
    QString GetConsoleFixtureProfileString(int64_t) const override { return QStringLiteral("Spot"); }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t, int64_t) const override { return QStringLiteral("*"); }
    // The one sequence offered is the SequenceID that fill() writes on each row.
    QStringList ConsoleDataSequences() const override { return {QStringLiteral("1")}; }
    QStringList ConsoleDataPresetTypes() const override { return {}; }
    bool RoundIntensityValues() const override { return true; }
    bool HasEOSLabelCache() const override { return false; }
    QString GetEOSLabel(const QString& key) const override { return key; }
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return tracked->Connection(); }

    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked;
};

void fill(BenchDocument& doc)
{
    doc.show = SQLiteDatabase::create();
    doc.show->CreateDatabase();
    doc.show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueList"))));
    doc.tracked = CTrackedCueData::Create();
    auto db = doc.tracked->Connection();
    // One transaction spans all 500,000 inserts; without it SQLite would commit each row on its
    // own.
    db->BeginTransaction();
    QString columns = QStringLiteral("Channel,Fixture,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    // arg() replaces each %1 in the literal, so one call names all five columns of a slot: slot 3
    // gives ParameterName3 to ParameterFlags3.
    for (int s = 1; s <= kSlots; ++s)
        columns
            += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterValue%1,ParameterTracked%1,ParameterFlags%1").arg(s);
    QString marks = QStringLiteral("?");
    // Starts at 1 because marks already holds one question mark. Nine fixed columns and 5 x 20
    // slot columns need 109 marks, so a new fixed column must change the 9 here too.
    for (int i = 1; i < 9 + 5 * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks
                              + QStringLiteral(")"));
    for (int c = 1; c <= kCues; ++c)
        for (int ch = 1; ch <= kChannels; ++ch)
            insert->Execute([&](SQLiteBinder& b) {
                // k counts parameters from 0 and each call takes the next one, so the calls must
                // stay in the order of the column list.
                int k = 0;
                b.Integer(k++, ch);
                b.Integer(k++, 0);
                b.Text(k++, QString::number(c));
                b.Double(k++, c);
                b.Text(k++, QString());
                b.Text(k++, QStringLiteral("1"));
                b.Integer(k++, kSlots);
                b.Integer(k++, 1);
                b.Double(k++, (c % 4) * 25.0);
                for (int s = 1; s <= kSlots; ++s) {
                    b.Text(k++, QStringLiteral("Attr %1").arg(s));
                    b.Text(k++, QStringLiteral("Preset 4.%1").arg((c + s) % 9));
                    b.Text(k++, QString::number(c % 100));
                    b.Integer(k++, (c + s) % 7 == 0 ? 0 : 1);
                    // Sets about one flag in 13: cue 1, slot 1 is flagged on channel 11, as 1 + 1
                    // + 11 = 13.
                    b.Integer(k++, (c + s + ch) % 13 == 0 ? 1 : 0);
                }
            });
    db->Commit();
}

BenchDocument* gDoc = nullptr;
cntCueData* gView = nullptr;

void CueStep(benchmark::State& state)
{
    if (!gDoc) {
        gDoc = new BenchDocument;
        fill(*gDoc);
        IDocumentWindow::SetCurrent(gDoc);
        gView = new cntCueData;
        gView->resize(1329, 611);
        gView->InitView();
        gView->popmSequence()->setCurrentIndex(0);
    }
    ListSheet& grid = *gView->listChanView();
    int64_t cue = 1;
    for (auto _ : state) {
        // Steps before use, so ten iterations show cues 2 to 11; after cue 1000 it wraps to 1.
        cue = cue % kCues + 1;
        gView->editCue()->setText(QString::number(cue));
        // Character 13 is the carriage return of the Enter key, passed straight to the handler.
        gView->editCue_KeyDown(gView->editCue(), QString(QChar(13)));
        // The rows of one screen, as a paint asks for them.
        auto source = grid.DataSource();
        if (source)
            source->MoveFirst();
        // Stops after 30 rows or at the end of a shorter result, and does nothing without a
        // source. The index and the source advance together, so each row is requested with its own
        // record.
        for (int64_t i = 0; i < 30 && source && !source->EndOfRows(); ++i, source->MoveNext())
            gView->listChanView_RequestRowData(&grid, grid.Row(i), source.get());
    }
    state.counters["rows"] = double(grid.Rows());
}

} // namespace

BENCHMARK(CueStep)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        // The view goes first, while its document still exists. Both pointers are null if CueStep
        // never ran, and delete then does nothing.
        delete gView;
        IDocumentWindow::SetCurrent(nullptr);
        delete gDoc;
    });
}
