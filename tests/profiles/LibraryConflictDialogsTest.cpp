/*
 * Drives the modal conflict dialogs for gobos and fixture profiles and checks the code they
 * return, what they show and how they are laid out. A test that asks a question makes two rows in
 * an in-memory database, queues a callback with whenShown, then calls the dialog's show method,
 * which blocks. The callback runs inside that call, reads the widgets and closes the dialog, so it
 * has to be queued first. The answers are 0 for cancel, 1 for the other (show or imported) copy
 * and 2 for the library's; with the apply-to-all box ticked they become 5, 3 and 4. The last test
 * puts an installed service in the dialogs' place.
 */
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "profiles/exchange/ILibraryConflictDialogs.h"
#include "profiles/library/LibraryTimeStamp.h"
#include "profiles/exchange/dlogGoboLibraryConflict.h"
#include "profiles/exchange/dlogImportGoboLibraryConflict.h"
#include "profiles/exchange/dlogProfileLibraryConflict.h"
#include "profiles/exchange/GoboConflictSide.h"
#include "platform/widgets/ImageWell.h"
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

// The gobo dialogs' 9-point reference and time stamp labels are 12 high, as
// laid out, which is a little less than a 9-point line asks for: every other
// caption must fit.
::testing::AssertionResult CaptionsFitBesideTheSmallLabels(const QWidget* d)
{
    // The filter works on widget names inside each reported line, so a label named textRef1Library
    // or textTimeStampShow is let through. A new label whose name begins the same way would go
    // unchecked too.
    QStringList misfits;
    for (const QString& line : CaptionFit::Misfits(d))
        if (!line.contains(QLatin1String("/textRef")) && !line.contains(QLatin1String("/textTimeStamp")))
            misfits << line;
    if (misfits.isEmpty())
        return ::testing::AssertionSuccess();
    // The remaining lines become the failure message, so a failing run names the captions that do
    // not fit.
    return ::testing::AssertionFailure() << misfits.join(QLatin1Char('\n')).toStdString();
}

// Two rows to show, in an in-memory table shaped like GoboLib.
struct Rows {
    // Declared before the record sets, so it is destroyed after them.
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    RecordSetPtr library, other;

    // The library row is inserted first into a new table and so gets rowID 1, the other gets rowID
    // 2; the two selects below rely on that order. An image, if given, goes to the library row
    // only.
    Rows(double libraryStamp, double otherStamp, const QByteArray& image = {})
    {
        EXPECT_TRUE(db->CreateDatabase());
        EXPECT_TRUE(
            db->SQLExecute("CREATE TABLE G (rowID integer PRIMARY KEY, Title varchar, Name varchar, Manufacturer varchar, "
                           "Size1 varchar, Reference1 varchar, TimeStamp double, Image blob)"));
        auto insert = db->Prepare(
            "INSERT INTO G (Title, Name, Manufacturer, Size1, Reference1, TimeStamp, Image) VALUES (?,?,?,?,?,?,?)");
        // Title, manufacturer, size and reference differ between the rows, so a test can tell
        // which row a label was filled from. Name is the same, as both stand for one item.
        insert->SQLExecute({"Lib", "Spot", "Rosco", "B", "77", libraryStamp, image});
        insert->SQLExecute({"Other", "Spot", "Acme", "M", "78", otherStamp, QByteArray()});
        library = db->SQLSelect("SELECT * FROM G WHERE rowID = 1");
        other = db->SQLSelect("SELECT * FROM G WHERE rowID = 2");
    }
};

// Runs `act` on the dialog once it is shown modally.
void whenShown(QDialog* dialog, std::function<void()> act)
{
    // A zero timer fires only when an event loop runs, which here is the dialog's own modal loop.
    // `act` is copied into the timer, but what it captures by reference must live until the
    // blocking call returns. With the dialog as context, the callback is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, dialog, [dialog, act] {
        EXPECT_TRUE(dialog->isVisible());
        act();
    });
}

// One row of the answer table, shared by the gobo and the profile suites. The profile suite works
// out the expected preselection from the stamps and does not read expectLibraryPreselected.
struct Case {
    const char* what;
    double libraryStamp, otherStamp;
    bool expectLibraryPreselected;
    int choose; // 0 keep the preselection, 1 the other side, 2 the library
    bool tick;
    bool ok;
    int expected;
};

// GoogleTest finds this overload by the argument's type and prints the sentence instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// A strictly newer library is needed to preselect it: 20 against 10 gives the library and 2, while
// 10 against 10 gives the other and 1. Ticking the box turns 1 into 3, 2 into 4 and 0 into 5.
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
        // The cast gives both branches of the conditional one pointer type; two different derived
        // pointers would not convert to each other.
        GoboConflictDialog* d = import ? static_cast<GoboConflictDialog*>(dlogImportGoboLibraryConflict::ImplicitInstance())
                                       : dlogGoboLibraryConflict::ImplicitInstance();
        EXPECT_EQ(d->radoShowDoc->text(), import ? "Imported Library" : "Show Document");
        Rows rows(c.libraryStamp, c.otherStamp);
        whenShown(d, [&] {
            // Checked before any button is changed, since this is the state the dialog chose by
            // itself from the stamps.
            EXPECT_EQ(d->radoAppLibrary->isChecked(), c.expectLibraryPreselected);
            if (c.choose == 1)
                d->radoShowDoc->setChecked(true);
            if (c.choose == 2)
                d->radoAppLibrary->setChecked(true);
            d->chbxApplyToAll->setChecked(c.tick);
            // A real mouse click ends the modal loop, so the blocked call below returns with the
            // code for the state set here.
            QTest::mouseClick(c.ok ? d->pushOK : d->pushCancel, Qt::LeftButton);
        });
        // The callback above runs during this call, not before it.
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
    // The same steps as in the gobo suite, with the tick set before the click because the answer
    // depends on it.
    whenShown(d, [&] {
        // The library is preselected only when the show's version is the older one.
        EXPECT_EQ(d->radoAppLibrary->isChecked(), c.otherStamp < c.libraryStamp);
        if (c.choose == 1)
            d->radoShowDoc->setChecked(true);
        if (c.choose == 2)
            d->radoAppLibrary->setChecked(true);
        d->chbxApplyToAll->setChecked(c.tick);
        QTest::mouseClick(c.ok ? d->pushOK : d->pushCancel, Qt::LeftButton);
    });
    EXPECT_EQ(d->ShowProfileConflictDialog(*rows.library, *rows.other), c.expected);
    // These read the widgets after the dialog has closed, so the instance and its texts must
    // outlast the call.
    EXPECT_EQ(d->windowTitle(), "Fixture Profile Library Conflict");
    EXPECT_EQ(d->textFixture->text(), "Spot");
    EXPECT_EQ(d->textManfacturer->text(), "Acme"); // the show row's
    EXPECT_TRUE(CaptionsFit(d));
}

INSTANTIATE_TEST_SUITE_P(Choices, ProfileConflictDialogTest, ::testing::ValuesIn(kCases));

TEST(GoboConflictDialogContentTest, ShowsBothGobosAndClosesAsCancel)
{
    // Twice as wide as high, so that a picture stretched to a square would show in the size check
    // below.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    // A stamp counts seconds from LibraryTimeStamp's zero moment, so the distance from there to
    // the chosen time makes a stamp whose clock time is known. The other row gets 1 and no image.
    Rows rows(LibraryTimeStamp::ToDateTime(0).secsTo(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))), 1, jpeg);

    auto* d = dlogGoboLibraryConflict::ImplicitInstance();
    whenShown(d, [&] {
        EXPECT_EQ(d->windowTitle(), "Gobo Library Conflict");
        EXPECT_EQ(d->StaticText1->text(), "The show has a gobo/colour that is already in the Applications gobo library.");
        EXPECT_EQ(d->sideLibrary->textTitle->text(), "Lib");
        EXPECT_EQ(d->sideLibrary->textRef[0]->text(), "Ref 1 - B:77");
        EXPECT_EQ(d->sideShow->textCatalog->text(), "Acme");
        EXPECT_TRUE(d->sideLibrary->textTimeStamp->text().startsWith("Time Stamp - "));
        // The hour may come with or without a leading zero, so only the clock time is looked for
        // and the date format is left open.
        EXPECT_TRUE(d->sideLibrary->textTimeStamp->text().contains("7:08:09")
                    || d->sideLibrary->textTimeStamp->text().contains("07:08:09"))
            << d->sideLibrary->textTimeStamp->text().toStdString();
        EXPECT_TRUE(CaptionsFitBesideTheSmallLabels(d));
        // 40 by 20 is enlarged five times to 200 by 100.
        EXPECT_EQ(d->sideLibrary->imgeImage->image().size(), QSize(200, 100)); // fitted, keeping its shape
        EXPECT_FALSE(d->sideShow->imgeImage->HasImage());
        // Closing without a button must count as a plain cancel, hence the 0 expected below.
        d->close();
    });
    EXPECT_EQ(d->ShowGoboConflictDialog(*rows.library, *rows.other), 0);
}

// Encodes a plain blue picture of the given size in memory, so the tests need no image file. The
// buffer writes straight into the returned array.
QByteArray Jpeg(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return jpeg;
}

TEST(GoboConflictDialogContentTest, LayoutOfBothClasses)
{
    for (bool import : {true, false}) {
        GoboConflictDialog* d = import ? static_cast<GoboConflictDialog*>(dlogImportGoboLibraryConflict::ImplicitInstance())
                                       : dlogGoboLibraryConflict::ImplicitInstance();
        EXPECT_EQ(d->size(), QSize(600, 522));
        // The gobo dialogs offer no close button in the title bar, unlike the profile dialog,
        // whose test expects one.
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        // OK spans 408 to 488, which leaves 12 pixels before Cancel at 500.
        EXPECT_EQ(d->pushOK->geometry(), QRect(408, 478, 80, 20));
        EXPECT_EQ(d->pushCancel->x(), 500);
        EXPECT_TRUE(d->pushOK->isDefault());
        for (const char* name : {"textRef1Library", "textRef4Show", "textTimeStampLibrary", "textTimeStampShow"}) {
            auto* label = d->findChild<QLabel*>(name);
            // An assertion rather than an expectation, because the next line dereferences the
            // label.
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->font().pointSize(), 9) << name;
        }
        // The 12 here is the label height that CaptionsFitBesideTheSmallLabels makes its exception
        // for.
        EXPECT_EQ(d->findChild<QLabel*>("textRef3Library")->geometry(), QRect(55, 420, 200, 12));
        EXPECT_EQ(d->findChild<QLabel*>("textTimeStampShow")->geometry(), QRect(344, 454, 200, 12));
        EXPECT_TRUE(d->findChild<ImageWell*>("imgeImageShow"));
        EXPECT_TRUE(CaptionsFitBesideTheSmallLabels(d));
        d->deleteLater();
    }
    // No event loop runs at this point, so the deletions asked for by deleteLater are carried out
    // here explicitly and the laid-out dialogs do not linger into later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GoboConflictDialogContentTest, PicturesFitTheWellAndEmptyPairsShowTheirFrame)
{
    struct Picture {
        int w, h;
        QSize shown;
        qsizetype padding; // bytes after the picture's end, which no decoder reads
    };
    // 100 by 50 is doubled to 200 by 100, and 400 by 800 is cut to a quarter, 100 by 200. The
    // third repeats the first with 17 MiB of zero bytes behind it: a very large blob must still
    // show its picture.
    for (const Picture& p :
         {Picture{100, 50, {200, 100}, 0}, Picture{400, 800, {100, 200}, 0}, Picture{100, 50, {200, 100}, 17 * 1024 * 1024}}) {
        Rows rows(1, 2, Jpeg(p.w, p.h) + QByteArray(p.padding, '\0'));
        auto* d = dlogGoboLibraryConflict::ImplicitInstance();
        QSize shown;
        QString ref3;
        whenShown(d, [&] {
            shown = d->sideLibrary->imgeImage->image().size();
            ref3 = d->sideLibrary->textRef[2]->text();
            d->pushCancel->click();
        });
        d->ShowGoboConflictDialog(*rows.library, *rows.other);
        EXPECT_EQ(shown, p.shown);
        // A caption has the form "Ref n - size:reference", as in "Ref 1 - B:77". The table has no
        // third pair of columns, so only the frame is left.
        EXPECT_EQ(ref3, "Ref 3 - :");
    }
}

TEST(GoboConflictDialogContentTest, AMissingSideCountsAsChangedWhenTheFillingBegan)
{
    // A missing side counts as stamped now. With the library missing and the other copy a million
    // seconds old, the library is the newer one, is preselected and OK gives 2; with the other
    // copy stamped later, it wins and OK gives 1. A million seconds is about eleven and a half
    // days, so the time the test takes cannot tip the comparison.
    struct MissingCase {
        const char* what;
        bool libraryMissing;
        double presentStamp; // seconds from now
        bool libraryPreselected;
    };
    const MissingCase cases[] = {
        {"library missing, other copy older than now", true, -1e6, true},
        {"library missing, other copy stamped later", true, 1e6, false},
        {"other missing, library copy older than now", false, -1e6, false},
        {"other missing, library copy stamped later", false, 1e6, true},
    };
    for (const MissingCase& c : cases) {
        const double stamp = LibraryTimeStamp::Now() + c.presentStamp;
        Rows rows(stamp, stamp, Jpeg(20, 20));
        // No row has this id, which gives a record set without rows; it is still an object that
        // can be dereferenced below.
        RecordSetPtr none = rows.db->SQLSelect("SELECT * FROM G WHERE rowID = 99");
        for (bool import : {true, false}) {
            GoboConflictDialog* d = import ? static_cast<GoboConflictDialog*>(dlogImportGoboLibraryConflict::ImplicitInstance())
                                           : dlogGoboLibraryConflict::ImplicitInstance();
            GoboConflictSide& missing = c.libraryMissing ? *d->sideLibrary : *d->sideShow;
            bool bothOffered = false, appChecked = false, emptySide = false;
            whenShown(d, [&] {
                // The missing side stays selectable, so the user may still pick the copy that does
                // not exist.
                bothOffered = d->radoAppLibrary->isEnabled() && d->radoShowDoc->isEnabled() && d->pushOK->isEnabled();
                appChecked = d->radoAppLibrary->isChecked();
                // A missing side is blank throughout, even its reference caption, whereas a
                // present row with an empty pair still shows "Ref 3 - :".
                emptySide = !missing.imgeImage->HasImage() && missing.textTitle->text().isEmpty()
                            && missing.textRef[0]->text().isEmpty() && missing.textTimeStamp->text().isEmpty();
                d->pushOK->click();
            });
            const int answer = c.libraryMissing ? d->ShowGoboConflictDialog(*none, *rows.other)
                                                : d->ShowGoboConflictDialog(*rows.library, *none);
            EXPECT_TRUE(bothOffered) << c.what;
            EXPECT_TRUE(emptySide) << c.what;
            EXPECT_EQ(appChecked, c.libraryPreselected) << c.what;
            EXPECT_EQ(answer, c.libraryPreselected ? 2 : 1) << c.what;
        }
    }
}

TEST(ProfileConflictDialogContentTest, LayoutAndTheCloseBoxAndEscape)
{
    Rows rows(10, 20);
    auto* d = dlogProfileLibraryConflict::ImplicitInstance();
    EXPECT_EQ(d->size(), QSize(600, 281));
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d->pushOK->x(), 408);
    // A fresh instance that has not been filled from any row, so this is the label's starting
    // text.
    EXPECT_EQ(dlogProfileLibraryConflict().textManfacturer->text(), "Untitled");
    // One way to end the dialog and its answer while the apply-to-all box is ticked. The close box
    // ignores the tick and gives 0, Escape acts as Cancel and gives 5, and Return on OK gives 3
    // because the show copy, 20 against 10, is preselected.
    struct Closing {
        const char* what;
        std::function<void(dlogProfileLibraryConflict*)> close;
        int expected;
    };
    const Closing closings[] = {
        {"close box", [](dlogProfileLibraryConflict* w) { w->close(); }, 0},
        {"Escape", [](dlogProfileLibraryConflict* w) { QTest::keyClick(w, Qt::Key_Escape); }, 5},
        {"Return", [](dlogProfileLibraryConflict* w) { QTest::keyClick(w->pushOK, Qt::Key_Return); }, 3},
    };
    for (const Closing& c : closings) {
        d = dlogProfileLibraryConflict::ImplicitInstance();
        whenShown(d, [&] {
            d->chbxApplyToAll->setChecked(true);
            c.close(d);
        });
        EXPECT_EQ(d->ShowProfileConflictDialog(*rows.library, *rows.other), c.expected) << c.what;
        EXPECT_EQ(d->textTimeStampShow->text(), LibraryTimeStamp::ShortDateLongTime(20)) << c.what;
    }
}

TEST(ProfileConflictDialogContentTest, AMissingCopyCountsAsSavedWhenTheFillingBegan)
{
    // Follows the gobo rule that a missing copy counts as stamped now, and adds the case with
    // neither copy. There the library is not the newer one, so the show is preselected and OK
    // gives 1.
    struct MissingCase {
        const char* what;
        bool libraryMissing;
        bool showMissing;
        double presentStamp; // seconds from now
        bool libraryPreselected;
    };
    const MissingCase cases[] = {
        {"library missing, show copy older than now", true, false, -1e6, true},
        {"library missing, show copy stamped later", true, false, 1e6, false},
        {"show missing, library copy older than now", false, true, -1e6, false},
        {"show missing, library copy stamped later", false, true, 1e6, true},
        {"both missing", true, true, 0, false},
    };
    for (const MissingCase& c : cases) {
        const double stamp = LibraryTimeStamp::Now() + c.presentStamp;
        Rows rows(stamp, stamp);
        RecordSetPtr none = rows.db->SQLSelect("SELECT * FROM G WHERE rowID = 99");
        // A second empty set, so that the two arguments are separate objects when both copies are
        // missing.
        RecordSetPtr noneEither = rows.db->SQLSelect("SELECT * FROM G WHERE rowID = 99");
        auto* d = dlogProfileLibraryConflict::ImplicitInstance();
        bool bothOffered = false, appChecked = false;
        QString libraryTime, showTime, name;
        whenShown(d, [&] {
            bothOffered = d->radoAppLibrary->isEnabled() && d->radoShowDoc->isEnabled() && d->pushOK->isEnabled();
            appChecked = d->radoAppLibrary->isChecked();
            libraryTime = d->textTimeStampLibrary->text();
            showTime = d->textTimeStampShow->text();
            name = d->textFixture->text();
            d->pushOK->click();
        });
        const int answer
            = d->ShowProfileConflictDialog(c.libraryMissing ? *none : *rows.library, c.showMissing ? *noneEither : *rows.other);
        EXPECT_TRUE(bothOffered) << c.what;
        EXPECT_EQ(appChecked, c.libraryPreselected) << c.what;
        EXPECT_EQ(answer, c.libraryPreselected ? 2 : 1) << c.what;
        EXPECT_EQ(libraryTime.isEmpty(), c.libraryMissing) << c.what;
        EXPECT_EQ(showTime.isEmpty(), c.showMissing) << c.what;
        // The name comes from the show's row alone: it reads "Untitled" without that row, even
        // when the library has the profile.
        EXPECT_EQ(name, c.showMissing ? "Untitled" : "Spot") << c.what;
    }
}

TEST(LibraryConflictDialogsTest, AnInstalledServiceAnswersInsteadOfTheDialogs)
{
    struct Always : ILibraryConflictDialogs {
        int ShowProfileConflictDialog(RecordSet&, RecordSet&) override { return 4; }
        int ShowImportGoboConflictDialog(RecordSet&, RecordSet&) override { return 3; }
        int ShowShowGoboConflictDialog(RecordSet&, RecordSet&) override { return 5; }
    } always;
    Rows rows(1, 2);
    // Only the address of a local object is handed over, so it must be taken back before the test
    // ends.
    ILibraryConflictDialogs::setInstance(&always);
    EXPECT_EQ(ILibraryConflictDialogs::instance().ShowImportGoboConflictDialog(*rows.library, *rows.other), 3);
    ILibraryConflictDialogs::setInstance(nullptr);
    // After the reset, instance() still returns a service, only no longer the local one.
    EXPECT_NE(&ILibraryConflictDialogs::instance(), &always);
}

} // namespace
