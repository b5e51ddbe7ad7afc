/*
 * Checks how production details travel from a show database into CProductionInfo, and how stored
 * picture bytes are decoded on the way. Borrow wraps the connection of a TestShowDocument in a
 * CShowDatabase handle, the CProductionInfo constructor reads through that handle, and the tests
 * compare the resulting fields. The log capture begins after the database has been set up, so it
 * holds the lines of the read alone.
 */
#include "TestShowDocument.h"

#include "db/CProductionInfo.h"
#include "records/CShowDatabase.h"
#include "db/DBPictures.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Saving through a QBuffer leaves the encoded form in memory. JPEG is lossy, so the tests compare
// these bytes and not pixels.
QByteArray SmallJpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The report side borrows the document's connection, as the report preview does.
std::shared_ptr<CShowDatabase> Borrow(TestShowDocument& doc)
{
    auto handle = std::make_shared<CShowDatabase>();
    handle->ConnectToDatabase(doc.db);
    return handle;
}

const QString kLoaded = QStringLiteral("CProductionInfo.SetProductionData - Production Data loaded");

// A null handle is reported with the NOT loaded line, while a connected handle over an empty table
// stays silent. Either way the object is built and its fields are empty.
TEST(CProductionInfo, NoHandleOrNoRowLeavesEverythingEmpty)
{
    {
        DebugLog::Capture log;
        CProductionInfo info(nullptr);
        EXPECT_EQ(log.lines(), QStringList{"CProductionInfo.SetProductionData - Production Data NOT loaded"});
        EXPECT_TRUE(info.Title.isEmpty());
        EXPECT_TRUE(info.LogoImage.isNull());
    }
    TestShowDocument doc;
    auto handle = Borrow(doc);
    DebugLog::Capture log;
    CProductionInfo info(handle);
    EXPECT_TRUE(log.lines().isEmpty()) << "an empty table logs nothing";
    EXPECT_TRUE(info.ImportFileName.isEmpty());
    EXPECT_TRUE(info.LightingDesignerLogoImage.isNull());
}

// The constructor itself throws, so info is never assigned, and neither the loaded nor the NOT
// loaded line is written.
TEST(CProductionInfo, AHandleWithoutAConnectionRaisesNilObject)
{
    DebugLog::Capture log;
    std::unique_ptr<CProductionInfo> info;
    EXPECT_THROW(info = std::make_unique<CProductionInfo>(std::make_shared<CShowDatabase>()), NilObjectException);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(CProductionInfo, ReadsTheFirstRowColumnByColumn)
{
    TestShowDocument doc;
    auto insert = doc.db->Prepare(
        "INSERT INTO ProductionInfo (ProductionTitle, ProductionVenue, ProductionImportFileName, ProductionPremiereDate, "
        "ProductionPaperworkDate, ProductionLogoImage, ProductionLightingDesignerLogoImage, ProductionLightingProdLXName) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const QByteArray jpeg = SmallJpeg();
    // A valid date must come out in the system's long format, while text that is no date and the
    // NULL in the last column both read as empty strings. City is left out of the insert and reads
    // as empty too.
    ASSERT_TRUE(insert->SQLExecute(
        {"Rezov's Night", "Old Vic", "show.xml", "2024-03-07", "not a date", jpeg, QByteArray("not a picture"), QVariant()}));
    // With two rows present, Title shows which one was read: it must not become "Second row".
    ASSERT_TRUE(insert->SQLExecute({"Second row", "", "", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}));

    auto handle = Borrow(doc);
    DebugLog::Capture log;
    CProductionInfo info(handle);
    EXPECT_EQ(log.lines(), QStringList{kLoaded});
    EXPECT_EQ(info.Title, "Rezov's Night");
    EXPECT_EQ(info.Venue, "Old Vic");
    EXPECT_EQ(info.ImportFileName, "show.xml");
    EXPECT_EQ(info.PremiereDate, QLocale::system().toString(QDate(2024, 3, 7), QLocale::LongFormat));
    EXPECT_EQ(info.PaperworkDate, "");
    EXPECT_EQ(info.LogoImage.bytes(), jpeg) << "the stored bytes, not a re-encoded copy";
    EXPECT_FALSE(info.LogoImage.image().isNull());
    EXPECT_TRUE(info.LightingDesignerLogoImage.isNull()) << "bytes that hold no picture give none";
    EXPECT_EQ(info.LightingProdLXName, "");
    EXPECT_EQ(info.City, "");
}

TEST(CProductionInfo, AMissingColumnRaisesWithoutTheLoadedLine)
{
    TestShowDocument doc(false);
    ASSERT_TRUE(doc.db->CreateDatabase());
    // An old layout without the city column and without either logo.
    doc.exec("CREATE TABLE ProductionInfo (rowID integer PRIMARY KEY, ProductionAssistLightingDesignerName varchar, "
             "ProductionAssocLightingDesignerName varchar, ProductionTitle varchar)");
    // The associate's name stays NULL, which is allowed for a column that exists; the exception
    // comes from a column the table does not have.
    doc.exec("INSERT INTO ProductionInfo (ProductionAssistLightingDesignerName, ProductionTitle) VALUES ('Sam', 'T')");
    auto handle = Borrow(doc);
    DebugLog::Capture log;
    std::unique_ptr<CProductionInfo> info;
    EXPECT_THROW(info = std::make_unique<CProductionInfo>(handle), NilObjectException);
    EXPECT_TRUE(log.lines().isEmpty()) << "the loaded line is not written";
}

TEST(DBPictures, StringToPictureKeepsBytesOrGivesNoPicture)
{
    const QByteArray jpeg = SmallJpeg();
    EXPECT_EQ(DBPictures::StringToPicture(jpeg).bytes(), jpeg);
    EXPECT_TRUE(DBPictures::StringToPicture(QByteArray()).isNull());
    // The explicit length of 12 covers the two escaped bytes and the ten characters after them,
    // too little to decode into a picture.
    EXPECT_TRUE(DBPictures::StringToPicture(QByteArray("\xFF\xD8 truncated", 12)).isNull());
}

} // namespace
