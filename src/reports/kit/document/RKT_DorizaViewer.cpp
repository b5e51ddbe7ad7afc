/*
 * Keeps the base viewer showing the one page that the stored document and page number select. Both
 * setters skip an unchanged value and otherwise go through refreshPages, which takes the list from
 * GetVisiblePages, passes it to VisiblePages and calls Update. GotoPage, NextPage and PreviousPage
 * test the range and then use the CurrentPage setter, so they need no refresh of their own. The
 * two zoom methods share fits and leave the scale alone when it returns false.
 */
#include "reports/kit/document/RKT_DorizaViewer.h"

#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"

using namespace RKT_Doriza;

RKT_DorizaViewer::RKT_DorizaViewer(QWidget* parent) : RKT_DorizaBaseViewer(parent) {}

void RKT_DorizaViewer::Document(const DocumentPtr& document)
{
    if (document == m_oDocument)
        return;
    m_oDocument = document;
    refreshPages();
}

void RKT_DorizaViewer::CurrentPage(int64_t index)
{
    if (index == m_iCurrentPage)
        return;
    // Stored unchecked: index 7 of a 3-page document shows nothing until a document with at least
    // 8 pages is set.
    m_iCurrentPage = index;
    refreshPages();
}

std::vector<PagePtr> RKT_DorizaViewer::GetVisiblePages() const
{
    std::vector<PagePtr> pages;
    if (m_oDocument && m_iCurrentPage >= 0 && m_iCurrentPage < m_oDocument->PageCount())
        pages.push_back(m_oDocument->Page(m_iCurrentPage));
    return pages;
}

void RKT_DorizaViewer::refreshPages()
{
    IPageList pages;
    for (const PagePtr& page : GetVisiblePages())
        pages.push_back(page);
    VisiblePages(pages);
    Update();
}

void RKT_DorizaViewer::GotoPage(int64_t index)
{
    if (m_oDocument && index >= 0 && index <= m_oDocument->PageCount() - 1)
        CurrentPage(index);
}

void RKT_DorizaViewer::NextPage()
{
    if (m_oDocument && m_iCurrentPage < m_oDocument->PageCount() - 1)
        CurrentPage(m_iCurrentPage + 1);
}

void RKT_DorizaViewer::PreviousPage()
{
    if (m_oDocument && m_iCurrentPage >= 1)
        CurrentPage(m_iCurrentPage - 1);
}

bool RKT_DorizaViewer::fits(double& horizontal, double& vertical) const
{
    if (!m_oDocument || m_iCurrentPage < 0 || m_iCurrentPage >= m_oDocument->PageCount())
        return false;
    const PagePtr page = m_oDocument->Page(m_iCurrentPage);
    const int64_t wp = SaturatedInteger(page->Width() * 72);
    const int64_t hp = SaturatedInteger(page->Height() * 72);
    if (wp <= 0 || hp <= 0)
        return false;
    // Widened to int64_t before the product, which could overflow an int. With width() 900 and a
    // page Width of 600 this gives 64800 / 43200 - 0.15 = 1.35.
    horizontal = double(int64_t(width()) * 72) / double(wp) - 0.15;
    vertical = double(int64_t(height()) * 72) / double(hp) - 0.05;
    return true;
}

void RKT_DorizaViewer::SetScaleFitPage()
{
    double horizontal = 0, vertical = 0;
    // The smaller fit governs: 1.35 across and 0.9 down give 0.9.
    if (fits(horizontal, vertical))
        Scale(std::max(kMinimumFitScale, std::min(horizontal, vertical)));
}

void RKT_DorizaViewer::SetScaleFitWidth()
{
    double horizontal = 0, vertical = 0;
    if (fits(horizontal, vertical))
        Scale(std::max(kMinimumFitScale, horizontal));
}
