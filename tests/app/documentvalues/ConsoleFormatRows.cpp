// The console data format and control type of the show: each console import
// front-end runs into a new show in a live window, and every reader of the
// two values then acts as it does once the show was saved and reopened.

#include "app/documentvalues/DocumentValueRows.h"

#include "cues/cuelist/cntCueList.h"
#include "cues/dataviews/cntCueData.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "devices/osc/CVirtualConsole.h"
#include "imports/eos/dlogEOSImportOptions.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "imports/orv/ORVImportFixture.h"
#include "imports/orv/dlogImportORVDocument.h"
#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/files/FolderItem.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FGSourceList.h"
#include "presets/data/cntPresetData.h"
#include "reports/cntReportPreview.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "common/listsheet/ListSheet.h"
#include "platform/widgets/RibbonCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// Runs `step` on the first visible top-level dialog of type T once one is up
// (the import's own modal dialogs), polling while the caller's dialog runs.
template <class T>
void whenShown(std::function<void(T&)> step)
{
    // The lambda captures by value and can't change its copies, so the count lives behind a shared
    // pointer and carries over from one poll to the next.
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    // A strong pointer captured in the lambda would make the function own itself and never be
    // freed. The pending timer holds the strong reference instead, so the function goes away once
    // no poll is scheduled.
    const std::weak_ptr<std::function<void()>> self = poll;
    *poll = [=] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                // The return after the step ends the polling, so a step runs at most once even if
                // a second dialog of the same type opens later.
                step(*d);
                return;
            }
        // Gives up quietly after 1000 scans, which at 5 ms apart is about five seconds. A dialog
        // that appears later than that gets no step.
        if (++*tries < 1000)
            if (auto again = self.lock())
                QTimer::singleShot(5, [again] { (*again)(); });
    };
    // The first poll runs from the event loop, not at once. Callers therefore register the step
    // before the menu call that opens the modal dialog, and the dialog's own loop then drives the
    // polls.
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

// Creates the parent folders, replaces a file that is already there and hands the path back, so a
// call can stand inside answerFile. A failed open is recorded but doesn't end the test. The file
// is flushed and closed when f goes out of scope, before an import reads it.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return path;
}

// The folder need not exist yet, since writeFile creates it.
QString inFolder(DocumentValues& t, const QString& name) { return t.home.path() + QStringLiteral("/in/") + name; }

// Gives one text per row, its columns joined by bars. A missing database or a failed query becomes
// a single marked line instead of a crash, so it shows up in the compared text.
QStringList selectRows(SQLiteDatabase* db, const QString& sql)
{
    QStringList out;
    if (!db)
        return {QStringLiteral("<no database>")};
    auto rs = db->SQLSelect(sql);
    if (!rs)
        return {QStringLiteral("<failed: ") + db->ErrorMessage() + QStringLiteral(">")};
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList cols;
        // Field indexes start at 1 here, so the loop includes ColumnCount itself.
        for (int i = 1; i <= rs->ColumnCount(); ++i)
            cols << rs->IdxField(i)->StringValue();
        // The many empty slots at the end say nothing.
        QString row = cols.join(QLatin1Char('|'));
        // Only bars at the end are cut. Empty columns further in keep their place: 1||5|| becomes
        // 1||5.
        while (row.endsWith(QLatin1Char('|')))
            row.chop(1);
        out << row;
    }
    return out;
}

// A report layout of the timecode type: its tables are what is read.
const QByteArray kTimecodeTemplate = R"({"orv_data":{"report_type":"timecode","orv_version":1,"orv_settings":""},)"
                                     R"("Bands":[],"PageLayout":{"PageWidth":612,"PageHeight":792},)"
                                     R"("Styles":[{"Name":"DefaultStyle"}]})";

bool trackingDone(windMain& w)
{
    // The event loop keeps running during the wait, which lasts ten seconds at most; false means
    // the pass was still running then. The readers need this to have succeeded, because they
    // select from the tracked cue data.
    return QTest::qWaitFor([&w] { return !w.IsTrackedCueDataThreadRunning(); }, 10000);
}

// What each reader of the format and control type gives in this window.
QStringList readers(DocumentValues& t, windMain& w, const DebugLog::Capture& log)
{
    // Every reader adds plain text to one list, so the live and the reopened window can be
    // compared as a whole. The format line has to stay first, because importThenReopen checks
    // live.first() against the expected values.
    QStringList out;
    out << QStringLiteral("format %1, control type %2").arg(w.GetConsoleDataFormat()).arg(w.GetConsoleControlType());
    // The tracking pass: its mode line, then what it stored.
    const QStringList passLines = log.lines().filter(QStringLiteral("CTrackedCueDataThread - "));
    // If several passes were logged since the capture began, the last one counts. The caller must
    // open the capture before the import or the reopening, or the line is missed and this reads
    // "none".
    out << QStringLiteral("pass: ") + (passLines.isEmpty() ? QStringLiteral("none") : passLines.last());
    // The fixed sort order keeps the text independent of the order in which the pass stored its
    // rows.
    out << selectRows(w.mTrackedCueData().get(),
                      QStringLiteral("SELECT * FROM ChannelData ORDER BY SequenceID, Channel, Fixture, CueNumberAsNumeric"));
    // The console command lines select channels through a virtual console of the show's console.
    const auto console = w.mVirtualConsole();
    // A window without a virtual console is a result of its own, not an error, so it is written
    // down as "none".
    out << QStringLiteral("virtual console: ") + (console ? QString::number(console->ConsoleType()) : QStringLiteral("none"));
    // Update From Patch reads the patch by the show's console.
    out << QStringLiteral("update from patch as format %1").arg(RigWindowLinks::RigUpdateContextFor(w).consoleFormat);
    // The console data tab's Effect Data button.
    w.SetConsoleDataToolbar(11);
    // The button is looked up after the toolbar is set. A missing button gives 0, the same as a
    // disabled one.
    const auto effects = w.ribbMain()->GetButton(QStringLiteral("EffectData"));
    out << QStringLiteral("effect data enabled: %1").arg(effects && effects->Enabled);
    // Cue Data on the first sequence's cue 1: its columns and its counts.
    if (cntCueData* view = w.viewCueData()) {
        view->InitView();
        // With no sequence to choose, the cue data line is left out altogether. It must then be
        // absent after the reopening too, or the two texts differ.
        if (view->popmSequence()->count() > 0) {
            view->popmSequence()->setCurrentIndex(0);
            view->editCue()->setText(QStringLiteral("1"));
            // The cue number is confirmed with Return, as a user would do it. The headings and the
            // status text are read after that key press.
            QTest::keyClick(view->editCue(), Qt::Key_Return);
            QStringList headings;
            for (int64_t c = 0; c < view->listChanView()->Cols(); ++c)
                headings << view->listChanView()->Heading(c);
            out << QStringLiteral("cue data: ") + headings.join(QStringLiteral(" | ")) + QStringLiteral(" / ")
                       + view->GetGeneralStatusText();
        }
    }
    // Going to the first list's first cue runs the cue timer for the time
    // the show's console gives the cue.
    if (cntCueList* list = w.viewCueList()) {
        // The lowest rowid picks the cue, so this is the first row of the table and not
        // necessarily the lowest cue number.
        const QStringList first
            = selectRows(w.ShowDB().get(), QStringLiteral("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid LIMIT 1"));
        // The bar shows that both columns are filled. selectRows cuts bars at the end, so a row
        // without a cue number has none, and neither has the "no database" line. A row such as
        // "(1) Main|1" splits into the sequence "(1) Main" and the cue "1".
        if (!first.isEmpty() && first.first().contains(QLatin1Char('|'))) {
            const QStringList cue = first.first().split(QLatin1Char('|'));
            // The list is switched to the cue's sequence before the cue is selected in it.
            list->UpdateCueList(cue.value(0));
            list->Action_SelectCue(cue.value(1), true);
            out << QStringLiteral("running time of cue %1: ").arg(cue.value(1))
                       + (list->mCueTimer_CueNumber.isEmpty() ? QStringLiteral("no timer")
                                                              : QStringLiteral("%1 ticks").arg(list->progCueTime()->maximum()));
            // The timer is stopped once its maximum has been noted, so it doesn't run on while the
            // next readers work.
            list->CueTimer_Stop(QString());
        }
    }
    // The timecode report's tables, prepared on the report page.
    {
        // The layout is written anew on each call, as the readers run twice in a test: once live
        // and once after the reopening.
        const QString layout = writeFile(inFolder(t, QStringLiteral("Timecode.orv_report")), kTimecodeTemplate);
        // No options dialog: every event is reported.
        const auto asker = ORV_ReportDB::SetTimecodeOptionsAsker({});
        cntReportPreview* page = w.viewReportPreview();
        // The old report is dropped first. The wait below tests for a current report, and one left
        // from earlier could end it too soon.
        page->CurrentORVReport.reset();
        const bool started = page->OpenReport(FolderItem(layout));
        // If the report didn't start, the short-circuit skips the ten second wait.
        const bool prepared
            = started && QTest::qWaitFor([page] { return !page->IsPreparing() && page->CurrentORVReport; }, 10000);
        // Put back before the result is checked, so the asker is restored whether or not the
        // report was prepared.
        ORV_ReportDB::SetTimecodeOptionsAsker(asker);
        EXPECT_TRUE(prepared) << "the timecode report was not prepared";
        // Without a prepared report the pointer stays null, and the three selects each give the
        // "no database" line instead of failing on a null report.
        const auto report = prepared ? page->CurrentORVReport->GetDatabase() : nullptr;
        out << QStringLiteral("timecode report:") << selectRows(report.get(), QStringLiteral("SELECT ListName FROM TimecodeList"))
            << selectRows(report.get(), QStringLiteral("SELECT TrackIndex, TrackExecutor, TrackActive, TrackMuted, fk_TCList_ID "
                                                       "FROM Track ORDER BY track_rowID"))
            << selectRows(report.get(), QStringLiteral("SELECT EventType, EventSubTrackIndex, EventIndex, EventTimecode, "
                                                       "EventCommand, EventStep, EventAction, EventActionLabel, fk_TCTrack_ID "
                                                       "FROM Event ORDER BY event_rowID"));
    }
    // Preset Data: its source list and which preset uses it offers.
    if (cntPresetData* presets = w.viewPresetData()) {
        presets->InitView();
        out << QStringLiteral("preset uses: cues %1, presets %2, effects %3")
                   .arg(presets->radoPresetUseCues()->isEnabled())
                   .arg(presets->radoPresetUsePresets()->isEnabled())
                   .arg(presets->radoPresetUseEffects()->isEnabled());
        // The lambda calls itself for the children, so it needs a named std::function type it can
        // capture by reference. Each level adds two blanks to the indent, which makes the nesting
        // part of the compared text.
        const std::function<void(const FGSourceListItem&, const QString&)> walk
            = [&](const FGSourceListItem& item, const QString& indent) {
                  // A line holds the name, the tag in square brackets and the icon, then the badge
                  // count in round ones. The count is left out when the badge is hidden, so a
                  // change in ShowBadge alone is noticed as well.
                  out << indent + item.Name + QStringLiteral(" [") + item.Tag.toString() + QStringLiteral("] ") + item.Icon
                             + (item.ShowBadge ? QStringLiteral(" (%1)").arg(item.BadgeCount) : QString());
                  for (size_t i = 0; i < item.ChildCount(); ++i)
                      if (const auto child = item.Child(i))
                          walk(*child, indent + QStringLiteral("  "));
              };
        // The prefix is passed on as the start of the indent, so children carry it too: a section
        // begins "preset data: " and its child has two more blanks after that.
        for (const FGSourceListItemPtr& section : presets->sourceListPresets()->Sections())
            walk(*section, QStringLiteral("preset data: "));
    }
    // A Vx76 import is refused unless the show holds no other console's data;
    // a show of its own asks Replace or Merge, which is cancelled here.
    t.prompts.clear();
    // Both answers are laid out before the menu call because the import may go either way. The
    // file answer serves a file prompt, and Cancel serves the question about Replace or Merge.
    t.prompts.answerFile(t.home.path() + QStringLiteral("/in/none.xml"));
    t.prompts.answerDialog(Prompts::Button::Cancel);
    w.Menu_ImportConsoleDataVx76XML(true);
    out << QStringLiteral("vx76: ") + t.prompts.messages().join(QLatin1Char('|'));
    // The number of prompts tells a refusal from a question even where the message texts alone
    // would not.
    out << QStringLiteral("vx76 asked: %1").arg(t.prompts.shown().size());
    // Cleared again so that the save that follows in importThenReopen doesn't meet prompts from
    // this import.
    t.prompts.clear();
    return out;
}

// A new show in a live window, the import run through it, its readers; then
// the show saved, reopened and read again.
void importThenReopen(DocumentValues& t, const std::function<void(DocumentValues&, windMain&)>& import, int64_t format,
                      const QString& controlType)
{
    // Runs in two halves that use the same readers. The live half also checks the expected format
    // and control type; the second half is compared with the live text alone. The function must
    // return void, because the ASSERT macros leave it with a plain return.
    t.start();
    // A launch window that is still visible is closed first, so the new show's window is the one
    // worked with.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("windLaunch"))
            w->close();
    windMain* w = t.app.CreateNewDocument();
    ASSERT_TRUE(w);
    QStringList live;
    {
        // Opened before the import so that the lines of its tracking pass are caught. The block
        // ends the capture before the save, and the reopened show gets a capture of its own.
        DebugLog::Capture log;
        import(t, *w);
        // The import from another show reopens the show itself.
        w = t.app.mDocument;
        ASSERT_TRUE(w);
        // The readers come after the wait, as the pass may still be filling ChannelData when the
        // import returns.
        ASSERT_TRUE(trackingDone(*w));
        live = readers(t, *w, log);
    }
    // For the grandMA2 row this expects "format 4, control type tracking". Without this check, two
    // equally wrong halves would still match each other.
    EXPECT_EQ(live.first().toStdString(),
              QStringLiteral("format %1, control type %2").arg(format).arg(controlType).toStdString());

    const QString path = t.showPath(QStringLiteral("Imported.orv"));
    // The answer is queued before the save asks for a path.
    t.prompts.answerFile(path);
    ASSERT_TRUE(w->DoFileSaveAs());
    w->close();
    // Deletions posted by the close are carried out here, so that the old window's leftovers are
    // gone before the same file is opened again. Don't use w after this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This capture starts before the opening, so the pass line read later belongs to the reopened
    // show.
    DebugLog::Capture log;
    t.app.DoOpenDocument(FolderItem(path), false);
    // The window is fetched afresh from the application, and the assert below stops the test if
    // opening gave none.
    windMain* reopened = t.app.mDocument;
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(trackingDone(*reopened));
    const QStringList afterReopen = readers(t, *reopened, log);
    // Joined into one text, so a failure prints both halves in full and a missing line counts as a
    // difference.
    EXPECT_EQ(live.join(QLatin1Char('\n')).toStdString(), afterReopen.join(QLatin1Char('\n')).toStdString());
    reopened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The import files, small ones written from the formats ----

QByteArray ma2(const QString& body)
{
    // Supplies the root element and the Info element that the grandMA2 files written here share;
    // the callers pass just the part that differs.
    return (QStringLiteral("<?xml version=\"1.0\"?><MA><Info showfile=\"Show\"/>") + body + QStringLiteral("</MA>")).toUtf8();
}

// Channels 1 and 2 belong to fixtures 101 and 102. The sequence, the preset and this patch use the
// same pairs, so an id changed here has to change there too.
const QString kMA2Patch = QStringLiteral(
    "<Layers><Layer name=\"Front\">"
    "<Fixture name=\"Spot 1\" fixture_id=\"101\" channel_id=\"1\"><FixtureType name=\"2 Spot\"><No>2</No></FixtureType>"
    "<SubFixture><Patch><Address>7</Address></Patch></SubFixture></Fixture>"
    "<Fixture name=\"Spot 2\" fixture_id=\"102\" channel_id=\"2\"><FixtureType name=\"2 Spot\"><No>2</No></FixtureType>"
    "<SubFixture><Patch><Address>18</Address></Patch></SubFixture></Fixture>"
    "</Layer></Layers>");

// Spot stands at index 1 while the patch refers to it as No 2: the index counts from 0 and the
// number from 1.
const QString kMA2FixtureTypes = QStringLiteral(
    "<FixtureType index=\"0\" name=\"Dimmer\" mode=\"00\"><Modules><Module><ChannelType attribute=\"DIM\"/></Module>"
    "</Modules></FixtureType>"
    "<FixtureType index=\"1\" name=\"Spot\" mode=\"Mode 1\"><short_name>SP</short_name><Modules><Module>"
    "<ChannelType attribute=\"DIM\"/><ChannelType attribute=\"PAN\"/></Module></Modules></FixtureType>");

// The placeholders are filled by number, not by position, so the channel is passed first although
// fixture_id comes first in the text.
QString ma2CueData(const char* channel, const char* fixture, const char* attribute, const char* value)
{
    return QStringLiteral("<CueData value_multipart_index=\"0\" effect_multipart_index=\"0\">"
                          "<Channel fixture_id=\"%2\" channel_id=\"%1\" attribute_name=\"%3\"/><Value>%4</Value></CueData>")
        .arg(QLatin1String(channel), QLatin1String(fixture), QLatin1String(attribute), QLatin1String(value));
}

QString ma2Cue(const char* number, const QString& datas)
{
    // Every cue built here gets the same times, a fade of 3 and a delay of 1, so the cues differ
    // in number and data only.
    return QStringLiteral("<Cue index=\"1\"><Number number=\"%1\" sub_number=\"0\"/>"
                          "<CuePart index=\"0\" basic_fade=\"3.000\" basic_delay=\"1.000\"/><CueDatas>%2</CueDatas></Cue>")
        .arg(QLatin1String(number), datas);
}

// Cue 1 sets three values, and cue 2 changes just the pan of channel 1 from 10 to 20. The dimmer
// at 100 and channel 2 at 50 have no entry in cue 2, which leaves something for the tracking pass
// to carry forward.
const QString kMA2Sequence = QStringLiteral("<Sequ index=\"0\" name=\"Main\">")
                             + ma2Cue("1", ma2CueData("1", "101", "DIM", "100") + ma2CueData("1", "101", "PAN", "10")
                                               + ma2CueData("2", "102", "DIM", "50"))
                             + ma2Cue("2", ma2CueData("1", "101", "PAN", "20")) + QStringLiteral("</Sequ>");

// A preset of one value; the file's name gives the preset type.
QString ma2Preset(const char* index, const char* name)
{
    // Each preset holds the same single value, DIM at 50 for channel 1 and fixture 101, so presets
    // differ by index, name and file name.
    return QStringLiteral("<Preset index=\"%1\" name=\"%2\"><Values><Channels><PresetValue Value=\"50\">"
                          "<Channel channel_id=\"1\" fixture_id=\"101\" attribute_name=\"DIM\"/></PresetValue>"
                          "</Channels></Values></Preset>")
        .arg(QLatin1String(index), QLatin1String(name));
}

// One list whose track goes to cue 1 of the sequence, then turns it off.
const QString kMA2Timecode = QStringLiteral(
    "<Timecode index=\"0\" name=\"Song\" frame_format=\"25 FPS\" sync_mode=\"Internal\">"
    "<Track index=\"1\" active=\"true\" muted=\"false\"><Object name=\"Seq 1\"/><SubTrack index=\"0\">"
    "<Event index=\"0\" time=\"45\" command=\"Goto\" pressed=\"true\" step=\"1\"><Cue name=\"Cue 1\"><No>1</No><No>1</No>"
    "</Cue></Event><Event index=\"1\" time=\"60\" command=\"Off\" step=\"1\"/></SubTrack></Track></Timecode>");

void importMA2(DocumentValues& t, windMain& w)
{
    // All files must be in the folder before the menu call, since the dialog picks up the folder's
    // files when Add All is clicked.
    writeFile(inFolder(t, QStringLiteral("ma2/patch.xml")), ma2(kMA2Patch));
    writeFile(inFolder(t, QStringLiteral("ma2/fixture_types.xml")), ma2(kMA2FixtureTypes));
    writeFile(inFolder(t, QStringLiteral("ma2/seq1.xml")), ma2(kMA2Sequence));
    // Written in the order that differs from the types' sorted one.
    writeFile(inFolder(t, QStringLiteral("ma2/orv_presets_color_4.xml")), ma2(ma2Preset("0", "Warm")));
    writeFile(inFolder(t, QStringLiteral("ma2/orv_presets_mine_12.xml")), ma2(ma2Preset("2", "Mine")));
    writeFile(inFolder(t, QStringLiteral("ma2/timecode.xml")), ma2(kMA2Timecode));
    const QString folder = inFolder(t, QStringLiteral("ma2"));
    // The folder is copied into the step, while t is taken by reference and outlives the modal
    // dialog.
    whenShown<dlogMA2ChooseFiles>([&t, folder](dlogMA2ChooseFiles& d) {
        // The order matters: the folder answer has to be waiting when the first button asks for
        // it, and Add All needs the chosen folder before OK can import anything.
        t.prompts.answerFile(folder);
        d.findChild<QAbstractButton*>(QStringLiteral("bevlChooseFolder"))->click();
        d.findChild<QAbstractButton*>(QStringLiteral("bevlAddAll"))->click();
        d.findChild<QAbstractButton*>(QStringLiteral("pushOK"))->click();
    });
    w.Menu_ImportConsoleDataGrandMA2();
}

// A level row finds its target by the first three columns, type, list number and id: "1,1,2" is
// the target labelled Close. The target 12.5 has no list number, so that column is empty in both
// sections.
const QByteArray kEosShow = "START_CHANNELS\n"
                            "CHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n"
                            "1,Spot,1/1,Left\n"
                            "2,Spot,1/21,Right\n"
                            "END_CHANNELS\n"
                            "START_FIXTURES\n"
                            "FIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"
                            "Spot,Intens\n"
                            "Spot,Pan\n"
                            "END_FIXTURES\n"
                            "START_TARGETS\n"
                            "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                            "1,1,1,Open,3\n"
                            "1,1,2,Close,5\n"
                            "4,,12.5,Front,\n"
                            "END_TARGETS\n"
                            "START_LEVELS\n"
                            "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,PARAMETER_TYPE_AS_TEXT,LEVEL\n"
                            "1,1,1,1,1,Intens,75\n"
                            "1,1,1,1,2,Pan,40\n"
                            "1,1,2,1,1,Intens,10\n"
                            "4,,12.5,,1,Intens,60\n"
                            "END_LEVELS\n";

void importEos(DocumentValues& t, windMain& w)
{
    // The file is written while the argument is evaluated, so it exists before the import is
    // started.
    t.prompts.answerFile(writeFile(inFolder(t, QStringLiteral("show.csv")), kEosShow));
    whenShown<dlogEOSImportOptions>(
        [](dlogEOSImportOptions& d) { d.findChild<QPushButton*>(QStringLiteral("pushOK"))->click(); });
    w.Menu_ImportConsoleDataEOSCSV();
}

// A Whole Hog 2 cue list of one channel over four cues.
const QByteArray kHog2CueList = ",,,1,2,3,4\n,,,a,b,c,d\n,,,0,0,0,0\nWash A\n,4,Intensity,100,,0,\n,,Pan,10,20,30,\n";

void importWholeHog2(DocumentValues& t, windMain& w)
{
    t.prompts.answerFile(writeFile(inFolder(t, QStringLiteral("12.txt")), kHog2CueList));
    // The user numbers dialog is accepted as it comes up, without entering anything.
    whenShown<dlogHog2UserNumbers>([](dlogHog2UserNumbers& d) { d.pushDone->click(); });
    w.Menu_ImportConsoleDataWholeHog2();
}

// The second cue has neither a name nor a time, so the import also meets a cue with those parts
// missing.
const QByteArray kHog4Show = R"(<?xml version="1.0"?>
<Hog><Show name="Demo">
  <Cuelist number="2" name="Chase"><Cue number="1" name="Go"><cue_time fade="3" delay="1"/></Cue><Cue number="2"/></Cuelist>
  <Schedule><Fixture product="Spot 700" number="101"><Patch universe="1" address="5"/></Fixture></Schedule>
</Show></Hog>
)";

void importHog4(DocumentValues& t, windMain& w)
{
    // No step is registered for a dialog here; the file answer is all this import is given.
    t.prompts.answerFile(writeFile(inFolder(t, QStringLiteral("hog4.xml")), kHog4Show));
    w.Menu_ImportConsoleDataHog4XML();
}

// The control type goes into the root attribute as passed in. Cue 2 sets channel 7 to 0 and
// doesn't mention channel 8, whose 20 comes from cue 1, so the tracking and intensity rows have a
// cue that leaves a channel out.
QByteArray vx76Export(const QByteArray& controlType)
{
    return "<?xml version=\"1.0\"?>\n<vx76 control_type=\"" + controlType
           + "\"><patch><devices><device channel=\"7\" name=\"Spot\"/><device channel=\"8\" name=\"Wash\"/>"
             "</devices></patch><stacks><stack num=\"1\" label1=\"Main list\"><cue num=\"1\"><cue_data>"
             "<fixture chan=\"7\"><int val=\"50\"/></fixture><fixture chan=\"8\"><int val=\"20\"/></fixture></cue_data></cue>"
             "<cue num=\"2\"><cue_data><fixture chan=\"7\"><int val=\"0\"/></fixture></cue_data></cue></stack></stacks></vx76>";
}

// The streaming road: the pre-analysis, then the options with every stack.
void importVx76Streaming(DocumentValues& t, windMain& w, const QByteArray& controlType)
{
    t.prompts.answerFile(writeFile(inFolder(t, QStringLiteral("vx76.xml")), vx76Export(controlType)));
    whenShown<dlogVx76ImportOptions>([](dlogVx76ImportOptions& d) {
        // Column 0 holds the tick for each stack; all rows are ticked so that no stack is left out
        // of the import.
        for (int64_t row = 0; row < d.listStacks->ListCount(); ++row)
            d.listStacks->CellCheck(row, 0, true);
        d.pushOK->click();
    });
    w.Menu_ImportConsoleDataVx76XML(true);
}

// The whole-document road (Alt held): its own options, every kind of data.
void importVx76Document(DocumentValues& t, windMain& w, const QByteArray& controlType)
{
    t.prompts.answerFile(writeFile(inFolder(t, QStringLiteral("vx76.xml")), vx76Export(controlType)));
    whenShown<dlogVx76ImportFile>([](dlogVx76ImportFile& d) {
        // Ticks whatever check boxes the dialog has, so a box added to it later is switched on
        // here as well.
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            box->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
    });
    w.Menu_ImportConsoleDataVx76XML(false);
}

const QByteArray kMA1Sequence = "a;b;c;1;2\nx;x;x;One;Two\n" + QByteArray("x;x;x\n").repeated(17) + "Ch 1;F;Dim;10;20\n";

void importGrandMA1(DocumentValues& t, windMain& w)
{
    const QString file = writeFile(inFolder(t, QStringLiteral("Seq 1.csv")), kMA1Sequence);
    whenShown<dlogImportGrandMA>([&t, file](dlogImportGrandMA& d) {
        // Single file mode is chosen before the file button is clicked, and the path is queued
        // between the two for the prompt that click opens.
        d.findChild<QRadioButton*>(QStringLiteral("radoSingleFile"))->click();
        t.prompts.answerFile(file);
        d.findChild<QPushButton*>(QStringLiteral("bevlFileChoose"))->click();
        // The import is started through the dialog's own method rather than by clicking a button.
        d.Action_DoImport();
    });
    w.Menu_ImportConsoleDataGrandMA();
}

void importGrandMA3(DocumentValues& t, windMain& w)
{
    // The two cues have different fade times, 2 and 4, so a mix-up between them would show.
    writeFile(inFolder(t, QStringLiteral("ma3/orv_sequence_1_Main.xml")),
              "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\"><Part CueInFade=\"2\"/></Cue>"
              "<Cue No=\"2\"><Part CueInFade=\"4\"/></Cue></Sequence></GMA3>");
    const QString folder = inFolder(t, QStringLiteral("ma3"));
    whenShown<dlogMA3ChooseFiles>([&t, folder](dlogMA3ChooseFiles& d) {
        t.prompts.answerFile(folder);
        d.findChild<QAbstractButton*>(QStringLiteral("bevlChooseFolder"))->click();
        d.findChild<QAbstractButton*>(QStringLiteral("bevlAddAll"))->click();
        d.findChild<QAbstractButton*>(QStringLiteral("pushOK"))->click();
    });
    w.Menu_ImportConsoleDataGrandMA3();
}

// Another show document holding grandMA2 console data, its console data
// taken over; the import needs the show saved first and reopens it itself.
void importFromShow(DocumentValues& t, windMain& w)
{
    // This first answer is for the save. The path of the source show is queued further down, after
    // the save has taken this one.
    t.prompts.answerFile(t.showPath(QStringLiteral("Before.orv")));
    ASSERT_TRUE(w.DoFileSaveAs());
    const QString source = inFolder(t, QStringLiteral("Other.orv"));
    QDir().mkpath(QFileInfo(source).path());
    {
        // The block limits the connection's life: the source is closed before the import opens the
        // same file.
        auto db = MakeShowFile(source);
        // Format 4 and tracking are the values this row of the table expects to find in the new
        // show, so the two places must agree.
        Exec(*db, "UPDATE VersionInfo SET ConsoleDataFormat = 4, ConsoleDataControlType = 'tracking'");
        Exec(*db, "INSERT INTO Patch (Channel, Fixture, Type) VALUES (1, 101, 'Spot')");
        Exec(*db, "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Part) "
                  "VALUES ('(1) Main', 1, '1', 1, '0'), ('(1) Main', 1, '2', 2, '0')");
        // Only cue 1 gets data, although two cues were inserted above; cue 2 has nothing of its
        // own and depends on what is tracked into it.
        Exec(*db, "INSERT INTO CueData (SequenceID, CueNumber, CueNumberAsNumeric, Part, Channel, Fixture, NumParameters, "
                  "DimmerParameterNumber, DimmerLevelTracked, ParameterName1, ParameterValue1) "
                  "VALUES ('(1) Main', '1', 1, '0', 1, 101, 1, 1, 100, 'DIM', '100')");
        db->Close();
    }
    t.prompts.answerFile(source);
    whenShown<dlogImportORVDocument>([](dlogImportORVDocument& d) {
        // The console data box is ticked explicitly, so the row doesn't depend on the dialog's
        // default.
        d.findChild<QCheckBox*>(QStringLiteral("ckbxConsoleData"))->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
    });
    w.Menu_FileImportShow();
}

// Each row pairs an import with the format number and control type it must leave in the show.
// Formats 4 and 6 occur more than once, as several roads lead to the same format.
const std::vector<DocumentValueRow> kRows = {
    {"grandMA2 import into a new show", [](DocumentValues& t) { importThenReopen(t, importMA2, 4, QStringLiteral("tracking")); }},
    {"Eos CSV import into a new show", [](DocumentValues& t) { importThenReopen(t, importEos, 3, QStringLiteral("tracking")); }},
    {"Whole Hog 2 import into a new show",
     [](DocumentValues& t) { importThenReopen(t, importWholeHog2, 2, QStringLiteral("tracking")); }},
    {"Hog 4 import into a new show", [](DocumentValues& t) { importThenReopen(t, importHog4, 5, QStringLiteral("tracking")); }},
    {"Vx76 streaming import of tracking data into a new show",
     [](DocumentValues& t) {
         // The lambda binds the control type, because importThenReopen takes an import with two
         // parameters. The file says "Tracking" and the show is expected to hold it in lower case.
         importThenReopen(
             t, [](DocumentValues& d, windMain& w) { importVx76Streaming(d, w, "Tracking"); }, 6, QStringLiteral("tracking"));
     }},
    {"Vx76 streaming import of intensity data into a new show",
     [](DocumentValues& t) {
         // The one row whose expected control type isn't tracking, so a value that is merely a
         // fixed default would fail here.
         importThenReopen(
             t, [](DocumentValues& d, windMain& w) { importVx76Streaming(d, w, "Intensity"); }, 6, QStringLiteral("intensity"));
     }},
    {"Vx76 whole-document import into a new show",
     [](DocumentValues& t) {
         // Same export as the streaming rows but read the other way, and it must end in the same
         // format and control type as the tracking one.
         importThenReopen(
             t, [](DocumentValues& d, windMain& w) { importVx76Document(d, w, "tracking"); }, 6, QStringLiteral("tracking"));
     }},
    {"grandMA1 import into a new show",
     [](DocumentValues& t) { importThenReopen(t, importGrandMA1, 1, QStringLiteral("tracking")); }},
    {"grandMA3 import into a new show",
     [](DocumentValues& t) { importThenReopen(t, importGrandMA3, 7, QStringLiteral("tracking")); }},
    {"import of console data from another show into a new show",
     [](DocumentValues& t) { importThenReopen(t, importFromShow, 4, QStringLiteral("tracking")); }},
};

} // namespace

// Makes one test of the DocumentValues suite per row. gtest requires the names from
// DocumentValueRowName to be unique within the suite instance.
INSTANTIATE_TEST_SUITE_P(ConsoleFormat, DocumentValues, ::testing::ValuesIn(kRows), DocumentValueRowName);
