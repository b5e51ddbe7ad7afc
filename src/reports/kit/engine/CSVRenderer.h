#pragma once

#include "platform/files/FolderItem.h"
#include "reports/kit/RKT_CSVDocument.h"
#include "reports/kit/document/IRenderer.h"

#include <memory>

// Writes a report document's texts as comma-separated values: one row per
// group (band instance) that holds text items, one cell per text item in the
// order the group renders them; texts of page and report headers and footers
// are left out, and shapes, lines, images and barcodes give nothing. The
// table and its file (quoting, CR LF, replacing the file safely) are
// RKT_CSVDocument's. One thread at a time.
class CSVRenderer : public RKT_Doriza::IRenderer {
public:
    explicit CSVRenderer(const FolderItem& file) : f(file) {}

    int64_t iCurrentColumn = 0;
    int64_t iCurrentRow = 0;
    std::shared_ptr<RKT_CSVDocument> oCSVDocument;

    // Whether the last EndDocument wrote the file.
    bool Written() const { return mWritten; }

    void Barcode(const RKT_Doriza::BarcodeItemPtr&, const RKT_Doriza::ViewPtr&) override {}
    // Starts a new table; the row and column numbers go on.
    void BeginDocument(const RKT_Doriza::DocumentPtr& document, const RKT_Doriza::ViewPtr& view) override;
    // A new row; a band instance's type decides whether its texts are written.
    void BeginGroup(const RKT_Doriza::GroupItemPtr& group, const RKT_Doriza::ViewPtr& view) override;
    void BeginPage(const RKT_Doriza::IPagePtr&, const RKT_Doriza::ViewPtr&) override {}
    // Writes the table to the file, replacing it.
    void EndDocument(const RKT_Doriza::DocumentPtr& document, const RKT_Doriza::ViewPtr& view) override;
    void EndGroup(const RKT_Doriza::GroupItemPtr& group, const RKT_Doriza::ViewPtr& view) override;
    void EndPage(const RKT_Doriza::IPagePtr&, const RKT_Doriza::ViewPtr&) override {}
    void Image(const RKT_Doriza::ImageItemPtr&, const RKT_Doriza::ViewPtr&) override {}
    void Line(const RKT_Doriza::LineItemPtr&, const RKT_Doriza::ViewPtr&) override {}
    void Oval(const RKT_Doriza::OvalItemPtr&, const RKT_Doriza::ViewPtr&) override {}
    // The text as the row's next cell; before BeginDocument raises NilObjectException.
    void PlainText(const RKT_Doriza::TextItemPtr& item, const RKT_Doriza::ViewPtr& view) override;
    void Rect(const RKT_Doriza::RectItemPtr&, const RKT_Doriza::ViewPtr&) override {}
    void RoundRect(const RKT_Doriza::RoundRectItemPtr&, const RKT_Doriza::ViewPtr&) override {}

private:
    FolderItem f;
    QString sCurrentGroupType;
    bool mWritten = false;
};
