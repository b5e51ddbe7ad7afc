#pragma once

#include "platform/files/FileType.h"

#include <QList>

// The program's file-type sets. Create() of each set runs once at start-up,
// in the order declared here; before that every entry answers null.

namespace FileTypesCSV {
void Create();
FileTypePtr CommaSeperatedValues();
} // namespace FileTypesCSV

namespace FileTypesImage {
void Create();
QString All();
FileTypePtr ImageJpeg();
FileTypePtr ImagePng();
FileTypePtr ImageXBmp();
} // namespace FileTypesImage

namespace FileTypesPicture {
void Create();
FileTypePtr ImageJpeg();
FileTypePtr ImagePng();
FileTypePtr ImageXBmp();
FileTypePtr ImagePict();
FileTypePtr ImageGif();
} // namespace FileTypesPicture

namespace FileTypesText {
void Create();
QString All();
FileTypePtr TextPlain();
FileTypePtr CommaSeperatedValues();
FileTypePtr TextFile();
FileTypePtr LUA();
} // namespace FileTypesText

class FolderItem;

namespace FileTypesDocument {
void Create();
FileTypePtr ShowDocument();
FileTypePtr GoboLibrary();
FileTypePtr ProfileLibrary();
FileTypePtr ControlLibrary();
// The show document's one extension, ".orv" (the types are made on first use).
QString ShowDocumentExtension();
// A show file's name as window titles show it: without the show extension.
QString ShowDocumentDisplayName(const FolderItem& file);
} // namespace FileTypesDocument

namespace FileTypesPDF {
void Create();
FileTypePtr PDF();
} // namespace FileTypesPDF

// XML files (the script output window saves through it). GetXMLFileType
// makes its one type at start-up; before that XMLFileType() answers null.
namespace FileTypesXML {
QString All();
QList<FileTypePtr> Types();
} // namespace FileTypesXML
void GetXMLFileType();
FileTypePtr XMLFileType();

// The report designer's templates and the plain texts it names.
namespace FileTypesReportDesigner {
void Setup();
FileTypePtr DorizaDesigner();
FileTypePtr TextPlain();
} // namespace FileTypesReportDesigner

// Report templates of the program's designer (".orv_report"). Created last
// at start-up; ReportTemplate() answers null before that.
namespace FileTypesReportTemplate {
void Create();
FileTypePtr ReportTemplate();
} // namespace FileTypesReportTemplate

namespace FileTypes {
// Creates the eight sets in start-up order.
void CreateAll();
} // namespace FileTypes
