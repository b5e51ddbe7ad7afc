/*
 * Collects the texts of a rendered document in a table and writes it out at the end. BeginGroup
 * moves to a new row and notes the band type, PlainText fills the next cell unless that type is a
 * header or footer, and EndDocument exports the table BeginDocument made.
 */
#include "reports/kit/engine/CSVRenderer.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/GroupItemPF.h"

using namespace RKT_Doriza;

void CSVRenderer::BeginDocument(const DocumentPtr&, const ViewPtr&)
{
    oCSVDocument = std::make_shared<RKT_CSVDocument>();
    oCSVDocument->HasHeaderRow(false);
}

void CSVRenderer::BeginGroup(const GroupItemPtr& group, const ViewPtr&)
{
    if (const auto row = std::dynamic_pointer_cast<GroupItemPF>(group))
        sCurrentGroupType = row->GroupType;
    iCurrentColumn = 0;
    // Counted before use, so with iCurrentRow starting at 0 the first group fills row 1; a group
    // without written texts still uses up a number.
    ++iCurrentRow;
}

void CSVRenderer::EndDocument(const DocumentPtr&, const ViewPtr&)
{
    // Without a table the result is false and no export is tried.
    mWritten = oCSVDocument && oCSVDocument->ExportFile(f, true);
}

void CSVRenderer::EndGroup(const GroupItemPtr&, const ViewPtr&) { sCurrentGroupType.clear(); }

void CSVRenderer::PlainText(const TextItemPtr& item, const ViewPtr&)
{
    for (const char* kind : {"Header", "Footer", "ReportHeader", "ReportFooter"})
        if (fw::TextEquals(sCurrentGroupType, QLatin1String(kind)))
            return;
    if (!oCSVDocument)
        throw NilObjectException(QStringLiteral("CSVRenderer.PlainText"));
    oCSVDocument->Cell(iCurrentRow, iCurrentColumn, Required(item)->Text());
    ++iCurrentColumn;
}
