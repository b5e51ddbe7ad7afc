#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/ILibraryConflictDialogs.h"
#include "profiles/LibraryTimeStamp.h"
#include "profiles/dlogGoboLibraryConflict.h"
#include "profiles/dlogImportGoboLibraryConflict.h"
#include "profiles/dlogProfileLibraryConflict.h"
#include "profiles/GoboConflictSide.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Two rows to show, in an in-memory table shaped like GoboLib.
struct Rows {
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    RecordSetPtr library, other;

    Rows(double libraryStamp, double otherStamp, const QByteArray& image = {})
    {
        EXPECT_TRUE(db->CreateDatabase());
        EXPECT_TRUE(
            db->SQLExecute("CREATE TABLE G (rowID integer PRIMARY KEY, Title varchar, Name varchar, Manufacturer varchar, "
                           "Size1 varchar, Reference1 varchar, TimeStamp double, Image blob)"));
        auto insert = db->Prepare(
            "INSERT INTO G (Title, Name, Manufacturer, Size1, Reference1, TimeStamp, Image) VALUES (?,?,?,?,?,?,?)");
        insert->SQLExecute({"Lib", "Spot", "Rosco", "B", "77", libraryStamp, image});
        insert->SQLExecute({"Other", "Spot", "Acme", "M", "78", otherStamp, QByteArray()});
        library = db->SQLSelect("SELECT * FROM G WHERE rowID = 1");
        other = db->SQLSelect("SELECT * FROM G WHERE rowID = 2");
    }
};

// Runs `act` on the dialog once it is shown modally.
void whenShown(QDialog* dialog, std::function<void()> act)
{
    QTimer::singleShot(0, dialog, [dialog, act] {
        EXPECT_TRUE(dialog->isVisible());
        act();
    });
}

struct Case {
    const char* what;
    double libraryStamp, otherStamp;
    bool expectLibraryPreselected;
    int choose; // 0 keep the preselection, 1 the other side, 2 the library
    bool tick;
    bool ok;
    int expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const Case kCases[] = {
    {"library newer, OK keeps the library", 20, 10, true, 0, false, true, 2},
    {"other newer, OK keeps the other", 10, 20, false, 0, false, true, 1},
    {"equal stamps preselect the other", 10, 10, false, 0, false, true, 1},
    {"other chosen for all", 20, 10, true, 1, true, true, 3},
    {"library chosen for all", 10, 20, false, 2, true, true, 4},
    {"cancel", 10, 20, false, 0, false, false, 0},
    {"cancel for all", 10, 20, false, 0, true, false, 5},
};

class GoboConflictDialogTest : public ::testing::TestWithParam<Case> {};

TEST_P(GoboConflictDialogTest, AnswersTheCodeOfTheChoice)
{
    const Case& c = GetParam();
    for (bool import : {true, false}) {
        GoboConflictDialog* d = import ? static_cast<GoboConflictDialog*>(dlogImportGoboLibraryConflict::ImplicitInstance())
                                       : dlogGoboLibraryConflict::ImplicitInstance();
        EXPECT_EQ(d->radioOther->text(), import ? "Imported Library" : "Show Document");
        Rows rows(c.libraryStamp, c.otherStamp);
        whenShown(d, [&] {
            EXPECT_EQ(d->radioApplicationLibrary->isChecked(), c.expectLibraryPreselected);
            if (c.choose == 1)
                d->radioOther->setChecked(true);
            if (c.choose == 2)
                d->radioApplicationLibrary->setChecked(true);
            d->chbxApplyToAll->setChecked(c.tick);
            QTest::mouseClick(c.ok ? d->pushOK : d->pushCancel, Qt::LeftButton);
        });
        EXPECT_EQ(d->ShowGoboConflictDialog(*rows.library, *rows.other), c.expected);
        EXPECT_FALSE(d->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, GoboConflictDialogTest, ::testing::ValuesIn(kCases));

class ProfileConflictDialogTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProfileConflictDialogTest, AnswersTheCodeOfTheChoice)
{
    const Case& c = GetParam();
    auto* d = dlogProfileLibraryConflict::ImplicitInstance();
    Rows rows(c.libraryStamp, c.otherStamp);
    whenShown(d, [&] {
        // The library is preselected only when the show's version is the older one.
        EXPECT_EQ(d->radioApplicationLibrary->isChecked(), c.otherStamp < c.libraryStamp);
        if (c.choose == 1)
            d->radioShowDocument->setChecked(true);
        if (c.choose == 2)
            d->radioApplicationLibrary->setChecked(true);
        d->chbxApplyToAll->setChecked(c.tick);
        QTest::mouseClick(c.ok ? d->pushOK : d->pushCancel, Qt::LeftButton);
    });
    EXPECT_EQ(d->ShowProfileConflictDialog(*rows.library, *rows.other), c.expected);
    EXPECT_EQ(d->windowTitle(), "Fixture Profile Library Conflict");
    EXPECT_EQ(d->labelName->text(), "Spot");
    EXPECT_EQ(d->labelManufacturer->text(), "Acme"); // the show row's
    EXPECT_TRUE(CaptionsFit(d));
}

INSTANTIATE_TEST_SUITE_P(Choices, ProfileConflictDialogTest, ::testing::ValuesIn(kCases));

TEST(GoboConflictDialogContentTest, ShowsBothGobosAndClosesAsCancel)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    Rows rows(LibraryTimeStamp::ToDateTime(0).secsTo(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))), 1, jpeg);

    auto* d = dlogGoboLibraryConflict::ImplicitInstance();
    whenShown(d, [&] {
        EXPECT_EQ(d->windowTitle(), "Gobo Library Conflict");
        EXPECT_EQ(d->labelMessage->text(), "The show has a gobo/colour that is already in the Applications gobo library.");
        EXPECT_EQ(d->sideApplication->labelTitle->text(), "Lib");
        EXPECT_EQ(d->sideApplication->labelRef[0]->text(), "Ref 1 - B:77");
        EXPECT_EQ(d->sideOther->labelManufacturer->text(), "Acme");
        EXPECT_TRUE(d->sideApplication->labelTimeStamp->text().startsWith("Time Stamp - "));
        EXPECT_TRUE(d->sideApplication->labelTimeStamp->text().contains("7:08:09")
                    || d->sideApplication->labelTimeStamp->text().contains("07:08:09"))
            << d->sideApplication->labelTimeStamp->text().toStdString();
        EXPECT_TRUE(CaptionsFit(d));
        const QPixmap shown = d->sideApplication->canvasImage->pixmap();
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown.width(), 2 * shown.height()); // fitted, keeping its shape
        d->close();
    });
    EXPECT_EQ(d->ShowGoboConflictDialog(*rows.library, *rows.other), 0);
}

TEST(LibraryConflictDialogsTest, AnInstalledServiceAnswersInsteadOfTheDialogs)
{
    struct Always : ILibraryConflictDialogs {
        int ShowProfileConflictDialog(RecordSet&, RecordSet&) override { return 4; }
        int ShowImportGoboConflictDialog(RecordSet&, RecordSet&) override { return 3; }
        int ShowShowGoboConflictDialog(RecordSet&, RecordSet&) override { return 5; }
    } always;
    Rows rows(1, 2);
    ILibraryConflictDialogs::setInstance(&always);
    EXPECT_EQ(ILibraryConflictDialogs::instance().ShowImportGoboConflictDialog(*rows.library, *rows.other), 3);
    ILibraryConflictDialogs::setInstance(nullptr);
    EXPECT_NE(&ILibraryConflictDialogs::instance(), &always);
}

} // namespace
