/*
 * Checks the registry of file types: the sets grouped by kind, the lookup from a file name to a
 * type, and the patterns built for file dialogs. CreateAll() fills the sets and has to run before
 * their accessors are used, while the combined type lists are constant text. The accessors hand
 * out shared objects, and running CreateAll() again must keep the XML type that callers may
 * already hold.
 */
#include "common/FileTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(FileTypesTest, CombinedListsAreFixedEvenBeforeCreation)
{
    EXPECT_EQ(FileTypesText::All(), "text/plain;CommaSeperatedValues;TextFile;LUA");
    EXPECT_EQ(FileTypesImage::All(), "image/jpeg;image/png;image/x-bmp");
}

TEST(FileTypesTest, SetsAreRegisteredAndMatchFileNames)
{
    FileTypes::CreateAll();
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(FileTypesDocument::ShowDocument(), nullptr);
    EXPECT_EQ(FileTypesDocument::ShowDocument()->toString(), "Show Document");
    EXPECT_EQ(FileTypesDocument::ShowDocument()->Extensions, ".orv");
    EXPECT_FALSE(FileTypesDocument::ShowDocument()->Imported);
    EXPECT_EQ(FileTypesDocument::ShowDocument()->ConformsTo, "public.database");
    EXPECT_EQ(FileTypesPDF::PDF()->MacType, "PDF");
    EXPECT_EQ(FileTypesImage::ImageJpeg()->MacCreator, "prvw");
    // The image and picture sets each have their own JPEG type under the same name; they differ in
    // creator, so one cannot replace the other.
    EXPECT_EQ(FileTypesPicture::ImageJpeg()->MacCreator, "????");
    EXPECT_TRUE(FileTypesText::TextPlain()->IsRegistered());

    struct Case {
        const char* file;
        const char* type;
    };
    // "a.GLIB" shows that the extension is matched without regard to letter case, and a name
    // without an extension gives an empty type name, not an error.
    for (const Case& c : {Case{"Show.orv", "Show Document"}, Case{"a.GLIB", "Gobo Library"}, Case{"b.plib", "Profile Library"},
                          Case{"c.clib", "Control Library"}, Case{"logo.gif", "image/gif"}, Case{"r.pdf", "PDF"},
                          Case{"x.jpg", "image/jpeg"}, Case{"s.lua", "LUA"}, Case{"noext", ""}})
        EXPECT_EQ(FileType::TypeNameOfFile(c.file), c.type) << c.file;

    // Each set's accessors answer their own row.
    const struct {
        FileTypePtr type;
        const char* name;
        const char* extensions;
    } rows[] = {
        {FileTypesCSV::CommaSeperatedValues(), "CommaSeperatedValues", ".csv"},
        {FileTypesPicture::ImagePict(), "image/pict", ".pict;.pic;.pct"},
        {FileTypesPicture::ImageGif(), "image/gif", ".gif"},
        {FileTypesText::LUA(), "LUA", ".lua"},
        {FileTypesText::TextFile(), "TextFile", ".txt"},
        {FileTypesDocument::ProfileLibrary(), "Profile Library", ".plib"},
        {FileTypesDocument::ControlLibrary(), "Control Library", ".clib"},
        {FileTypesDocument::GoboLibrary(), "Gobo Library", ".glib"},
    };
    for (const auto& r : rows) {
        ASSERT_NE(r.type, nullptr) << r.name;
        EXPECT_EQ(r.type->toString(), QString::fromLatin1(r.name));
        EXPECT_EQ(r.type->Extensions, QString::fromLatin1(r.extensions)) << r.name;
    }

    // The filter takes type names joined by semicolons and returns a wildcard for each extension.
    // GIF and PICT are registered but not in this list, so their patterns must stay out.
    const QStringList imagePatterns = FileType::PatternsForFilter(FileTypesImage::All());
    EXPECT_TRUE(imagePatterns.contains("*.png"));
    EXPECT_FALSE(imagePatterns.contains("*.gif"));
    EXPECT_FALSE(imagePatterns.contains("*.pict"));
    const QStringList textPatterns = FileType::PatternsForFilter(FileTypesText::All());
    for (const char* p : {"*.lua", "*.csv", "*.txt", "*.mak"})
        EXPECT_TRUE(textPatterns.contains(p)) << p;
}

TEST(FileTypesTest, XMLTypeIsMadeAtStartUp)
{
    // Start-up makes the sets; making them again keeps the one XML type.
    FileTypes::CreateAll();
    // Held across the second CreateAll(), so that the comparison below is one of identity and not
    // of equal contents.
    const FileTypePtr made = XMLFileType();
    FileTypes::CreateAll();
    ASSERT_NE(XMLFileType(), nullptr);
    EXPECT_EQ(XMLFileType(), made);
    EXPECT_EQ(XMLFileType()->Name, "XML");
    EXPECT_EQ(XMLFileType()->Extensions, ".xml");
    EXPECT_TRUE(XMLFileType()->Imported);
    // Two runs of CreateAll() still leave one entry, so a repeated run does not append.
    EXPECT_EQ(FileTypesXML::Types().size(), 1);
    EXPECT_EQ(FileTypesXML::All(), "XML");
}

} // namespace
