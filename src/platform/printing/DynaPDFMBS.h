#pragma once

#include "platform/files/FolderItem.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;
class WholeFileWriter;

// The PDF engine the report kit writes PDF through, with the calls and events
// of the plugin kit's engine class that the report kit uses, over Qt's PDF
// writer. A document is written into a save file (committed by CloseFile, so
// a failure keeps the old file) or, without a file, into memory (GetBuffer).
//
// Drawing is in points with the origin at the page's top-left corner
// (SetPageCoords 1; 0 counts from the bottom instead), whatever SetResolution
// says: the resolution (300 by default) is the device's, to which inserted
// pictures are downsampled. Each page takes the size set by SetPageWidth and
// SetPageHeight before its Append. Colours are red + green × 256 + blue × 65536.
//
// WriteFText writes plain text into the text rectangle (SetTextRect) in whole
// lines, wrapped at its width: a line whose top lies inside the rectangle is
// written (the first line always, when the rectangle has a height), and the
// lines from the first one whose top is at or below its bottom edge are cut;
// nothing it writes shows outside the rectangle.
// When that leaves out visible text, it raises the PageBreak event (with
// false: no new page) and then the Error event with the warning 116. A file
// that cannot be created or written, a page the writer refuses and a document
// closed without pages raise the Error event with the file-error bit (the
// call still answers false). Events reach a subclass that
// answers IsEventImplemented for them. One thread at a time; a subclass's
// event handlers run on it, inside the call that raised them.
class DynaPDFMBS {
public:
    DynaPDFMBS();
    virtual ~DynaPDFMBS();
    DynaPDFMBS(const DynaPDFMBS&) = delete;
    DynaPDFMBS& operator=(const DynaPDFMBS&) = delete;

    static constexpr int kWarning = 0x02000000;
    static constexpr int kFileError = 0x40000000;
    // Codes of the file errors: the file cannot be created or written, no
    // document is open, the writer refuses a page, the document has no pages.
    static constexpr int kCreateFileError = 1;
    static constexpr int kWriteFileError = 2;
    static constexpr int kNoDocumentError = 3;
    static constexpr int kPageError = 4;
    static constexpr int kNoPagesError = 5;
    static constexpr int kTextOverflow = 116; // a text longer than its rectangle
    static constexpr int kStroke = 4;         // fill modes: outline only
    static constexpr int kFillStroke = 5;     // filled and outlined

    // A file (a FolderItem that is not valid: in memory). False, with
    // LastErrorMessage, when the file cannot be opened for writing.
    bool CreateNewPDF(const FolderItem& outPDF);
    bool SetResolution(int value);
    bool SetPageCoords(int pageCoords);
    bool SetPageWidth(double value);
    bool SetPageHeight(double value);
    // Starts a page of the size set; false when the writer refuses it.
    bool Append();
    bool EndPage();
    // Finishes the PDF and, with a file, commits it; false when that fails
    // or no page was written (nothing is written then).
    bool CloseFile();
    // The finished PDF of a document built in memory.
    QByteArray GetBuffer() const { return mBuffer; }
    QString LastErrorMessage() const { return mLastError; }
    // Makes the fonts of a folder (and its subfolders) usable; the number of
    // fonts added, or -1 for a folder that does not exist.
    int AddFontSearchPath(const QString& path, bool recursive);

    bool SetStrokeColor(int colorValue);
    bool SetLineWidth(double value);
    bool SetFillColor(int colorValue);
    // Sets the fill and the stroke colour at once (text is drawn in it).
    bool SetColors(int colorValue);
    static int RGB(int red, int green, int blue) { return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16); }

    bool Rectangle(double posX, double posY, double width, double height, int fillMode);
    // The corners are rWidth wide and rHeight high.
    bool RoundRectEx(double posX, double posY, double width, double height, double rWidth, double rHeight, int fillMode);
    bool Ellipse(double posX, double posY, double width, double height, int fillMode);
    bool MoveTo(double posX, double posY);
    bool LineTo(double posX, double posY);
    // Closes the path made by MoveTo and LineTo and draws it.
    bool ClosePath(int fillMode);
    // The picture over the box, downsampled to the resolution; the mask form
    // takes its transparency from `mask` (black opaque, white transparent).
    int InsertPicture(const QImage& picture, double posX, double posY, double scaleWidth, double scaleHeight);
    int InsertPicture(const QImage& picture, const QImage& mask, double posX, double posY, double scaleWidth, double scaleHeight);

    // Bold is weight 700 in bits 20 and up (0x2BC00000), italic 1, underline
    // 4. Negative when neither the family nor the program's substitute for it
    // is installed.
    int SetFont(const QString& name, int style, double size, bool embed = true, int codePage = 39);
    bool SetTextRect(double posX, double posY, double width, double height);
    // Align: 0 left, 1 centred, 2 right, 3 justified. False when the text did
    // not fit and the Error event answered that the operation stops.
    bool WriteFText(int align, const QString& text);
    // Whether the last WriteFText left out visible text at its rectangle's
    // bottom edge.
    bool LastTextCut() const { return mTextCut; }

    // Whether the class handles the engine event of that name.
    virtual bool IsEventImplemented(const QString& eventName) const
    {
        (void)eventName;
        return false;
    }

protected:
    // The engine's events; see IsEventImplemented. PageBreak answers -1 for
    // no continuation; Error 0 to go on, anything else to stop the operation.
    virtual int PageBreak(double lastPosX, double lastPosY, bool pageBreak)
    {
        (void)lastPosX, (void)lastPosY, (void)pageBreak;
        return -1;
    }
    virtual int Error(int errCode, const QString& errMessage, int errType)
    {
        (void)errCode, (void)errMessage, (void)errType;
        return 0;
    }

private:
    bool drawing() const;
    QPointF at(double x, double y) const;
    QRectF box(double x, double y, double w, double h) const;
    bool shape(const QPainterPath& path, int fillMode);
    void applyPageLayout();
    void fail(const QString& message) { mLastError = message; }
    // A failure of the document or its file: recorded, and raised as the
    // Error event with the file-error bit.
    void fileError(int code, const QString& message);

    std::unique_ptr<WholeFileWriter> mFile;
    std::unique_ptr<QBuffer> mMemory;
    std::unique_ptr<QPdfWriter> mWriter;
    std::unique_ptr<QPainter> mPainter;
    QByteArray mBuffer;
    QString mLastError;
    int mResolution = 300;
    int mPageCoords = 0;
    double mPageWidth = 595;
    double mPageHeight = 842;
    bool mPageOpen = false;
    int mPages = 0;
    int mStrokeColor = 0;
    int mFillColor = 0;
    double mLineWidth = 1;
    QPainterPath mPath;
    QFont mFont;
    bool mFontSet = false;
    QRectF mTextRect;
    bool mTextCut = false;
};
