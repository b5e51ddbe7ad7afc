#pragma once

#include "reports/coded/CodeReportInput.h"
#include "reports/kit/document/Base.h"
#include "reports/kit/preview/IRKTCodeReport.h"

#include <QString>
#include <cstdint>
#include <memory>

class CProductionInfo;
class RecordSet;
class CShowDatabase;
class PrinterSetup;

// What the reports drawn in code share: the show database they read, the
// input the report page gathered for them, the page setup they lay out for
// and the document they build. A report object serves one run: it is made and
// given its page setup on the main thread, then CreateReport and GetDocument
// run on the preview's worker, which may stop the run at any of the report's
// checkpoints (RKT_Thread::CurrentCheckpoint; a stop is no error). The page
// size and document are read by the main thread only after the hand-over.
//
// Failures are not caught: an exception from the database layer or a builder
// leaves CreateReport and the preview shows no document. Without a page setup
// CreateReport builds nothing and raises nothing.
class CodeReportFrame : public RKT_Doriza::Base, public IRKTCodeReport {
public:
    // A nil database is accepted; the frame never opens or closes it.
    CodeReportFrame(std::shared_ptr<CShowDatabase> database, CodeReportInput input);
    // A nil style raises "Style cannot be Nil" before the database is kept.
    CodeReportFrame(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input);
    ~CodeReportFrame() override;

    RKT_Doriza::DocumentPtr GetDocument() override { return oDorizaDocument; }
    int64_t GetPageHeight() override { return mPageHeight; }
    int64_t GetPageWidth() override { return mPageWidth; }
    // Kept as given; its sizes are read when CreateReport runs.
    void SetPrinterSetup(std::shared_ptr<const PrinterSetup> setup) override { mPrinterSetup = std::move(setup); }

    // The left edge that centres an item of that width on a page 612 wide,
    // whatever the page's own width; nothing is clamped.
    static double CentreItem(double width) { return 306.0 - width / 2.0; }
    // The inset printable area: 20 in from the printable area's edges.
    int64_t GetPrintableLeft() const { return mPageLeftMargin + 20; }
    int64_t GetPrintableWidth() const { return mPagePrintableWidth - 20 - 20; }

    RKT_Doriza::DocumentPtr oDorizaDocument;

protected:
    // The opening of every run: without a page setup false and nothing
    // touched; otherwise the page size (and, with `margins`, the printable
    // area's offsets and size), new production information, CreateStyles and
    // a new, empty document, in that order.
    bool OpenReport(bool margins);
    virtual void CreateStyles() = 0;

    // The item forms the reports build with: a text made with its style and
    // then given its text and box; a rectangle made with its box and style; a
    // line with an empty style of its own, drawn with the styles around it.
    static RKT_Doriza::TextItemPtr MakeText(const RKT_Doriza::StyleSetPtr& style, const QString& text, double left, double top,
                                            double width, double height);
    static RKT_Doriza::RectItemPtr MakeRect(double left, double top, double width, double height,
                                            const RKT_Doriza::StyleSetPtr& style);
    static RKT_Doriza::LineItemPtr MakeLine(double x1, double y1, double x2, double y2);
    // "Page n / m" in a 200 × 14 text at the group's origin, plain digits.
    static RKT_Doriza::GroupItemPtr MakeFooter(const RKT_Doriza::StyleSetPtr& style, int64_t pageNumber, int64_t pageCount);
    // The one-line caption of the cue the row stands on (cue, part, name,
    // times, follow), every column read as text; nil without a row.
    static RKT_Doriza::GroupItemPtr MakeCueCaption(RecordSet* row, const RKT_Doriza::StyleSetPtr& style);
    // Today's date in the system locale's short form, without a time.
    static QString TodayText();

    // The page header of the move reports: the title box, then the show's
    // name, the cue list and the date printed across the printable width.
    struct MovesHeaderStyles {
        RKT_Doriza::StyleSetPtr titleRect, titleText, headerRect, info, infoBold;
    };
    // The five styles of that header: Arial 12 (plain and bold), a white bold
    // 20-point centred title on a black box, black 1-point header boxes.
    static MovesHeaderStyles MakeMovesHeaderStyles();
    RKT_Doriza::GroupItemPtr MakeMovesPageHeader(const QString& title, const QString& cueList,
                                                 const MovesHeaderStyles& styles) const;

    std::shared_ptr<CShowDatabase> mDatabase;
    CodeReportInput mInput;
    std::shared_ptr<CProductionInfo> mProductionInfo;
    int64_t mPageHeight = 0;
    int64_t mPageWidth = 0;
    std::shared_ptr<const PrinterSetup> mPrinterSetup;
    int64_t mPageLeftMargin = 0;
    int64_t mPageTopMargin = 0;
    int64_t mPagePrintableHeight = 0;
    int64_t mPagePrintableWidth = 0;
};
