/*
 * Checks the preference store, the preferences window that edits it, and the window that manages
 * stored images. A preference can live in three places: the store's memory, read with GetPref; its
 * JSON file, read with Data and PrefNames; and, for the mail password, the credential store. The
 * tests tell these apart to pin down when a change reaches which one. Each test works with the
 * fixture's data folder, scripted prompts and a credential store in memory. The image tests write
 * files first and open the window afterwards, because it reads the folder when it is built.
 */
#include "../ReportKitFolders.h"
#include "platform/widgets/ImageWell.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/graphics/RawJpegImporter.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/designer/winImageViewer.h"
#include "reports/kit/designer/winPreferences.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "support/CaptionFit.h"
#include "support/FilePermissions.h"
#include "support/FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class DesignerToolWindows : public ReportKitFolders {
protected:
    void SetUp() override
    {
        // The order matters: the folder comes first, then the application name, which is part of
        // the file name, and last the load, which looks for that file.
        ReportKitFolders::SetUp();
        PreferencesModule::SetAppName("orvane");
        PreferencesModule::LoadPrefs();
    }
    QString PrefsPath() const { return DataFolder() + "/orvane Preferences.json"; }
    QByteArray PrefsText() const
    {
        QFile f(PrefsPath());
        // Read from disk on each call, so a test sees what was really written. A file that is
        // missing or cannot be opened gives an empty text, from which PrefNames and Data find
        // nothing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList PrefNames() const
    {
        QStringList names;
        for (const QJsonValue& v : QJsonDocument::fromJson(PrefsText()).array())
            names << v.toObject().value("name").toString();
        // Sorted so that the checks do not depend on the order in which the store writes its
        // entries.
        names.sort();
        return names;
    }
    QJsonValue Data(const QString& name) const
    {
        for (const QJsonValue& v : QJsonDocument::fromJson(PrefsText()).array())
            if (v.toObject().value("name").toString() == name)
                return v.toObject().value("data");
        // A null value, so a missing name and a stored null look the same to the caller.
        return {};
    }

    ScriptedPrompts prompts;
    // The scoped members follow the objects they refer to and are therefore destroyed before them.
    ScopedPrompts scopedPrompts{prompts};
    MemoryCredentialStore credentials;
    ScopedCredentialStore scopedCredentials{credentials};
};

} // namespace

// ---- the preference store ----------------------------------------------------------------

TEST_F(DesignerToolWindows, TheStoreWritesItsFileInTheDataFolderAndKeepsEachValuesKind)
{
    EXPECT_EQ(PreferencesModule::PrefsFile().NativePath(), PrefsPath());
    PreferencesModule::SetPref("A", "boolean", true);
    PreferencesModule::SetPref("Favourites", "Array", "a||b");
    PreferencesModule::SavePrefs();
    EXPECT_EQ(Data("A"), QJsonValue(true));
    PreferencesModule::LoadPrefs();
    EXPECT_EQ(PreferencesModule::GetPref("A"), QVariant(true));
    EXPECT_EQ(PreferencesModule::GetPref("Favourites"), QVariant("a||b"));
    PreferencesModule::SavePrefs();
    // The first save wrote a JSON boolean. After a load the same value is written as the text
    // "True", so the file can contain either form, while GetPref gives true after reading the
    // boolean.
    EXPECT_EQ(Data("A"), QJsonValue("True"));
}

TEST_F(DesignerToolWindows, TheApplicationNameDropsDebugAndExecutableEndings)
{
    // "Debug" goes in either spelling, and ".exe" is taken out wherever it stands, even in the
    // middle: "or.exevane" becomes "orvane".
    const std::pair<const char*, const char*> cases[]
        = {{"Debugorvane.exe", "orvane"}, {"orvane.debug.exe", "orvane"}, {"or.exevane", "orvane"}, {"orvane", "orvane"}};
    for (const auto& [file, name] : cases)
        EXPECT_EQ(PreferencesModule::AppNameFromFile(file), name) << file;
}

TEST_F(DesignerToolWindows, TheMailPasswordLivesOnlyInTheCredentialStore)
{
    PreferencesModule::SetPref("ServerPassword", "String", winPreferences::EncodePassword("s3cret"));
    PreferencesModule::SavePrefs();
    EXPECT_FALSE(PrefsText().contains("ServerPassword"));
    // The two stores hold different forms: the preference is the encoded text, the credential
    // store gets the plain password.
    EXPECT_EQ(credentials.value(PreferencesModule::ServerPasswordKey()), "s3cret");
    PreferencesModule::LoadPrefs();
    // The file has no entry to load the password from, so it has to come out of the credential
    // store and be encoded again for GetPref.
    EXPECT_EQ(winPreferences::DecodePassword(PreferencesModule::GetPref("ServerPassword").toString()), "s3cret");
}

TEST_F(DesignerToolWindows, ALegacyPasswordMovesIntoTheStoreAtTheNextSave)
{
    QFile f(PrefsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"([{"name": "ServerPassword", "type": "String", "data": "c2VjcmV0"},
                {"name": "ServerAddress", "type": "String", "data": "mail.example.org"}])");
    f.close();
    PreferencesModule::LoadPrefs();
    // Loading changes neither side: the old entry is still in the file and the credential store is
    // still empty. The move happens in the save below, which also drops the entry from the file.
    EXPECT_TRUE(PrefsText().contains("c2VjcmV0"));
    EXPECT_TRUE(credentials.value(PreferencesModule::ServerPasswordKey()).isEmpty());
    PreferencesModule::SavePrefs();
    EXPECT_EQ(credentials.value(PreferencesModule::ServerPasswordKey()), "secret");
    EXPECT_FALSE(PrefsText().contains("ServerPassword"));
    EXPECT_FALSE(PrefsText().contains("c2VjcmV0"));
    EXPECT_EQ(PrefNames(), QStringList{"ServerAddress"});
}

TEST_F(DesignerToolWindows, AFailingCredentialStoreIsToldAndThePasswordStaysOutOfTheFile)
{
    credentials.setAvailable(false);
    PreferencesModule::SetPref("ServerPassword", "String", winPreferences::EncodePassword("typed"));
    PreferencesModule::SavePrefs();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(PrefsText().contains("ServerPassword"));
    // With the password held back nothing is left to write, and an empty store is written as an
    // object, not as an empty array.
    EXPECT_EQ(PrefsText(), "{}");
}

TEST_F(DesignerToolWindows, PasswordsRoundTripThroughTheirBase64Lines)
{
    // 100 bytes make 136 Base64 characters, more than one line of 76 can hold, so the encoder has
    // to break the text.
    const QString longOne(100, QLatin1Char('x'));
    const QString encoded = winPreferences::EncodePassword(longOne);
    EXPECT_TRUE(encoded.contains('\n'));
    EXPECT_LE(encoded.section('\n', 0, 0).size(), 76);
    EXPECT_EQ(winPreferences::DecodePassword(encoded), longOne);
    // Text without line breaks is accepted too, and the bytes are read as UTF-8. Input with
    // characters outside the Base64 alphabet, as on the next line, gives an empty password and not
    // a partial one.
    EXPECT_EQ(winPreferences::DecodePassword(QString::fromUtf8("zwölf").toUtf8().toBase64()), "zwölf");
    EXPECT_EQ(winPreferences::DecodePassword("not base64!"), "");
}

// ---- the preferences window -------------------------------------------------------------

TEST_F(DesignerToolWindows, AnEmptyStoreShowsDefaultsAndOKStoresOnlyWhatTheWindowSet)
{
    winPreferences window;
    EXPECT_EQ(window.txtServerAddress->text(), "");
    EXPECT_EQ(window.txtServerPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(window.chkUseSecureConnection->isChecked());
    // The type can be chosen just while the secure connection is ticked, which it is not by
    // default.
    EXPECT_FALSE(window.pmConnectionType->isEnabled());
    EXPECT_EQ(window.pmConnectionType->currentText(), "TLS v1.2");
    EXPECT_TRUE(window.chkSortDBColumns->isChecked());
    window.show();
    EXPECT_TRUE(CaptionsFit(&window));

    window.ccOKCancelInstance->pbLeft()->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The text fields were not touched and leave no entry. The two that appear are values the
    // window sets itself.
    EXPECT_EQ(PrefNames(), (QStringList{"ConnectionType", "DontSortFieldnames"}));
    EXPECT_EQ(Data("ConnectionType"), QJsonValue(5));
    // The stored flag is the reverse of the check box: ticked for sorting is saved as false.
    EXPECT_EQ(Data("DontSortFieldnames"), QJsonValue(false));
}

TEST_F(DesignerToolWindows, StoredValuesAreShownAndEditsReachTheStoresMemoryAtOnceAndItsFileOnOK)
{
    PreferencesModule::SetPref("ConnectionType", "Integer", 3);
    PreferencesModule::SetPref("EMailSecureConnection", "boolean", true);
    PreferencesModule::SetPref("ServerAddress", "String", "mail.example.org");
    PreferencesModule::SetPref("ServerPassword", "String", winPreferences::EncodePassword("pw"));
    PreferencesModule::SavePrefs();
    // Kept byte for byte, to prove after Escape that the file was not written again.
    const QByteArray saved = PrefsText();
    {
        winPreferences window;
        EXPECT_EQ(window.pmConnectionType->currentText(), "TLS v1");
        EXPECT_TRUE(window.pmConnectionType->isEnabled());
        EXPECT_EQ(window.txtServerPassword->text(), "pw");
        // Setting the text by code counts as an edit, so the preference changes at this moment and
        // not at OK.
        window.txtServerAddress->setText("other.example.org");
        window.chkUseSecureConnection->setChecked(false);
        EXPECT_FALSE(window.pmConnectionType->isEnabled());
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    // Escape writes no file but undoes nothing in memory.
    EXPECT_EQ(PreferencesModule::GetPref("ServerAddress"), QVariant("other.example.org"));
    EXPECT_EQ(PreferencesModule::GetPref("EMailSecureConnection"), QVariant(false));
    EXPECT_EQ(PrefsText(), saved);

    // This second window starts from the edited values in memory, not from the file, so the secure
    // connection is off here.
    winPreferences window;
    window.txtServerPort->setText("abc");
    window.txtServerPassword->setText("new");
    window.ccOKCancelInstance->pbLeft()->click();
    // The port is stored as the text that was typed, with no check that it is a number.
    EXPECT_EQ(Data("ServerPort"), QJsonValue("abc"));
    // The type keeps its code 3 although its menu is disabled in this window; switching the secure
    // connection off does not reset it.
    EXPECT_EQ(Data("ConnectionType"), QJsonValue(3));
    EXPECT_EQ(credentials.value(PreferencesModule::ServerPasswordKey()), "new");
}

TEST_F(DesignerToolWindows, AFileThatCannotBeWrittenLeavesTheWindowOpenWithNoMessageOfItsOwn)
{
    ASSERT_TRUE(QDir().mkpath(PrefsPath())); // a folder where the file should go
    QStringList reported;
    // Notes whatever reaches the outermost handler. The list has to stay empty: the failed save
    // must be dealt with before it gets that far.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reported << e.where;
        return true;
    });
    winPreferences window;
    window.show();
    window.txtServerAddress->setText("mail.example.org");
    // Return in a text field presses the dialog's default button, so this is the same as clicking
    // OK.
    QTest::keyClick(window.txtServerAddress, Qt::Key_Return);
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_TRUE(reported.isEmpty()) << "the program's end-of-run handling is not reached";
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(window.txtServerAddress->text(), "mail.example.org");

    // Once the file can be written, OK saves and closes.
    ASSERT_TRUE(QDir().rmdir(PrefsPath()));
    QTest::keyClick(window.txtServerAddress, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Data("ServerAddress"), QJsonValue("mail.example.org"));
}

TEST_F(DesignerToolWindows, AnUnlistedConnectionTypeShowsTheLastRowAndBecomesItsCodeAtOpen)
{
    // None of these codes has a row of its own. The menu falls back to its last row, whose code is
    // 5, so a stored 2 reads 5 as soon as the window is open.
    for (const int stored : {2, 0, 9}) {
        PreferencesModule::SetPref("ConnectionType", "Integer", stored);
        winPreferences window;
        EXPECT_EQ(window.pmConnectionType->currentText(), "TLS v1.2") << stored;
        // Opening alone stores the shown row's code.
        EXPECT_EQ(PreferencesModule::GetPref("ConnectionType"), QVariant(qint64(5))) << stored;
    }
}

// ---- the stored images window -----------------------------------------------------------------

class StoredImagesWindow : public DesignerToolWindows {
protected:
    QString Images() const { return PreferencesModule::ImagesFolder().NativePath(); }
    // Writes PNG data whatever the name says, so a test can give a file another ending. A failed
    // ASSERT in here ends this helper but not the test that called it.
    void Picture(const QString& name) const
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(Images() + "/" + name, "PNG"));
    }
};

TEST_F(StoredImagesWindow, ListsOnlyPNGFilesAndSelectsTheFirst)
{
    Picture("a.PNG");
    Picture("b.jpg");
    winImageViewer window;
    // The list goes by the ending alone, without regard to case: "a.PNG" is in, while "b.jpg"
    // stays out although it holds PNG data.
    ASSERT_EQ(window.lst->ListCount(), 1);
    EXPECT_EQ(window.lst->Cell(0, 0), "a.PNG");
    EXPECT_EQ(window.lst->ListIndex(), 0);
    EXPECT_TRUE(window.imgDisplay->HasImage());
    EXPECT_TRUE(window.lst->HasBorder());
    // The two segments carry their signs and nothing more.
    EXPECT_EQ(window.segAdd->text(), "+");
    EXPECT_EQ(window.segDelete->text(), QString::fromUtf8("\u2212"));
    EXPECT_TRUE(window.segAdd->toolTip().isEmpty());
    EXPECT_TRUE(window.segDelete->toolTip().isEmpty());
    window.show();
    EXPECT_TRUE(CaptionsFit(&window));
}

TEST_F(StoredImagesWindow, ALargePictureIsShownAndAnUnreadableOneLeavesThePreview)
{
    Picture("a.png");
    // Over a hundred million pixels, still small in memory at one bit each.
    QImage large(10001, 10000, QImage::Format_Mono);
    large.fill(1);
    ASSERT_TRUE(large.save(Images() + "/b.png", "PNG"));
    QFile broken(Images() + "/c.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    // The decoding limit start-up sets is the only bound.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(RawJpegImporter::kAllocationLimitMB);
    winImageViewer window;
    ASSERT_EQ(window.lst->ListCount(), 3);
    window.lst->ListIndex(1);
    EXPECT_EQ(window.imgDisplay->image().width(), 10001);
    window.lst->ListIndex(2);
    // The broken file is listed and can be selected, but the preview still holds the wide picture
    // from the row before.
    EXPECT_EQ(window.imgDisplay->image().width(), 10001);
    QImageReader::setAllocationLimit(limit);
}

TEST_F(StoredImagesWindow, DeleteRemovesTheFileAndEscapeOrCancelRemoveNothing)
{
    Picture("a.png");
    winImageViewer window;
    // The dialog's cancel button carries the caption "Delete", so the answers read the other way
    // round: Cancel deletes and Action keeps the file. Escape therefore has to be told apart from
    // the cancel button, or dismissing the dialog would remove the picture.
    prompts.answerDismissed();
    window.segAddEditDelete1_Action(1);
    EXPECT_TRUE(QFile::exists(Images() + "/a.png"));
    EXPECT_EQ(prompts.lastDialog().cancelCaption, "Delete");

    prompts.answerDialog(Prompts::Button::Action); // "Cancel"
    window.segAddEditDelete1_Action(1);
    EXPECT_TRUE(QFile::exists(Images() + "/a.png"));

    prompts.answerDialog(Prompts::Button::Cancel); // "Delete"
    window.segAddEditDelete1_Action(1);
    EXPECT_FALSE(QFile::exists(Images() + "/a.png"));
    EXPECT_EQ(window.lst->ListCount(), 0);
    // With nothing selected, delete asks nothing.
    const auto asked = prompts.shown().size();
    window.segAddEditDelete1_Action(1);
    EXPECT_EQ(prompts.shown().size(), asked);
}

TEST_F(StoredImagesWindow, AFolderNamedLikeAPictureIsNotRemovedAndTheFailureIsShown)
{
    // The ending is enough to get a folder into the list. The file inside keeps it from being
    // empty, so removing it as an empty folder fails as well.
    QDir().mkpath(Images() + "/x.png");
    QFile inside(Images() + "/x.png/keep.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    winImageViewer window;
    ASSERT_EQ(window.lst->ListCount(), 1);
    prompts.answerDialog(Prompts::Button::Cancel);
    window.segAddEditDelete1_Action(1);
    EXPECT_TRUE(QFile::exists(Images() + "/x.png/keep.txt"));
    EXPECT_TRUE(prompts.messages().contains("The image could not be deleted."));
    EXPECT_EQ(window.lst->ListCount(), 1);
}

TEST_F(StoredImagesWindow, AReplaceThatCannotDeleteOrWriteIsToldAndTheWindowKeepsItsRebuiltList)
{
    Picture("logo.png");
    // Noise, so that its PNG outgrows the size limit below.
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            noise.setPixel(x, y, qRgb((x * 7) ^ y, (y * 13) ^ x, x * y));
    // The picture to add lies outside the images folder and is written before either obstacle is
    // set up, so neither the permissions nor the size limit affect it.
    const QString pick = DataFolder() + "/pick.png";
    ASSERT_TRUE(noise.save(pick, "PNG"));
    QStringList reported;
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reported << e.where;
        return true;
    });
    winImageViewer window;
    window.show();
    // Written after the window has read the folder, so its list holds just "logo.png" until then.
    // A count of 2 later on proves that the list was rebuilt in spite of the failure.
    Picture("other.png"); // only a rebuild lists it
    // Add over "logo", answering "Replace"; then what the user is told and what the window shows.
    const auto addOverLogo = [&] {
        // Clears what the previous run left, then queues the answers in the order they are asked
        // for: the file, the name, the question about replacing. The result has four lines:
        // messages, list count, window state and errors that reached the handler.
        prompts.clear();
        prompts.answerFile(pick);
        prompts.answerText("logo");
        prompts.answerDialog(Prompts::Button::Action);
        QTest::mouseClick(window.segAdd, Qt::LeftButton);
        return QStringList{prompts.messages().join(" | "), QString::number(window.lst->ListCount()),
                           window.isVisible() ? "open" : "closed", reported.join(", ")}
            .join("\n");
    };

    // The folder refuses deleting the old image, which stays.
    QFile::setPermissions(Images(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString refused = WithFilePermissionsBinding(addOverLogo);
    // Write permission has to be back before the next attempt, which is meant to fail for lack of
    // space and not for lack of rights.
    QFile::setPermissions(Images(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(refused.toStdString(),
              "Replace Existing Image? | PAF_PrintKit - the image \"logo\" could not be stored: Permission denied\n"
              "2\nopen\n");
    // 4 x 4 is the old picture; the new one would be 400 x 400.
    EXPECT_EQ(QImage(Images() + "/logo.png").size(), QSize(4, 4));

    // The disk fills while the new one is written.
    QString full;
    {
        // Holds until the end of this block, so just the attempt inside it runs into the 1024
        // bytes.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        full = addOverLogo();
    }
    EventGuard::SetUnhandledExceptionHandler(previous);
    // The reason is the file system's (Qt words a short write as it likes).
    const QStringList lines = full.split('\n');
    ASSERT_EQ(lines.size(), 4) << full.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Replace Existing Image? | PAF_PrintKit - the image \"logo\" could not be stored: "))
        << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1), QStringList({"2", "open", ""}));
}
