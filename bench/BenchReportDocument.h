#pragma once

// A generated report for the export benchmarks: `pages` pages of the given
// size, each `rows` rows of `columns` texts and one ruled box around them.

#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"

#include <QString>

struct BenchGridReport {
    int pages = 0;
    int rows = 0;
    int columns = 0;
    double pageWidth = 612;
    double pageHeight = 792;
    double columnStep = 100;
    double rowStep = 16;
    double textWidth = 90;
    double boxWidth = 560;
    QString text; // %1 page, %2 row, %3 column, %4 the row's group
    int groups = 5;
};

inline RKT_Doriza::DocumentPtr MakeBenchGridReport(const BenchGridReport& spec)
{
    using namespace RKT_Doriza;
    auto style = std::make_shared<StyleSet>();
    style->TextFont(QStringLiteral("Arial"));
    style->TextSize(9);
    auto built = std::make_shared<Document>();
    for (int p = 0; p < spec.pages; ++p) {
        auto page = std::make_shared<Page>(spec.pageWidth, spec.pageHeight, style);
        for (int r = 0; r < spec.rows; ++r)
            for (int c = 0; c < spec.columns; ++c)
                page->Append(std::make_shared<TextItem>(spec.text.arg(p).arg(r).arg(c).arg(r % spec.groups),
                                                        20 + c * spec.columnStep, 30 + r * spec.rowStep, spec.textWidth, 12));
        page->Append(std::make_shared<RectItem>(18, 28, spec.boxWidth, spec.rows * spec.rowStep + 4));
        built->AppendPage(page);
    }
    return built;
}
