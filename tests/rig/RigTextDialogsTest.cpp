// The rig text export and import dialogs: their lists, presets, drops and
// what they hand on.

#include "RigShowFixture.h"

#include "../support/CaptionFit.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "rig/textfiles/RigTextFields.h"
#include "rig/textfiles/RigTextListTips.h"
#include "rig/textfiles/dlogImportRigCSV.h"
#include "rig/textfiles/dlogRigTextExport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

QStringList column(const FwListBox& list, int64_t c)
{
    QStringList out;
    for (int64_t r = 0; r < list.ListCount(); ++r)
        out << list.Cell(r, c);
    return out;
}

int64_t rowOf(const QStringList& names, const char* name) { return names.indexOf(QString::fromLatin1(name)); }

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
    QStringList expected = exportNames;
    expected.removeAll(QStringLiteral("Fixture Power"));
    expected.removeAll(QStringLiteral("Lamp Power"));
    expected.removeAll(QStringLiteral("Weight"));
    EXPECT_EQ(importNames, expected);
    // Every offered name is one the import or the catalogue knows.
    for (const QString& name : importNames)
        EXPECT_GE(RigTextFields::ImportIdOf(name), 0) << name.toStdString();
    EXPECT_EQ(RigTextFields::ImportIdOf(QStringLiteral("internal id")), int(RigTextFields::InternalID));
    EXPECT_EQ(RigTextFields::ImportIdOf(QStringLiteral("Channel ")), -1);
}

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
        dialog = std::make_unique<dlogRigTextExport>(window);
        dialog->SetExporter([this](const QString& s, const QString& f, bool h, bool l, bool w) { calls << Call{s, f, h, l, w}; });
        dialog->PopulateDatabaseFieldsListBox();
    }
    void TearDown() override
    {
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
    EXPECT_EQ(RigTextListTips::CellTip(offered(), rowOf(names, "DMX Universe"), 0),
              QStringLiteral("Use Application preferences to set Universe format before import."));
    EXPECT_EQ(RigTextListTips::CellTip(offered(), rowOf(names, "DMX Universe/Address Formatted"), 0),
              QStringLiteral("Use Application preferences to set DMX Universe/Address format before import."));
    EXPECT_TRUE(RigTextListTips::CellTip(offered(), rowOf(names, "Channel"), 0).isEmpty());
    EXPECT_TRUE(CaptionsFit(dialog.get()));
}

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
    dialog->UserActionDispatch(QStringLiteral("set eos fields"));
    EXPECT_EQ(exportList().ListCount(), 19);
    EXPECT_EQ(exportList().Cell(12, 0), QStringLiteral("Channel"));
    EXPECT_EQ(child<QLineEdit>("editDelimiterChar")->text(), QStringLiteral(","));
    dialog->UserActionDispatch(QStringLiteral("Clear Export List"));
    EXPECT_EQ(exportList().ListCount(), 0);
    dialog->UserActionDispatch(QStringLiteral("Add All Fields"));
    EXPECT_EQ(column(exportList(), 0), RigTextFields::ExportListNames());
    exportList().ListIndex(1);
    dialog->UserActionDispatch(QStringLiteral("Remove Field"));
    EXPECT_EQ(exportList().ListCount(), 65);
    EXPECT_EQ(exportList().Cell(1, 0), QStringLiteral("Beam DMX Universe"));
    dialog->UserActionDispatch(QStringLiteral("Nothing"));
    EXPECT_EQ(exportList().ListCount(), 65);
}

TEST_F(RigTextExportDialog, DropsInsertTheOfferedFieldAndForeignPayloadsAreIgnored)
{
    const QStringList names = column(offered(), 0);
    const QString channel = QString::number(rowOf(names, "Channel"));
    dialog->DropField(-1, channel);
    dialog->DropField(-1, QString::number(rowOf(names, "Position")));
    dialog->DropField(0, QString::number(rowOf(names, "Filter")));
    EXPECT_EQ(column(exportList(), 0), (QStringList{"Filter", "Channel", "Position"}));
    for (const char* payload : {"zz", "", "1.5", "-1", "66", "9999999999999999999"})
        dialog->DropField(0, QString::fromLatin1(payload));
    EXPECT_EQ(exportList().ListCount(), 3);
}

TEST_F(RigTextExportDialog, OKHandsTheListAndOptionsToTheExporterOnlyWhenThereAreFields)
{
    dialog->UserActionDispatch(QStringLiteral("Clicked OK"));
    EXPECT_TRUE(calls.isEmpty());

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
    EXPECT_EQ(calls[0].fields, QStringLiteral("Lightwright ID,Channel,Unit Number"));
    EXPECT_TRUE(calls[0].header);
    EXPECT_FALSE(calls[0].lightwright);
    EXPECT_TRUE(calls[0].windows);
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
}

class RigTextImportDialog : public RigShowTest {
protected:
    struct Call {
        QStringList mapping;
        QString file, delimiter;
        bool ignoreFirst, lightwright;
    };
    QList<Call> calls;
    QTemporaryDir folder;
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
        if (dialog)
            dialog->reject();
        delete dialog.data();
        RigShowTest::TearDown();
    }
    void write(const QByteArray& bytes)
    {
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
    child<QLineEdit>("editDelimiterChar")->setText(QStringLiteral(";"));
    EXPECT_EQ(column(fileFields(), 0), QStringList{QStringLiteral("Channel,Dimmer,Position")});
    EXPECT_EQ(column(fileFields(), 1), QStringList{QString()});
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(true);
    EXPECT_FALSE(child<QLineEdit>("editDelimiterChar")->isEnabled());
    child<QCheckBox>("ckbxTabDelimiter")->setChecked(false);
    EXPECT_EQ(fileFields().ListCount(), 3);
}

TEST_F(RigTextImportDialog, ImportHandsTheMappingAndOptionsOnAndCloses)
{
    dialog->ProcessTextFile(path, window);
    dialog->DropField(0, QStringLiteral("11"));
    dialog->DropField(1, QStringLiteral("zz"));
    dialog->DropField(-1, QStringLiteral("3"));
    dialog->DropField(2, QStringLiteral("63"));
    EXPECT_EQ(column(fileFields(), 1), (QStringList{"Channel", "", ""}));
    child<QPushButton>("pushImport")->click();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].mapping, (QStringList{"", "Channel", "", ""}));
    EXPECT_EQ(calls[0].file, path);
    EXPECT_EQ(calls[0].delimiter, QStringLiteral(","));
    EXPECT_FALSE(calls[0].ignoreFirst);
    EXPECT_FALSE(calls[0].lightwright);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(dlogImportRigCSV::OpenInstance(), nullptr);
}

TEST_F(RigTextImportDialog, TheHeadingButtonsMapByTheirTables)
{
    write("X Location,3D Location-X,__UID,#Device,Fixture Power,serial number,Dimmer,Way #,Circuit\n");
    dialog->ProcessTextFile(path, window);
    dialog->bevlSuggeted_Action();
    EXPECT_EQ(column(fileFields(), 1),
              (QStringList{"Location X", "Location X", "External ID", "Fixture Type", "", "Serial Number", "", "", "Circuit"}));
    dialog->bevlLightwright_Action();
    EXPECT_EQ(column(fileFields(), 1),
              (QStringList{"Location X", "Location X", "External ID", "Fixture Type", "", "Serial Number",
                           "DMX Universe/Address Formatted", "Multicore Way", "Circuit"}));
    EXPECT_FALSE(child<QCheckBox>("ckbxLightwrightFieldFormatted")->isChecked());
    dialog->bevlResetFields_Action();
    EXPECT_EQ(column(fileFields(), 1), QStringList(9, QString()));
}

TEST_F(RigTextImportDialog, TheShowWindowsImportFillsItsFieldListAndCallsItsImport)
{
    RigWindowLinks::Install();
    QStringList opened;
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
    EXPECT_EQ(window->ImportFieldsArray(), (QStringList{"", "Channel", "", ""}));
    EXPECT_EQ(opened, QStringList{path + QStringLiteral("|,|false|false")});
    ShowDBTools::SetShowDataDeleteObserver(nullptr);
}

} // namespace
