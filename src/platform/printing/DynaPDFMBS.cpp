/*
 * Draws PDF pages with a QPainter on a QPdfWriter, whose output goes to a save file or to a buffer
 * in memory. CreateNewPDF sets up the device and the writer, the first Append starts the painter,
 * later ones add pages, and CloseFile ends the painter before the file is committed. Shapes,
 * pictures and text are drawn only between Append and EndPage, after at or box has turned the
 * caller's coordinates into top-left ones. Colours, line width, path, font and text rectangle are
 * kept in members, can be set without an open page and carry over from page to page and document
 * to document.
 */
#include "platform/printing/DynaPDFMBS.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/graphics/AppFonts.h"
#include "platform/graphics/FwGraphics.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <cmath>

namespace {

// Red sits in the lowest byte, the reverse of Qt's own packed colours: 255 is pure red and 255 ×
// 65536 pure blue. Bits above the third byte are ignored.
QColor engineColor(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The family to draw `name` with: itself when installed, else the program's
// substitute for it when that is installed; empty when neither is.
QString installedFamily(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (QFontDatabase::hasFamily(name))
        return name;
    // The search goes on past a substitute that is not installed, so a later entry for the same
    // name can still supply the family.
    for (const auto& [requested, used] : AppFonts::Substitutions())
        if (requested.compare(name, Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily(used))
            return used;
    return {};
}

} // namespace

DynaPDFMBS::DynaPDFMBS() = default;

DynaPDFMBS::~DynaPDFMBS()
{
    // An unfinished document is dropped: the save file is never committed.
    if (mPainter && mPainter->isActive())
        mPainter->end();
}

bool DynaPDFMBS::CreateNewPDF(const FolderItem& outPDF)
{
    // The order matters: the painter draws on the writer, and the writer writes to the file or
    // buffer, so each goes before what it depends on. Resetting the file without a Commit drops a
    // document that was never closed.
    mPainter.reset();
    mWriter.reset();
    mFile.reset();
    mMemory.reset();
    mBuffer.clear();
    mPages = 0;
    mPageOpen = false;
    QIODevice* device = nullptr;
    if (outPDF.IsValid()) {
        mFile = std::make_unique<WholeFileWriter>(outPDF.NativePath());
        if (!mFile->open(QIODevice::WriteOnly)) {
            fileError(kCreateFileError, mFile->ErrorText());
            mFile.reset();
            return false;
        }
        device = mFile.get();
    } else {
        mMemory = std::make_unique<QBuffer>(&mBuffer);
        mMemory->open(QIODevice::WriteOnly);
        device = mMemory.get();
    }
    // No painter is started yet, so the resolution can still be changed until the first Append.
    mWriter = std::make_unique<QPdfWriter>(device);
    mWriter->setCreator(QStringLiteral("Orvane"));
    mWriter->setResolution(mResolution);
    return true;
}

void DynaPDFMBS::fileError(int code, const QString& message)
{
    // The message is stored first, so a handler can already read it through LastErrorMessage.
    fail(message);
    // The call has failed already, so the handler's answer changes nothing.
    if (IsEventImplemented(QStringLiteral("Error")))
        Error(code, message, kFileError);
}

bool DynaPDFMBS::SetResolution(int value)
{
    // Page scale, font size and picture size are all worked out from the resolution, so it is
    // fixed while a document is being painted. It can change again after CloseFile.
    if (value <= 0 || (mPainter && mPainter->isActive()))
        return false;
    mResolution = value;
    if (mWriter)
        mWriter->setResolution(value);
    return true;
}

bool DynaPDFMBS::SetPageCoords(int pageCoords)
{
    if (pageCoords != 0 && pageCoords != 1)
        return false;
    mPageCoords = pageCoords;
    return true;
}

bool DynaPDFMBS::SetPageWidth(double value)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(value > 0))
        return false;
    mPageWidth = value;
    return true;
}

bool DynaPDFMBS::SetPageHeight(double value)
{
    if (!(value > 0))
        return false;
    mPageHeight = value;
    return true;
}

void DynaPDFMBS::applyPageLayout()
{
    // The exact match keeps the size as given instead of snapping it to a nearby standard paper.
    // The orientation stays portrait, so a wide page comes from a width above the height. Zero
    // margins put the painter's origin at the paper's corner, which at and box rely on.
    const QPageSize size(QSizeF(mPageWidth, mPageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch);
    mWriter->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

bool DynaPDFMBS::Append()
{
    if (!mWriter) {
        fileError(kNoDocumentError, QStringLiteral("No PDF document is open."));
        return false;
    }
    if (mPageOpen)
        EndPage();
    // Qt takes a page's size when the page starts: before begin for the first
    // page, before newPage for every later one.
    applyPageLayout();
    if (!mPainter) {
        mPainter = std::make_unique<QPainter>();
        if (!mPainter->begin(mWriter.get())) {
            fileError(kPageError, QStringLiteral("The PDF writer could not start the document."));
            // Without a painter the next Append tries begin again instead of asking for a second
            // page.
            mPainter.reset();
            return false;
        }
    } else if (!mWriter->newPage()) {
        fileError(kPageError, QStringLiteral("The PDF writer could not start a page."));
        return false;
    }
    // The painter keeps its transform across pages, so the scale has to start afresh: at 300 dpi
    // it is 300 / 72 = 4.17, and without the reset the second page would be drawn 4.17 times too
    // large.
    mPainter->resetTransform();
    mPainter->scale(mResolution / 72.0, mResolution / 72.0);
    mPainter->setRenderHint(QPainter::Antialiasing, true);
    mPageOpen = true;
    ++mPages;
    return true;
}

bool DynaPDFMBS::EndPage()
{
    if (!mPageOpen)
        return false;
    // Only the flag changes, which makes drawing calls fail until the next Append; the writer
    // itself moves on when that Append calls newPage.
    mPageOpen = false;
    return true;
}

bool DynaPDFMBS::CloseFile()
{
    if (!mWriter)
        return false;
    mPageOpen = false;
    // The painter becomes active only through a successful first Append, so this is false for a
    // document without pages.
    const bool painted = mPainter && mPainter->isActive();
    // Ending the painter makes Qt write the rest of the PDF, so it has to happen before the commit
    // below or before the buffer is read.
    if (painted)
        mPainter->end();
    mPainter.reset();
    mWriter.reset();
    if (!painted || mPages == 0) {
        fileError(kNoPagesError, QStringLiteral("The PDF document has no pages."));
        mFile.reset(); // never committed: an existing file stays as it was
        mMemory.reset();
        mBuffer.clear();
        return false;
    }
    if (mFile) {
        const bool committed = mFile->Commit();
        // The error text is read from the file object, so it has to be fetched before the reset.
        if (!committed)
            fileError(kWriteFileError, mFile->ErrorText());
        mFile.reset();
        return committed;
    }
    // Only the QBuffer goes; the bytes stay in mBuffer for GetBuffer until the next CreateNewPDF
    // clears them.
    mMemory.reset();
    return true;
}

int DynaPDFMBS::AddFontSearchPath(const QString& path, bool recursive)
{
    const QFileInfo folder(path);
    if (!folder.isDir())
        return -1;
    int added = 0;
    QDirIterator it(path, {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")}, QDir::Files,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    // Counts files that Qt accepted: one it cannot load is skipped, and a collection counts once
    // however many fonts it holds. The fonts become available to the whole application, not just
    // to this document.
    while (it.hasNext())
        if (QFontDatabase::addApplicationFont(it.next()) >= 0)
            ++added;
    return added;
}

bool DynaPDFMBS::drawing() const { return mPainter && mPainter->isActive() && mPageOpen; }

// Counted from the bottom, y = 100 on a page 842 high becomes 742. The page height used is the one
// set at the time of the call, so SetPageHeight belongs before the coordinates that depend on it.
QPointF DynaPDFMBS::at(double x, double y) const { return QPointF(x, mPageCoords == 1 ? y : mPageHeight - y); }

QRectF DynaPDFMBS::box(double x, double y, double w, double h) const
{
    // Counted from the bottom, posY is the box's lower edge: y = 100 with height 50 on a page 842
    // high gives a top of 842 - 100 - 50 = 692.
    return mPageCoords == 1 ? QRectF(x, y, w, h) : QRectF(x, mPageHeight - y - h, w, h);
}

bool DynaPDFMBS::SetStrokeColor(int colorValue)
{
    mStrokeColor = colorValue;
    return true;
}

bool DynaPDFMBS::SetLineWidth(double value)
{
    if (value < 0)
        return false;
    mLineWidth = value;
    return true;
}

bool DynaPDFMBS::SetFillColor(int colorValue)
{
    mFillColor = colorValue;
    return true;
}

bool DynaPDFMBS::SetColors(int colorValue)
{
    mFillColor = colorValue;
    mStrokeColor = colorValue;
    return true;
}

bool DynaPDFMBS::shape(const QPainterPath& path, int fillMode)
{
    if (!drawing())
        return false;
    QPen pen(engineColor(mStrokeColor));
    // In Qt a pen of width 0 still draws, as a line one device pixel wide.
    pen.setWidthF(mLineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    mPainter->setPen(pen);
    // Any mode other than kFillStroke draws the outline alone.
    mPainter->setBrush(fillMode == kFillStroke ? QBrush(engineColor(mFillColor)) : QBrush(Qt::NoBrush));
    mPainter->drawPath(path);
    return true;
}

bool DynaPDFMBS::Rectangle(double posX, double posY, double width, double height, int fillMode)
{
    QPainterPath path;
    path.addRect(box(posX, posY, width, height));
    return shape(path, fillMode);
}

bool DynaPDFMBS::RoundRectEx(double posX, double posY, double width, double height, double rWidth, double rHeight, int fillMode)
{
    QPainterPath path;
    // Qt wants radii while the arguments are the full width and height of the corner ellipse: an
    // rWidth of 10 gives a radius of 5.
    path.addRoundedRect(box(posX, posY, width, height), rWidth / 2, rHeight / 2);
    return shape(path, fillMode);
}

bool DynaPDFMBS::Ellipse(double posX, double posY, double width, double height, int fillMode)
{
    QPainterPath path;
    path.addEllipse(box(posX, posY, width, height));
    return shape(path, fillMode);
}

bool DynaPDFMBS::MoveTo(double posX, double posY)
{
    // The point is converted now, so a later change of origin or page height does not move a path
    // already begun.
    mPath.moveTo(at(posX, posY));
    return true;
}

bool DynaPDFMBS::LineTo(double posX, double posY)
{
    mPath.lineTo(at(posX, posY));
    return true;
}

bool DynaPDFMBS::ClosePath(int fillMode)
{
    // The path is taken out before drawing, so it is used up even when no page is open and shape
    // answers false.
    QPainterPath path = mPath;
    mPath = QPainterPath();
    path.closeSubpath();
    return shape(path, fillMode);
}

int DynaPDFMBS::InsertPicture(const QImage& picture, double posX, double posY, double scaleWidth, double scaleHeight)
{
    if (!drawing() || picture.isNull())
        return -1;
    const QRectF target = box(posX, posY, scaleWidth, scaleHeight);
    // More pixels than the page's resolution shows only make the file larger.
    const double perPoint = mResolution / 72.0;
    // Gives the pixels that a length in points covers, rounded up: 100 points at 300 dpi are
    // 416.7, so 417. The sign is dropped, and the result stays between 1 and 32767, so scaled
    // never gets an empty size.
    const auto side = [perPoint](double points) {
        const double pixels = std::ceil(std::abs(points) * perPoint);
        return pixels >= 1 ? int(std::min(pixels, 32767.0)) : 1; // NaN too
    };
    const int maxWidth = side(scaleWidth);
    const int maxHeight = side(scaleHeight);
    QImage image = picture;
    // Each axis shrinks on its own and none grows: a picture of 1000 × 200 pixels in a box of 100
    // × 100 points at 300 dpi becomes 417 × 200. Ignoring the aspect ratio is fine here, since
    // drawImage stretches the result over the box anyway.
    if (image.width() > maxWidth || image.height() > maxHeight)
        image = image.scaled(std::min(image.width(), maxWidth), std::min(image.height(), maxHeight), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    mPainter->drawImage(target, image);
    return 0;
}

int DynaPDFMBS::InsertPicture(const QImage& picture, const QImage& mask, double posX, double posY, double scaleWidth,
                              double scaleHeight)
{
    if (picture.isNull())
        return -1;
    // This format holds one QRgb per pixel with colours not multiplied by alpha, which the loop
    // below needs to swap the alpha alone.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    if (!mask.isNull()) {
        const QImage gray = mask.scaled(masked.size()).convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < masked.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
            const uchar* m = gray.constScanLine(y);
            // The mask replaces any transparency the picture had: black 0 gives alpha 255, grey
            // 128 gives 127 and white 255 gives 0. With a null mask the picture keeps its own
            // alpha.
            for (int x = 0; x < masked.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - m[x]);
        }
    }
    return InsertPicture(masked, posX, posY, scaleWidth, scaleHeight);
}

int DynaPDFMBS::SetFont(const QString& name, int style, double size, bool embed, int codePage)
{
    (void)embed, (void)codePage; // Qt embeds the glyphs it uses and writes Unicode
    const QString family = installedFamily(name);
    // On either failure the font set before stays in use.
    if (family.isEmpty()) {
        fail(QStringLiteral("Font not found: %1").arg(name));
        return -1;
    }
    if (!(size > 0) || !std::isfinite(size)) {
        fail(QStringLiteral("Invalid font size"));
        return -2;
    }
    QFont font(family);
    // Ten bits hold the weight: 0x2BC00000 shifted by 20 is 0x2BC, which is 700. Zero leaves Qt's
    // default weight, and other values are brought into 100 to 900.
    const int weight = (style >> 20) & 0x3FF;
    if (weight > 0)
        font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    font.setItalic((style & 1) != 0);
    font.setUnderline((style & 4) != 0);
    // The painter draws in points on a device of mResolution dots per inch:
    // Qt's point sizes are already device-scaled, so take that scaling off.
    font.setPointSizeF(size * 72.0 / mResolution);
    mFont = font;
    mFontSet = true;
    return 0;
}

bool DynaPDFMBS::SetTextRect(double posX, double posY, double width, double height)
{
    // Stored already converted, so it has to be set again after the origin or the page height
    // changes.
    mTextRect = box(posX, posY, width, height);
    return true;
}

bool DynaPDFMBS::WriteFText(int align, const QString& text)
{
    mTextCut = false;
    if (!drawing() || !mFontSet)
        return false;
    Qt::Alignment alignment = Qt::AlignLeft;
    switch (align) {
    case 1: alignment = Qt::AlignHCenter; break;
    case 2: alignment = Qt::AlignRight; break;
    case 3: alignment = Qt::AlignJustify; break;
    default: break;
    }
    mPainter->setPen(engineColor(mFillColor));
    mPainter->setFont(mFont);
    // A negative width or height is turned round, so that top lies above bottom for the checks
    // below.
    const QRectF rect = mTextRect.normalized();
    double top = rect.top();
    bool overflow = false;
    bool clipped = false;
    // Plain text: the text is laid out as it stands, nothing in it is read
    // as formatting.
    const QStringList paragraphs = FwGraphics::UnifyLineEnds(text).split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size() && !overflow; ++p) {
        const QString& paragraph = paragraphs[p];
        // Measured against the writer, so that line widths and heights match what the painter
        // draws on it.
        QTextLayout layout(paragraph, mFont, mWriter.get());
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line whose top lies inside the rectangle is written whole;
            // what starts at or below its bottom edge is cut.
            if (top >= rect.bottom() - 1e-6) {
                overflow = true;
                // Only a cut that loses something visible counts: blank
                // lines and trailing line ends below the box are no loss.
                QString rest = paragraph.mid(line.textStart());
                for (qsizetype q = p + 1; q < paragraphs.size(); ++q)
                    rest += paragraphs[q];
                mTextCut = !rest.trimmed().isEmpty();
                break;
            }
            // One clip is enough: after this line top has passed the bottom edge, so the next one
            // ends the loop.
            if (!clipped && top + line.height() > rect.bottom() + 1e-6) {
                // A last line that reaches past the bottom edge shows only its part inside.
                mPainter->save();
                mPainter->setClipRect(rect, Qt::IntersectClip);
                clipped = true;
            }
            // Qt adds the line's own position within its paragraph, while top runs on across
            // paragraphs, so that position is taken off: a line at 14 with top 114 is drawn from
            // 100.
            line.draw(mPainter.get(), QPointF(rect.left(), top - line.y()));
            top += line.height();
        }
    }
    // Undone before the events are raised, so a handler that draws is not held to the text
    // rectangle.
    if (clipped)
        mPainter->restore();
    if (!mTextCut)
        return true;
    // The answer of PageBreak is not used; only that of Error decides the result.
    if (IsEventImplemented(QStringLiteral("PageBreak")))
        PageBreak(rect.left(), top, false);
    if (!IsEventImplemented(QStringLiteral("Error")))
        return true;
    return Error(kTextOverflow, QStringLiteral("The text does not fit into the text rectangle; the rest is not written."),
                 kWarning)
           == 0;
}
