#include "common/FileTypes.h"

namespace FileTypesCSV {
namespace {
FileTypePtr mCommaSeperatedValues;
} // namespace
FileTypePtr CommaSeperatedValues() { return mCommaSeperatedValues; }
void Create()
{
    mCommaSeperatedValues = std::make_shared<FileType>();
    mCommaSeperatedValues->Name = QStringLiteral("CommaSeperatedValues");
    mCommaSeperatedValues->Extensions = QStringLiteral(".csv");
    mCommaSeperatedValues->MacType = QStringLiteral("????");
    mCommaSeperatedValues->MacCreator = QStringLiteral("????");
    mCommaSeperatedValues->Imported = true;
    CommaSeperatedValues()->toString();
}
} // namespace FileTypesCSV

namespace FileTypesImage {
namespace {
FileTypePtr mImageJpeg;
FileTypePtr mImagePng;
FileTypePtr mImageXBmp;
} // namespace
QString All() { return QStringLiteral("image/jpeg;image/png;image/x-bmp"); }
FileTypePtr ImageJpeg() { return mImageJpeg; }
FileTypePtr ImagePng() { return mImagePng; }
FileTypePtr ImageXBmp() { return mImageXBmp; }
void Create()
{
    mImageJpeg = std::make_shared<FileType>();
    mImageJpeg->Name = QStringLiteral("image/jpeg");
    mImageJpeg->Extensions = QStringLiteral(".jfif;.jpe;.jpeg;.jpg");
    mImageJpeg->MacType = QStringLiteral("JPEG");
    mImageJpeg->MacCreator = QStringLiteral("prvw");
    mImageJpeg->Imported = true;
    ImageJpeg()->toString();
    mImagePng = std::make_shared<FileType>();
    mImagePng->Name = QStringLiteral("image/png");
    mImagePng->Extensions = QStringLiteral(".png");
    mImagePng->MacType = QStringLiteral("PNGf");
    mImagePng->MacCreator = QStringLiteral("ogle");
    mImagePng->Imported = true;
    ImagePng()->toString();
    mImageXBmp = std::make_shared<FileType>();
    mImageXBmp->Name = QStringLiteral("image/x-bmp");
    mImageXBmp->Extensions = QStringLiteral(".bmp;.dib");
    mImageXBmp->MacType = QStringLiteral("BMPf");
    mImageXBmp->MacCreator = QStringLiteral("ogle");
    mImageXBmp->Imported = true;
    ImageXBmp()->toString();
}
} // namespace FileTypesImage

namespace FileTypesPicture {
namespace {
FileTypePtr mImageJpeg;
FileTypePtr mImagePng;
FileTypePtr mImageXBmp;
FileTypePtr mImagePict;
FileTypePtr mImageGif;
} // namespace
FileTypePtr ImageJpeg() { return mImageJpeg; }
FileTypePtr ImagePng() { return mImagePng; }
FileTypePtr ImageXBmp() { return mImageXBmp; }
FileTypePtr ImagePict() { return mImagePict; }
FileTypePtr ImageGif() { return mImageGif; }
void Create()
{
    mImageJpeg = std::make_shared<FileType>();
    mImageJpeg->Name = QStringLiteral("image/jpeg");
    mImageJpeg->Extensions = QStringLiteral(".jfif;.jpe;.jpeg;.jpg");
    mImageJpeg->MacType = QStringLiteral("JPEG");
    mImageJpeg->MacCreator = QStringLiteral("????");
    mImageJpeg->Imported = true;
    ImageJpeg()->toString();
    mImagePng = std::make_shared<FileType>();
    mImagePng->Name = QStringLiteral("image/png");
    mImagePng->Extensions = QStringLiteral(".png");
    mImagePng->MacType = QStringLiteral("PNGf");
    mImagePng->MacCreator = QStringLiteral("ogle");
    mImagePng->Imported = true;
    ImagePng()->toString();
    mImageXBmp = std::make_shared<FileType>();
    mImageXBmp->Name = QStringLiteral("image/x-bmp");
    mImageXBmp->Extensions = QStringLiteral(".bmp;.dib");
    mImageXBmp->MacType = QStringLiteral("BMPf");
    mImageXBmp->MacCreator = QStringLiteral("ogle");
    mImageXBmp->Imported = true;
    ImageXBmp()->toString();
    mImagePict = std::make_shared<FileType>();
    mImagePict->Name = QStringLiteral("image/pict");
    mImagePict->Extensions = QStringLiteral(".pict;.pic;.pct");
    mImagePict->MacType = QStringLiteral("PICT");
    mImagePict->MacCreator = QStringLiteral("ttxt");
    mImagePict->Imported = true;
    ImagePict()->toString();
    mImageGif = std::make_shared<FileType>();
    mImageGif->Name = QStringLiteral("image/gif");
    mImageGif->Extensions = QStringLiteral(".gif");
    mImageGif->MacType = QStringLiteral("GIFf");
    mImageGif->MacCreator = QStringLiteral("prvw");
    mImageGif->Imported = true;
    ImageGif()->toString();
}
} // namespace FileTypesPicture

namespace FileTypesText {
namespace {
FileTypePtr mTextPlain;
FileTypePtr mCommaSeperatedValues;
FileTypePtr mTextFile;
FileTypePtr mLUA;
} // namespace
QString All() { return QStringLiteral("text/plain;CommaSeperatedValues;TextFile;LUA"); }
FileTypePtr TextPlain() { return mTextPlain; }
FileTypePtr CommaSeperatedValues() { return mCommaSeperatedValues; }
FileTypePtr TextFile() { return mTextFile; }
FileTypePtr LUA() { return mLUA; }
void Create()
{
    mTextPlain = std::make_shared<FileType>();
    mTextPlain->Name = QStringLiteral("text/plain");
    mTextPlain->Extensions = QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.csv;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt");
    mTextPlain->MacType = QStringLiteral("TEXT");
    mTextPlain->MacCreator = QStringLiteral("????");
    mTextPlain->Imported = true;
    mTextPlain->UTI = QStringLiteral("public.plain-text");
    TextPlain()->toString();
    mCommaSeperatedValues = std::make_shared<FileType>();
    mCommaSeperatedValues->Name = QStringLiteral("CommaSeperatedValues");
    mCommaSeperatedValues->Extensions = QStringLiteral(".csv");
    mCommaSeperatedValues->MacType = QStringLiteral("????");
    mCommaSeperatedValues->MacCreator = QStringLiteral("");
    mCommaSeperatedValues->Imported = true;
    mCommaSeperatedValues->UTI = QStringLiteral("public.plain-text");
    CommaSeperatedValues()->toString();
    mTextFile = std::make_shared<FileType>();
    mTextFile->Name = QStringLiteral("TextFile");
    mTextFile->Extensions = QStringLiteral(".txt");
    mTextFile->MacType = QStringLiteral("????");
    mTextFile->MacCreator = QStringLiteral("");
    mTextFile->Imported = true;
    mTextFile->UTI = QStringLiteral("public.plain-text");
    TextFile()->toString();
    mLUA = std::make_shared<FileType>();
    mLUA->Name = QStringLiteral("LUA");
    mLUA->Extensions = QStringLiteral(".lua");
    mLUA->MacType = QStringLiteral("????");
    mLUA->MacCreator = QStringLiteral("");
    mLUA->Imported = true;
    mLUA->UTI = QStringLiteral("public.plain-text");
    LUA()->toString();
}
} // namespace FileTypesText

namespace FileTypesDocument {
namespace {
FileTypePtr mShowDocument;
FileTypePtr mGoboLibrary;
FileTypePtr mProfileLibrary;
FileTypePtr mControlLibrary;
} // namespace
FileTypePtr ShowDocument() { return mShowDocument; }
FileTypePtr GoboLibrary() { return mGoboLibrary; }
FileTypePtr ProfileLibrary() { return mProfileLibrary; }
FileTypePtr ControlLibrary() { return mControlLibrary; }
void Create()
{
    mShowDocument = std::make_shared<FileType>();
    mShowDocument->Name = QStringLiteral("Show Document");
    mShowDocument->Extensions = QStringLiteral(".orv");
    mShowDocument->MacType = QStringLiteral("ORVD");
    mShowDocument->MacCreator = QStringLiteral("Orv1");
    mShowDocument->Imported = false;
    mShowDocument->ConformsTo = QStringLiteral("public.database");
    mShowDocument->UTI = QStringLiteral("com.kelm.orvane.showdocument");
    ShowDocument()->toString();
    mGoboLibrary = std::make_shared<FileType>();
    mGoboLibrary->Name = QStringLiteral("Gobo Library");
    mGoboLibrary->Extensions = QStringLiteral(".glib");
    mGoboLibrary->MacType = QStringLiteral("");
    mGoboLibrary->MacCreator = QStringLiteral("Orv1");
    mGoboLibrary->Imported = false;
    mGoboLibrary->ConformsTo = QStringLiteral("public.database");
    mGoboLibrary->UTI = QStringLiteral("com.kelm.orvane.gobolibrary");
    GoboLibrary()->toString();
    mProfileLibrary = std::make_shared<FileType>();
    mProfileLibrary->Name = QStringLiteral("Profile Library");
    mProfileLibrary->Extensions = QStringLiteral(".plib");
    mProfileLibrary->MacType = QStringLiteral("");
    mProfileLibrary->MacCreator = QStringLiteral("Orv1");
    mProfileLibrary->Imported = false;
    mProfileLibrary->ConformsTo = QStringLiteral("public.database");
    mProfileLibrary->UTI = QStringLiteral("com.kelm.orvane.profilelibrary");
    ProfileLibrary()->toString();
    mControlLibrary = std::make_shared<FileType>();
    mControlLibrary->Name = QStringLiteral("Control Library");
    mControlLibrary->Extensions = QStringLiteral(".clib");
    mControlLibrary->MacType = QStringLiteral("");
    mControlLibrary->MacCreator = QStringLiteral("");
    mControlLibrary->Imported = false;
    mControlLibrary->ConformsTo = QStringLiteral("public.database");
    mControlLibrary->UTI = QStringLiteral("com.kelm.orvane.controllibrary");
    ControlLibrary()->toString();
}
} // namespace FileTypesDocument

namespace FileTypesPDF {
namespace {
FileTypePtr mPDF;
} // namespace
FileTypePtr PDF() { return mPDF; }
void Create()
{
    mPDF = std::make_shared<FileType>();
    mPDF->Name = QStringLiteral("PDF");
    mPDF->Extensions = QStringLiteral(".pdf");
    mPDF->MacType = QStringLiteral("PDF");
    mPDF->MacCreator = QStringLiteral("");
    mPDF->Imported = true;
    PDF()->toString();
}
} // namespace FileTypesPDF

namespace FileTypes {
void CreateAll()
{
    FileTypesCSV::Create();
    FileTypesImage::Create();
    FileTypesPicture::Create();
    FileTypesText::Create();
    FileTypesDocument::Create();
    FileTypesPDF::Create();
}
} // namespace FileTypes
