#pragma once

#include "reports/kit/document/RKT_DorizaBaseViewer.h"

// The report preview control for a whole document, shown one page at a
// time: the page at CurrentPage (counted from 0) when it lies inside the
// document, else none. Navigation never clamps and never raises; the fits
// are computed once, from the control's whole size and the current page's,
// and never go below a zoom of 0.05. Main thread only: a document built on
// the report thread is handed over before it is written here.
class RKT_DorizaViewer : public RKT_DorizaBaseViewer {
public:
    static constexpr double kMinimumFitScale = 0.05;

    explicit RKT_DorizaViewer(QWidget* parent = nullptr);

    RKT_Doriza::DocumentPtr Document() const { return m_oDocument; }
    // Another document (or nil) is shown; CurrentPage keeps its value.
    void Document(const RKT_Doriza::DocumentPtr& document);
    int64_t CurrentPage() const { return m_iCurrentPage; }
    void CurrentPage(int64_t index);

    // Shows the page when it lies inside the document, else does nothing.
    virtual void GotoPage(int64_t index);
    virtual void NextPage();
    virtual void PreviousPage();
    // The zoom at which the current page fits in both directions.
    virtual void SetScaleFitPage();
    // The zoom at which the current page fits the control's width.
    virtual void SetScaleFitWidth();

private:
    std::vector<RKT_Doriza::PagePtr> GetVisiblePages() const;
    void refreshPages();
    // The two fits for the current page; false without one.
    bool fits(double& horizontal, double& vertical) const;

    int64_t m_iCurrentPage = 0;
    RKT_Doriza::DocumentPtr m_oDocument;
};
