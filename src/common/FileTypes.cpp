/*
 * Holds the file types as constant tables and turns each row into a shared FileType object. A
 * set's create function runs createSet, which fills the set's array in row order, and the
 * accessors return fixed positions of that array, so row order and accessor index belong together.
 * XML stands apart: GetXMLFileType builds its type by hand and keeps it in a pointer and a list.
 * CreateAll makes all of them, while the show document helpers make their own set when it is still
 * missing.
 */
#include "common/FileTypes.h"

#include "platform/files/FolderItem.h"

#include <array>

namespace {

// One row of a file-type set, in the order the set registers its types.
struct Row {
    const char* name;
    // Each extension has its leading dot, and semicolons separate them, as in ".bmp;.dib".
    const char* extensions;
    const char* macType;
    const char* macCreator;
    const char* uti;
};

// Fills `entries` from `rows` in order, registering each type as it is made.
template <size_t N>
void createSet(const std::array<Row, N>& rows, std::array<FileTypePtr, N>& entries, bool ownDocuments)
{
    // N is deduced from both arrays, so a table and an entries array of different lengths do not
    // compile. A second call puts new objects into the array; pointers handed out earlier keep the
    // old ones alive.
    for (size_t i = 0; i < N; ++i) {
        auto t = std::make_shared<FileType>();
        t->Name = QString::fromUtf8(rows[i].name);
        t->Extensions = QString::fromUtf8(rows[i].extensions);
        t->MacType = QString::fromUtf8(rows[i].macType);
        t->MacCreator = QString::fromUtf8(rows[i].macCreator);
        // Only the document set passes true for ownDocuments; the types of the other tables are
        // marked as imported and get no ConformsTo here.
        t->Imported = !ownDocuments;
        if (ownDocuments)
            t->ConformsTo = QStringLiteral("public.database");
        t->UTI = QString::fromUtf8(rows[i].uti);
        entries[i] = t;
        // Called for its effect, since the returned text is dropped; it comes last so that every
        // field is already filled.
        entries[i]->toString();
    }
}

} // namespace

namespace FileTypesCSV {
namespace {
const std::array<Row, 1> kRows{{
    {"CommaSeperatedValues", ".csv", "????", "????", ""},
}};
std::array<FileTypePtr, 1> gEntries;
} // namespace
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr CommaSeperatedValues() { return gEntries[0]; }
} // namespace FileTypesCSV

namespace FileTypesImage {
namespace {
const std::array<Row, 3> kRows{{
    {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", ""},
    {"image/png", ".png", "PNGf", "ogle", ""},
    {"image/x-bmp", ".bmp;.dib", "BMPf", "ogle", ""},
}};
std::array<FileTypePtr, 3> gEntries;
} // namespace
// These are the names of the rows above, joined by semicolons. A row that is renamed or added has
// to be changed here as well.
QString All() { return QStringLiteral("image/jpeg;image/png;image/x-bmp"); }
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr ImageJpeg() { return gEntries[0]; }
FileTypePtr ImagePng() { return gEntries[1]; }
FileTypePtr ImageXBmp() { return gEntries[2]; }
} // namespace FileTypesImage

namespace FileTypesPicture {
namespace {
// The first three types match the image set in name, extensions and position, but they are
// separate objects, and the JPEG row has a different creator code.
const std::array<Row, 5> kRows{{
    {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "????", ""},
    {"image/png", ".png", "PNGf", "ogle", ""},
    {"image/x-bmp", ".bmp;.dib", "BMPf", "ogle", ""},
    {"image/pict", ".pict;.pic;.pct", "PICT", "ttxt", ""},
    {"image/gif", ".gif", "GIFf", "prvw", ""},
}};
std::array<FileTypePtr, 5> gEntries;
} // namespace
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr ImageJpeg() { return gEntries[0]; }
FileTypePtr ImagePng() { return gEntries[1]; }
FileTypePtr ImageXBmp() { return gEntries[2]; }
FileTypePtr ImagePict() { return gEntries[3]; }
FileTypePtr ImageGif() { return gEntries[4]; }
} // namespace FileTypesPicture

namespace FileTypesText {
namespace {
const std::array<Row, 4> kRows{{
    {"text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.csv;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", "????",
     "public.plain-text"},
    {"CommaSeperatedValues", ".csv", "????", "", "public.plain-text"},
    {"TextFile", ".txt", "????", "", "public.plain-text"},
    {"LUA", ".lua", "????", "", "public.plain-text"},
}};
std::array<FileTypePtr, 4> gEntries;
} // namespace
// FileChoosers::TextFileFilters hands this list to FileType::PatternsForFilter, so the names are
// kept exactly as the rows spell them.
QString All() { return QStringLiteral("text/plain;CommaSeperatedValues;TextFile;LUA"); }
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr TextPlain() { return gEntries[0]; }
FileTypePtr CommaSeperatedValues() { return gEntries[1]; }
FileTypePtr TextFile() { return gEntries[2]; }
FileTypePtr LUA() { return gEntries[3]; }
} // namespace FileTypesText

namespace FileTypesDocument {
namespace {
// The extension of the first row is the one ShowDocumentExtension returns and
// ShowDocumentDisplayName cuts off.
const std::array<Row, 4> kRows{{
    {"Show Document", ".orv", "ORVD", "Orv1", "com.kelm.orvane.showdocument"},
    {"Gobo Library", ".glib", "", "Orv1", "com.kelm.orvane.gobolibrary"},
    {"Profile Library", ".plib", "", "Orv1", "com.kelm.orvane.profilelibrary"},
    {"Control Library", ".clib", "", "", "com.kelm.orvane.controllibrary"},
}};
std::array<FileTypePtr, 4> gEntries;
} // namespace
void Create() { createSet(kRows, gEntries, true); }
FileTypePtr ShowDocument() { return gEntries[0]; }
FileTypePtr GoboLibrary() { return gEntries[1]; }
FileTypePtr ProfileLibrary() { return gEntries[2]; }
FileTypePtr ControlLibrary() { return gEntries[3]; }
} // namespace FileTypesDocument

namespace FileTypesPDF {
namespace {
const std::array<Row, 1> kRows{{
    {"PDF", ".pdf", "PDF", "", ""},
}};
std::array<FileTypePtr, 1> gEntries;
} // namespace
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr PDF() { return gEntries[0]; }
} // namespace FileTypesPDF

namespace FileTypesXML {
namespace {
// Stays empty until GetXMLFileType runs; Types returns a copy of the list, so a caller cannot
// change this one.
QList<FileTypePtr> gTypes;
FileTypePtr gXML;
} // namespace
QString All() { return QStringLiteral("XML"); }
QList<FileTypePtr> Types() { return gTypes; }
} // namespace FileTypesXML

void GetXMLFileType()
{
    auto t = std::make_shared<FileType>();
    t->Name = QStringLiteral("XML");
    t->Extensions = QStringLiteral(".xml");
    t->Imported = true;
    // Each call makes another type: the pointer keeps the latest, while the list keeps them all.
    // The null check in CreateAll holds the list to one entry.
    FileTypesXML::gXML = t;
    FileTypesXML::gTypes.append(t);
}

FileTypePtr XMLFileType() { return FileTypesXML::gXML; }

namespace FileTypesReportDesigner {
namespace {
// The template type's codes are "YYYY" and "XXXX" in this order: not swapped.
const std::array<Row, 2> kRows{{
    {"DorizaDesigner", ".doriza_report", "YYYY", "XXXX", ""},
    {"text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", "????", ""},
}};
std::array<FileTypePtr, 2> gEntries;
} // namespace
void Setup() { createSet(kRows, gEntries, false); }
FileTypePtr DorizaDesigner() { return gEntries[0]; }
// Not the object FileTypesText::TextPlain returns: this one has no ".csv" among its extensions and
// an empty UTI.
FileTypePtr TextPlain() { return gEntries[1]; }
} // namespace FileTypesReportDesigner

namespace FileTypesReportTemplate {
namespace {
// Only name and extension mean anything here.
const std::array<Row, 1> kRows{{
    {"ReportTemplate", ".orv_report", "YYYY", "", ""},
}};
std::array<FileTypePtr, 1> gEntries;
} // namespace
void Create() { createSet(kRows, gEntries, false); }
FileTypePtr ReportTemplate() { return gEntries[0]; }
} // namespace FileTypesReportTemplate

namespace FileTypes {
void CreateAll()
{
    FileTypesCSV::Create();
    FileTypesImage::Create();
    FileTypesPicture::Create();
    FileTypesText::Create();
    FileTypesDocument::Create();
    FileTypesPDF::Create();
    FileTypesReportDesigner::Setup();
    FileTypesReportTemplate::Create();
    // The XML type is one object for the whole run: made once, however often the sets are.
    if (!XMLFileType())
        GetXMLFileType();
}
} // namespace FileTypes

QString FileTypesDocument::ShowDocumentExtension()
{
    // Lets the extension be asked for before CreateAll has run; a null first entry means that the
    // set is not made yet.
    if (!ShowDocument())
        Create();
    // Takes the part before the first semicolon; ".orv" has none and comes back whole.
    return ShowDocument()->Extensions.section(QLatin1Char(';'), 0, 0);
}

// Letter case is ignored and one extension at most is cut: "Tour.ORV" gives "Tour" and
// "Tour.orv.orv" gives "Tour.orv". A file named just ".orv" keeps its name, because the length
// check would otherwise leave an empty title.
QString FileTypesDocument::ShowDocumentDisplayName(const FolderItem& file)
{
    QString name = file.Name();
    const QString ext = ShowDocumentExtension();
    if (name.endsWith(ext, Qt::CaseInsensitive) && name.size() > ext.size())
        name.chop(ext.size());
    return name;
}
