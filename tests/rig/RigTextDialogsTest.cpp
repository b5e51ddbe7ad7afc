// The rig text export and import dialogs: their lists, presets, drops and
// what they hand on.

#include "RigShowFixture.h"

#include "../support/CaptionFit.h"
#include "commands/CommandHistory.h"
#include "common/progress/dlogGenericProgress.h"
#include "db/RecordSet.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "rig/textfiles/RigTextFields.h"
#include "rig/textfiles/RigTextListTips.h"
#include "rig/textfiles/dlogImportRigCSV.h"
#include "rig/textfiles/dlogRigTextExport.h"
#include "support/FilePermissions.h"
#include "support/PlatformDrag.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

namespace {

// Reads the cells from top to bottom, so an index in the result is also the row number in the
// list. The drag helpers and the drop payloads below rely on that; an empty list gives an empty
// result.
QStringList column(const FwListBox& list, int64_t c)
{
    QStringList out;
    for (int64_t r = 0; r < list.ListCount(); ++r)
        out << list.Cell(r, c);
    return out;
}

// The match is exact and case-sensitive, and a name that is not there gives -1. Callers pass names
// that the list holds, since the result is used directly as a row number or as a drop payload.
int64_t rowOf(const QStringList& names, const char* name) { return names.indexOf(QString::fromLatin1(name)); }

// The centre of a row's first cell in the list's cells; the row is scrolled into view.
QPoint rowPoint(FwListBox& list, int64_t row)
{
    // Scrolls only when the row lies above the first visible row or past the rows that fit the
    // viewport. With scroll position 10 and room for 8 rows, rows 10 to 17 stay where they are and
    // row 18 becomes the top row.
    if (row < list.ScrollPosition() || row >= list.ScrollPosition() + list.viewport()->height() / list.RowHeight())
        list.ScrollPosition(row);
    // The scroll position is read again here because the line above may have changed it. Row 12 at
    // scroll position 10 with rows 20 high gives y = 2 * 20 + 10 = 50, the middle of the third
    // visible row.
    return QPoint(20, int((row - list.ScrollPosition()) * list.RowHeight() + list.RowHeight() / 2));
}

// Presses on the named field of the offered list and moves past the drag distance, as
// the user starts a drag; what that drag carries.
std::unique_ptr<QMimeData> dragField(FwListBox& offered, const char* name)
{
    // The move must exceed Qt's start drag distance or the press counts as a plain click; two
    // pixels more are enough, and moving sideways keeps the pointer on the same row. The caller
    // owns the returned data and has to check it for null.
    const QPoint at = rowPoint(offered, rowOf(column(offered, 0), name));
    QTest::mousePress(offered.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(offered.viewport(), at + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseRelease(offered.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return PlatformDrag::TakeStartedDrag(&offered);
}

// Drags the named field over the target list's row (or below its rows, -1) and drops it.
void dropField(FwListBox& offered, const char* name, FwListBox& target, int64_t row)
{
    // The data is declared before the drag that borrows its raw pointer, so it outlives it. A
    // failed ASSERT_TRUE leaves only this helper; the calling test runs on and fails at its own
    // checks.
    std::unique_ptr<QMimeData> data = dragField(offered, name);
    ASSERT_TRUE(data) << name;
    // For row -1 the point is four pixels above the viewport's lower edge. That is below the rows
    // only while they do not fill the list, so use -1 with short lists.
    const QPoint at = row >= 0 ? rowPoint(target, row) : QPoint(20, target.viewport()->height() - 4);
    PlatformDrag::Over drag(target.window(), data.get());
    // The drag passes over the offered list first and then enters the target, as a real one would.
    // Only the target's answer to the move and to the drop is checked.
    drag.MoveTo(PlatformDrag::Over::at(&offered, QPoint(20, 10)));
    EXPECT_TRUE(drag.MoveTo(PlatformDrag::Over::at(target.viewport(), at))) << name;
    EXPECT_TRUE(drag.Drop(PlatformDrag::Over::at(target.viewport(), at))) << name;
}

// Drops plain text, as another program's drag carries it, on the target list's row.
bool dropText(FwListBox& target, const QString& text, int64_t row)
{
    // The payload holds plain text and nothing else, unlike one taken from the offered list. The
    // drop is tried only if the target accepted the move, so false means that either of the two
    // was refused.
    QMimeData data;
    data.setText(text);
    const QPoint at = rowPoint(target, row);
    PlatformDrag::Over drag(target.window(), &data);
    return drag.MoveTo(PlatformDrag::Over::at(target.viewport(), at)) && drag.Drop(PlatformDrag::Over::at(target.viewport(), at));
}

TEST(RigTextFieldLists, TheOfferedListsHoldTheirNamesInOrder)
{
    const QStringList exportNames = RigTextFields::ExportListNames();
    ASSERT_EQ(exportNames.size(), 66);
    EXPECT_EQ(exportNames.first(), QStringLiteral("Accessory"));
    EXPECT_EQ(exportNames[1], QStringLiteral("Beam DMX Address"));
    EXPECT_EQ(exportNames[24], QStringLiteral("Fixture Power"));
    EXPECT_EQ(exportNames[35], QStringLiteral("Lamp Power"));
    EXPECT_EQ(exportNames[57], QStringLiteral("System"));
    EXPECT_EQ(exportNames.last(), QStringLiteral("Weight"));
    const QStringList importNames = RigTextFields::ImportListNames();
    ASSERT_EQ(importNames.size(), 63);
    // Removing names keeps the order of the rest, so the comparison checks order as well as
    // content: 66 export names less the three that can only be exported leave 63.
    QStringList expected = exportNames;
    expected.removeAll(QStringLiteral("Fixture Power"));
    expected.removeAll(QStringLiteral("Lamp Power"));
    expected.removeAll(QStringLiteral("Weight"));
    EXPECT_EQ(importNames, expected);
    // Every offered name is one the import or the catalogue knows.
    for (const QString& name : importNames)
        EXPECT_GE(RigTextFields::ImportIdOf(name), 0) << name.toStdString();
    // The lookup ignores case but does not trim: a single trailing space makes the name unknown,
    // which is reported as -1.
    EXPECT_EQ(RigTextFields::ImportIdOf(QStringLiteral("internal id")), int(RigTextFields::InternalID));
    EXPECT_EQ(RigTextFields::ImportIdOf(QStringLiteral("Channel ")), -1);
}

// Runs the export dialog with an exporter that only records its arguments, so these tests write no
// file. The dialog is driven through its object names, its action names and DropField.
class RigTextExportDialog : public RigShowTest {
protected:
    struct Call {
        QString separator, fields;
        bool header, lightwright, windows;
    };
    QList<Call> calls;
    std::unique_ptr<dlogRigTextExport> dialog;

    void SetUp() override
    {
        RigShowTest::SetUp();
        // The base class must have made the window first, since the dialog is built on it. The
        // offered list is filled by a separate call, and the tests need it because drop payloads
        // are row numbers in that list.
        dialog = std::make_unique<dlogRigTextExport>(window);
        dialog->SetExporter([this](const QString& s, const QString& f, bool h, bool l, bool w) { calls << Call{s, f, h, l, w}; });
        dialog->PopulateDatabaseFieldsListBox();
    }
    void TearDown() override
    {
        // The dialog goes before the base class tears down its part, as it was built on the window
        // from there.
        dialog.reset();
        RigShowTest::TearDown();
    }
    template <class T>
    T* child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    FwListBox& offered() const { return *child<FwListBox>("listDBFields"); }
    FwListBox& exportList() const { return *child<FwListBox>("listExportFields"); }
};

TEST_F(RigTextExportDialog, OpensWithWindowsLineEndingsAndOKLeftOfCancel)
{
    EXPECT_TRUE(child<QRadioButton>("radoWindowsOS")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radoMacOSX")->isChecked());
    EXPECT_EQ(child<QPushButton>("pushOK")->x(), 428);
    EXPECT_EQ(child<QPushButton>("pushCancel")->x(), 520);
    EXPECT_EQ(exportList().Heading(0), QStringLiteral("Export Field"));
    EXPECT_EQ(offered().Heading(0), QStringLiteral("Field"));
    EXPECT_EQ(child<QLineEdit>("editDelimiterChar")->text(), QStringLiteral(","));
    for (FwListBox* list : {&offered(), &exportList()}) {
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
        EXPECT_FALSE(list->ColumnsResizable()) << list->objectName().toStdString();
    }
    const QStringList names = column(offered(), 0);
    EXPECT_EQ(names, RigTextFields::ExportListNames());
    // The tips belong to individual rows: the two fields whose format depends on the application
    // preferences have one, while an ordinary field such as Channel gives an empty text.
    EXPECT_EQ(RigTextListTips::CellTip(offered(), rowOf(names, "DMX Universe"), 0),
              QStringLiteral("Use Application preferences to set Universe format before import."));
    EXPECT_EQ(RigTextListTips::CellTip(offered(), rowOf(names, "DMX Universe/Address Formatted"), 0),
              QStringLiteral("Use Application preferences to set DMX Universe/Address format before import."));
    EXPECT_TRUE(RigTextListTips::CellTip(offered(), rowOf(names, "Channel"), 0).isEmpty());
    EXPECT_TRUE(CaptionsFit(dialog.get()));
}

// Character 9 is the tab. Unticking the box puts the default comma back, not the semicolon typed
// before, so a custom separator is lost once the box has been used.
TEST_F(RigTextExportDialog, TheTabBoxSetsOneTabAndDisablesTheField)
{
    auto* edit = child<QLineEdit>("editDelimiterChar");
    edit->setText(QStringLiteral(";"));
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(true);
    EXPECT_EQ(edit->text(), QString(QChar(9)));
    EXPECT_FALSE(edit->isEnabled());
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(false);
    EXPECT_EQ(edit->text(), QStringLiteral(","));
    EXPECT_TRUE(edit->isEnabled());
}

TEST_F(RigTextExportDialog, PresetsAddAllRemoveAndClearBuildTheExportList)
{
    dialog->UserActionDispatch(QStringLiteral("Set Lightwright Fields"));
    // The action name is written in lower case on purpose: dispatching does not depend on case.
    dialog->UserActionDispatch(QStringLiteral("set eos fields"));
    EXPECT_EQ(exportList().ListCount(), 19);
    EXPECT_EQ(exportList().Cell(12, 0), QStringLiteral("Channel"));
    EXPECT_EQ(child<QLineEdit>("editDelimiterChar")->text(), QStringLiteral(","));
    // The list has to be emptied first, because Add All appends to the rows already there and the
    // comparison with the full list of names would fail.
    dialog->UserActionDispatch(QStringLiteral("Clear Export List"));
    EXPECT_EQ(exportList().ListCount(), 0);
    dialog->UserActionDispatch(QStringLiteral("Add All Fields"));
    EXPECT_EQ(column(exportList(), 0), RigTextFields::ExportListNames());
    // Remove Field acts on the selected row. Taking out row 1, Beam DMX Address, moves Beam DMX
    // Universe up into its place and leaves 65 of the 66 rows. An unknown action name, tried last,
    // changes nothing.
    exportList().ListIndex(1);
    dialog->UserActionDispatch(QStringLiteral("Remove Field"));
    EXPECT_EQ(exportList().ListCount(), 65);
    EXPECT_EQ(exportList().Cell(1, 0), QStringLiteral("Beam DMX Universe"));
    dialog->UserActionDispatch(QStringLiteral("Nothing"));
    EXPECT_EQ(exportList().ListCount(), 65);
}

// A drop payload is the row number in the offered list written as text. The first argument is the
// target row: -1 appends, while a row number inserts before that row, so Filter dropped on 0 ends
// up ahead of Channel and Position.
TEST_F(RigTextExportDialog, DropsInsertTheOfferedFieldAndForeignPayloadsAreIgnored)
{
    const QStringList names = column(offered(), 0);
    const QString channel = QString::number(rowOf(names, "Channel"));
    dialog->DropField(-1, channel);
    dialog->DropField(-1, QString::number(rowOf(names, "Position")));
    dialog->DropField(0, QString::number(rowOf(names, "Filter")));
    EXPECT_EQ(column(exportList(), 0), (QStringList{"Filter", "Channel", "Position"}));
    // Each payload breaks one rule: not a number, empty, a fraction, negative, one past the last
    // row (the 66 names are rows 0 to 65), and a number too large for a signed 64-bit integer.
    // None may add a row.
    for (const char* payload : {"zz", "", "1.5", "-1", "66", "9999999999999999999"})
        dialog->DropField(0, QString::fromLatin1(payload));
    EXPECT_EQ(exportList().ListCount(), 3);

    // Text dragged in from another program is read as an offered row as well.
    dialog->show();
    // The drop point is worked out from the list's geometry on screen, so the dialog has to be
    // exposed first. Offered row 12 is Circuit, and dropping it on row 0 puts it before Filter.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_TRUE(dropText(exportList(), QStringLiteral("12"), 0));
    EXPECT_EQ(column(exportList(), 0), (QStringList{"Circuit", "Filter", "Channel", "Position"}));
    dialog->hide();
}

TEST_F(RigTextExportDialog, OKHandsTheListAndOptionsToTheExporterOnlyWhenThereAreFields)
{
    dialog->UserActionDispatch(QStringLiteral("Clicked OK"));
    EXPECT_TRUE(calls.isEmpty());

    // The rest runs on a second dialog, which needs its own exporter and its own filled list.
    // After the swap the old dialog lives in the local pointer until the test ends, and offered()
    // and child() look in the new one.
    auto fresh = std::make_unique<dlogRigTextExport>(window);
    dialog.swap(fresh);
    dialog->SetExporter([this](const QString& s, const QString& f, bool h, bool l, bool w) { calls << Call{s, f, h, l, w}; });
    dialog->PopulateDatabaseFieldsListBox();
    const QStringList names = column(offered(), 0);
    for (const char* name : {"Lightwright ID", "Channel", "Unit Number"})
        dialog->DropField(-1, QString::number(rowOf(names, name)));
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(true);
    child<QCheckBox>("ckbxIncludeFieldNames")->setChecked(true);
    child<QPushButton>("pushOK")->click();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].separator, QString(QChar(9)));
    // The field names are joined by commas in the order they were dropped, even though the
    // separator for the file is a tab here. The two settings are independent.
    EXPECT_EQ(calls[0].fields, QStringLiteral("Lightwright ID,Channel,Unit Number"));
    EXPECT_TRUE(calls[0].header);
    EXPECT_FALSE(calls[0].lightwright);
    EXPECT_TRUE(calls[0].windows);
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}

// The export as the File menu opens it: the preset buttons, fields dragged in from the
// offered list, and OK writing the file the user names; Cancel writes nothing.
TEST_F(RigShowTest, TheExportDialogsButtonsAndDragsBuildTheFileThatOKWrites)
{
    fixture({"UUID", "Channel", "Position", "UnitNumber"}, {"F1", 12, "Truss", 3});
    RigWindowLinks::Install();
    QTemporaryDir folder;
    const QString path = folder.filePath("rig.csv");
    // Collects six results in order: the row count after Lightwright, EOS, Add All, Remove and
    // Clear, then the field names after the three drags. They are checked by index once the menu
    // call has returned.
    QStringList seen;
    // The menu call further down blocks while the modal dialog is open, so the user's steps are
    // queued before it and run inside the dialog's event loop. The captured references stay valid
    // because that call returns within this test.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<dlogRigTextExport*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        FwListBox& offered = *d->findChild<FwListBox*>("listDBFields");
        FwListBox& list = *d->findChild<FwListBox*>("listExportFields");
        auto click = [d](const char* button) { QTest::mouseClick(d->findChild<QPushButton*>(button), Qt::LeftButton); };
        click("bevlLightwright");
        seen << QString::number(list.ListCount());
        click("bevlEOS");
        seen << QString::number(list.ListCount());
        click("bevlAddAll");
        seen << QString::number(list.ListCount());
        // Remove needs a selected row, which this click on the first row provides.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(list, 0));
        click("bevlRemove");
        seen << QString::number(list.ListCount());
        click("bevlClear");
        seen << QString::number(list.ListCount());
        dropField(offered, "Channel", list, -1);
        dropField(offered, "Position", list, -1);
        dropField(offered, "Unit Number", list, 0); // before Channel
        seen << column(list, 0).join(',');
        QTest::mouseClick(d->findChild<QCheckBox*>("ckbxIncludeFieldNames"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, 10)); // on its mark
        // The answer has to be in place before OK is clicked, because the file name is asked for
        // during that click.
        prompts.answerFile(path);
        click("pushOK");
    });
    window->Menu_FileExportTextFile();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Splitting at CR LF also checks the default Windows line endings; with bare line feeds the
    // text would stay in one piece. The empty part after the last line ending is skipped. Header
    // and values must follow the dragged order, so Unit Number and its value 3 come first.
    const QStringList lines = QString::fromUtf8(written.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"Unit Number,Channel,Position", "3,12,Truss"}));
    ASSERT_EQ(seen.size(), 6);
    // Add All appends every offered field after the rows already there.
    EXPECT_EQ(seen[2].toInt(), seen[1].toInt() + RigTextFields::ExportListNames().size());
    EXPECT_EQ(seen[3].toInt(), seen[2].toInt() - 1);
    EXPECT_EQ(seen[4], "0");
    EXPECT_EQ(seen[5], "Unit Number,Channel,Position");

    written.close();
    // The first export left a file at this path. It is removed so that its absence at the end
    // proves that Cancel wrote nothing.
    QFile::remove(path);
    QTimer::singleShot(0, [] {
        auto* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        // OK does nothing without fields, so the list is filled first; otherwise an empty list
        // could be the reason that no file appears.
        QTest::mouseClick(d->findChild<QPushButton*>("bevlAddAll"), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>("pushCancel"), Qt::LeftButton);
    });
    window->Menu_FileExportTextFile();
    EXPECT_FALSE(QFile::exists(path));
}

// Runs the import dialog on a small file in a temporary folder, with an importer that only records
// its arguments. The dialog is a shared instance that can go away by itself, so the tests that go
// through the menu delete it and then fetch the one that was opened.
class RigTextImportDialog : public RigShowTest {
protected:
    struct Call {
        QStringList mapping;
        QString file, delimiter;
        bool ignoreFirst, lightwright;
    };
    QList<Call> calls;
    QTemporaryDir folder;
    // Becomes null when the dialog is destroyed, whoever deletes it. A plain pointer would dangle
    // after an import that closes the dialog.
    QPointer<dlogImportRigCSV> dialog;
    QString path;

    void SetUp() override
    {
        RigShowTest::SetUp();
        path = folder.filePath(QStringLiteral("rig.csv"));
        write("Channel,Dimmer,Position\r\n1,2,3\r\n");
        dialog = dlogImportRigCSV::ImplicitInstance();
        dialog->SetImporter([this](const QStringList& m, const QString& f, const QString& d, bool i, bool l) {
            calls << Call{m, f, d, i, l};
        });
    }
    void TearDown() override
    {
        // Closes a dialog that a test left open. Rejecting may already destroy it, so the guarded
        // pointer is read again for the delete, and deleting null does nothing.
        if (dialog)
            dialog->reject();
        delete dialog.data();
        RigShowTest::TearDown();
    }
    void write(const QByteArray& bytes)
    {
        // Opening for writing only truncates, so each call replaces the whole content. The file is
        // closed at the end of the function, which flushes it before a dialog reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    template <class T>
    T* child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    FwListBox& fileFields() const { return *child<FwListBox>("listImportFields"); }
    FwListBox& offered() const { return *child<FwListBox>("listDBFields"); }
};

// Opening the file returns at once with the dialog shown and the modal work guard held; there is
// no blocking loop as in the export. Until it is closed, the implicit instance stays this same
// dialog.
TEST_F(RigTextImportDialog, TheFirstRecordFillsTheFileFieldsAndTheSeparatorResplitsIt)
{
    dialog->ProcessTextFile(path, window);
    EXPECT_TRUE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(dlogImportRigCSV::ImplicitInstance(), dialog.data());
    EXPECT_EQ(column(fileFields(), 0), (QStringList{"Channel", "Dimmer", "Position"}));
    EXPECT_EQ(column(offered(), 0), RigTextFields::ImportListNames());
    EXPECT_EQ(child<QPushButton>("pushImport")->x(), 580);
    EXPECT_EQ(child<QPushButton>("pushCancel")->x(), 672);
    EXPECT_EQ(fileFields().Heading(1), QStringLiteral("Database Field"));
    EXPECT_TRUE(CaptionsFit(dialog.data()));

    dialog->DropField(1, QStringLiteral("11"));
    EXPECT_EQ(fileFields().Cell(1, 1), QStringLiteral("Channel"));
    // A new separator splits the first record again and drops the mappings. No semicolon occurs in
    // it, so the whole line becomes one field with an empty mapping. Unticking the tab box brings
    // the comma back and with it the three fields.
    child<QLineEdit>("editDelimiterChar")->setText(QStringLiteral(";"));
    EXPECT_EQ(column(fileFields(), 0), QStringList{QStringLiteral("Channel,Dimmer,Position")});
    EXPECT_EQ(column(fileFields(), 1), QStringList{QString()});
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(true);
    EXPECT_FALSE(child<QLineEdit>("editDelimiterChar")->isEnabled());
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(false);
    EXPECT_EQ(fileFields().ListCount(), 3);
}

// The payload is read more loosely than in the export dialog: its leading number counts, so "3abc"
// gives row 3 and "12.9" row 12, and text without a number gives row 0. An empty text, a negative
// number or 63, one past the last row, leaves the mapping alone.
TEST_F(RigTextImportDialog, ADroppedTextNamesTheRigFieldOfItsLeadingNumber)
{
    dialog->ProcessTextFile(path, window);
    const QStringList names = column(offered(), 0);
    const struct {
        const char* payload;
        QString mapped; // empty: the earlier mapping "Label" stays
    } cases[] = {
        {"11", names[11]}, {"3abc", names[3]}, {"12.9", names[12]}, {" 5", names[5]}, {"x", names[0]},
        {"-x", names[0]},  {"-1", QString()},  {"63", QString()},   {"", QString()},
    };
    for (const auto& c : cases) {
        // The mapping is set to a known value before each case, so a payload that is ignored can
        // be told from one that maps a field.
        fileFields().Cell(1, 1, QStringLiteral("Label"));
        dialog->DropField(1, QString::fromLatin1(c.payload));
        EXPECT_EQ(fileFields().Cell(1, 1), c.mapped.isEmpty() ? QStringLiteral("Label") : c.mapped) << c.payload;
    }
    // Below the last file field nothing is mapped.
    dialog->DropField(-1, QStringLiteral("3"));
    EXPECT_EQ(column(fileFields(), 1), (QStringList{"", "Label", ""}));

    // Text dragged in from another program is taken too.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    EXPECT_TRUE(dropText(fileFields(), QStringLiteral("12 Circuit"), 2));
    EXPECT_EQ(fileFields().Cell(2, 1), QStringLiteral("Circuit"));
}

TEST_F(RigTextImportDialog, ImportHandsTheMappingAndOptionsOnAndCloses)
{
    dialog->ProcessTextFile(path, window);
    dialog->DropField(0, QStringLiteral("11"));
    EXPECT_EQ(column(fileFields(), 1), (QStringList{"Channel", "", ""}));
    child<QPushButton>("pushImport")->click();
    ASSERT_EQ(calls.size(), 1);
    // The mapping counts from 1: entry 0 is an unused empty string and entry n belongs to the n-th
    // file field. Three file fields therefore give four entries, and Channel, dropped on row 0, is
    // at index 1.
    EXPECT_EQ(calls[0].mapping, (QStringList{"", "Channel", "", ""}));
    EXPECT_EQ(calls[0].file, path);
    EXPECT_EQ(calls[0].delimiter, QStringLiteral(","));
    EXPECT_FALSE(calls[0].ignoreFirst);
    EXPECT_FALSE(calls[0].lightwright);
    // After a successful import the guard is released and no open instance remains, so the next
    // import starts with a new dialog.
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(dlogImportRigCSV::OpenInstance(), nullptr);
}

// An import that fails leaves the dialog hidden, not closed: it blocks nothing, and the
// next import of a text file shows it again with its separator and options.
TEST_F(RigTextImportDialog, AFailedImportLeavesTheDialogHiddenForTheNextOpening)
{
    QStringList failures;
    // Returning true marks the failure as handled, so the program goes on. The handler refers to a
    // local list and must be replaced by the previous one before this test ends.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        failures << e.where;
        return true;
    });
    dialog->SetImporter(
        [](const QStringList&, const QString&, const QString&, bool, bool) { throw IOException(QStringLiteral("gone")); });
    dialog->ProcessTextFile(path, window);
    child<QLineEdit>("editDelimiterChar")->setText(QStringLiteral(";"));
    child<QCheckBox>("ckbxIgnoreFirstRecord")->setChecked(true);
    QTest::mouseClick(child<QPushButton>("pushImport"), Qt::LeftButton);
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_EQ(failures, QStringList{"dlogImportRigCSV.pushImport_Action"});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(dlogImportRigCSV::ImplicitInstance(), dialog.data());

    // The same instance is shown again and takes the guard back. The separator and the tick set
    // before the failure are still there.
    dialog->ProcessTextFile(path, window);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(child<QLineEdit>("editDelimiterChar")->text(), QStringLiteral(";"));
    EXPECT_TRUE(child<QCheckBox>("ckbxIgnoreFirstRecord")->isChecked());
}

TEST_F(RigTextImportDialog, TheHeadingButtonsMapByTheirTables)
{
    // The headings cover the cases of the tables: two spellings of one field, a different case, a
    // field that exists only for export, and two headings, Dimmer and Way #, that only the
    // Lightwright button knows.
    write("X Location,3D Location-X,__UID,#Device,Fixture Power,serial number,Dimmer,Way #,Circuit\n");
    dialog->ProcessTextFile(path, window);
    dialog->bevlSuggeted_Action();
    // Fixture Power stays unmapped because it is not among the import names. Two file fields may
    // map to the same rig field, as both X headings do.
    EXPECT_EQ(column(fileFields(), 1),
              (QStringList{"Location X", "Location X", "External ID", "Fixture Type", "", "Serial Number", "", "", "Circuit"}));
    dialog->bevlLightwright_Action();
    // The Lightwright button adds the DMX address for Dimmer and the multicore way, and the other
    // mappings come out the same. It does not tick the option for Lightwright formatting.
    EXPECT_EQ(column(fileFields(), 1),
              (QStringList{"Location X", "Location X", "External ID", "Fixture Type", "", "Serial Number",
                           "DMX Universe/Address Formatted", "Multicore Way", "Circuit"}));
    EXPECT_FALSE(child<QCheckBox>("ckbxLightwrightFieldFormatted")->isChecked());
    dialog->bevlResetFields_Action();
    EXPECT_EQ(column(fileFields(), 1), QStringList(9, QString()));
}

// The import as the File menu opens it: two fields dragged onto the file's fields, the
// first record skipped, and Import storing the rig; Cancel imports nothing.
TEST_F(RigTextImportDialog, FieldsDraggedOntoTheFileFieldsDecideWhatTheImportStores)
{
    // The dialog from SetUp carries the recording importer. It is deleted so that the menu makes a
    // new one whose import really reaches the show.
    delete dialog.data();
    RigWindowLinks::Install();
    write("Chan,Dimmer,Where\r\n7,2,Boom\r\n8,3,Truss\r\n");
    prompts.answerFile(path);
    window->Menu_ImportTextFile();
    dialog = dlogImportRigCSV::OpenInstance();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dropField(offered(), "Channel", fileFields(), 0);
    dropField(offered(), "Position", fileFields(), 2);
    // Below the last file field: nothing is mapped.
    dropField(offered(), "Circuit", fileFields(), -1);
    EXPECT_EQ(column(fileFields(), 1), (QStringList{"Channel", "", "Position"}));
    QTest::mouseClick(child<QCheckBox>("ckbxIgnoreFirstRecord"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); // on its mark
    // The import asks a question of its own, so its answer is scripted before the click.
    prompts.answerDialog(Prompts::Button::Action);
    QTest::mouseClick(child<QPushButton>("pushImport"), Qt::LeftButton);
    auto rs = show().SQLSelect("SELECT Channel || '/' || Position FROM Fixtures ORDER BY Channel");
    QStringList rows;
    // The loop also ends at once if the query failed, which leaves the list empty and the
    // comparison failing. Fields are counted from 1, so IdxField(1) is the only selected column.
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        rows << rs->IdxField(1)->StringValue();
    EXPECT_EQ(rows, (QStringList{"7/Boom", "8/Truss"})) << prompts.messages().join('|').toStdString();

    prompts.answerFile(path);
    window->Menu_ImportTextFile();
    dialog = dlogImportRigCSV::OpenInstance();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(child<QPushButton>("pushCancel"), Qt::LeftButton);
    // Cancel may either destroy the dialog or just hide it; both pass here. The two rows from the
    // first import must still be the only ones.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(show().SQLSelect("SELECT rowID FROM Fixtures")->RecordCount(), 2);
}

// The file becomes unreadable between the choice and Import: the user is told
// why, the show, its undo history and its changed mark stay as they were, and
// the program goes on with the dialog and the progress window gone.
TEST_F(RigTextImportDialog, AFileUnreadableOnceChosenIsToldAndTheShowStaysAsItWas)
{
    delete dialog.data();
    RigWindowLinks::Install();
    fixture({"UUID", "Channel", "Name"}, {"A1", 7, "Old"});
    refresh();
    write("7,New\r\n8,Added\r\n");
    prompts.answerFile(path);
    window->Menu_ImportTextFile();
    dialog = dlogImportRigCSV::OpenInstance();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dropField(offered(), "Channel", fileFields(), 0);
    dropField(offered(), "Label", fileFields(), 1);
    // Cleared after the mapping is done, so that a changed mark seen later can come only from the
    // import.
    window->SetContentsChanged(false);
    // Read permission is taken away only now, because the dialog had to read the first record to
    // list the file's fields.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // The child paints the progress window, and a large fill is shared out to
    // the pool's threads, which the child does not have: with the pool emptied
    // here the child starts threads of its own.
    QThreadPool::globalInstance()->waitForDone();
    // The steps run in a child process, and what they do to the show, the prompts or the dialog
    // does not come back to this one. Everything to be checked is therefore gathered there into
    // one string.
    const QString seen = WithFilePermissionsBinding([&] {
        QTest::mouseClick(child<QPushButton>("pushImport"), Qt::LeftButton);
        QStringList rows;
        auto rs = show().SQLSelect("SELECT Channel || '/' || Name FROM Fixtures ORDER BY Channel");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            rows << rs->IdxField(1)->StringValue();
        return prompts.messages().join('|') + " # " + rows.join(',') + (CommandHistory::CanUndo() ? " undo" : " no undo")
               + (window->ContentsChanged() ? " changed" : " unchanged")
               + (window->findChildren<dlogGenericProgress*>().isEmpty() ? " no progress" : " progress")
               + (dialog && dialog->isVisible() ? " dialog" : " no dialog") + (ModalWorkGuard::IsHeld() ? " held" : " free");
    });
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Reads as the message told, the rows after the #, then undo, changed mark, progress window,
    // dialog and guard. The row 7/Old alone shows that neither record of the file was stored.
    EXPECT_EQ(seen,
              "The rig text file could not be opened: Permission denied # 7/Old no undo unchanged no progress no dialog free");
}

// Failures that would reach the unhandled-failure handling, which ends the program.
class UnhandledFailures {
public:
    UnhandledFailures()
        : mPrevious(EventGuard::SetUnhandledExceptionHandler([this](const EventGuard::UnhandledError& e) {
              seen << e.where + " : " + e.message;
              return true;
          }))
    {}
    ~UnhandledFailures() { EventGuard::SetUnhandledExceptionHandler(mPrevious); }
    // Must stay declared before mPrevious: members are built in this order, and the handler that
    // writes to this list is installed while mPrevious is being initialised. The destructor puts
    // the old handler back before the list goes away.
    QStringList seen;

private:
    EventGuard::Handler mPrevious;
};

// A chosen file whose first record cannot be read (a folder stands at its
// path, its read fails) is told in a box and opens no dialog; the show
// window runs on.
TEST_F(RigTextImportDialog, AFileWhoseFirstRecordCannotBeReadIsToldAndOpensNoDialog)
{
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    const struct {
        QString file;
        const char* told;
    } unreadable[] = {
        {path, "The rig text file could not be opened: "},
        {QStringLiteral("/proc/self/mem"), "The rig text file could not be read: "},
    };
    UnhandledFailures failures;
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.file.toStdString());
        // Messages add up across the cases, so they are cleared to let each case expect exactly
        // one.
        prompts.clear();
        dialog->ProcessTextFile(c.file, window);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(ModalWorkGuard::IsHeld());
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(QLatin1String(c.told))) << prompts.messages()[0].toStdString();
    }
    EXPECT_TRUE(failures.seen.isEmpty()) << failures.seen.join('|').toStdString();
}

// A folder put where the chosen file was, read again by Reset Fields or a new
// separator: the failure is told and the dialog stays, its lists and
// mappings as they were.
TEST_F(RigTextImportDialog, AFirstRecordReadAgainThatFailsIsToldAndTheDialogStays)
{
    dialog->ProcessTextFile(path, window);
    ASSERT_TRUE(dialog->isVisible());
    dialog->DropField(1, QStringLiteral("11"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    UnhandledFailures failures;
    // Reset Fields and the new separator each read the file again, which gives the two messages
    // expected below. As both reads fail, the list keeps its comma split and the mapping on row 1,
    // although Reset would otherwise clear it.
    QTest::mouseClick(child<QPushButton>("bevlResetFields"), Qt::LeftButton);
    child<QLineEdit>("editDelimiterChar")->setText(QStringLiteral(";"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(column(fileFields(), 0), (QStringList{"Channel", "Dimmer", "Position"}));
    EXPECT_EQ(fileFields().Cell(1, 1), QStringLiteral("Channel"));
    ASSERT_EQ(prompts.messages().size(), 2);
    for (const QString& told : prompts.messages())
        EXPECT_TRUE(told.startsWith("The rig text file could not be opened: ")) << told.toStdString();
    EXPECT_TRUE(failures.seen.isEmpty()) << failures.seen.join('|').toStdString();
}

TEST_F(RigTextImportDialog, TheShowWindowsImportFillsItsFieldListAndCallsItsImport)
{
    RigWindowLinks::Install();
    QStringList opened;
    // Stands in for the step that would run the import: it records the arguments as one text
    // joined by bars and returns true, so no rig data is stored here.
    MainWindowDialogs::SetFactory(QStringLiteral("ImportRigTextFile"), [&](windMain&, const QVariantList& args) {
        QStringList parts;
        for (const QVariant& a : args)
            parts << a.toString();
        opened << parts.join(QLatin1Char('|'));
        return QVariant(true);
    });
    delete dialog.data();
    prompts.answerFile(path);
    window->Menu_ImportTextFile();
    dialog = dlogImportRigCSV::OpenInstance();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    dialog->DropField(0, QStringLiteral("11"));
    child<QPushButton>("pushImport")->click();
    // The window receives the mapping in the same form as the importer does, with an empty entry 0
    // before the three file fields. The other arguments are the path, the separator and the two
    // options, both off.
    EXPECT_EQ(window->ImportFieldsArray(), (QStringList{"", "Channel", "", ""}));
    EXPECT_EQ(opened, QStringList{path + QStringLiteral("|,|false|false")});
    ShowDBTools::SetShowDataDeleteObserver(nullptr);
}

} // namespace
