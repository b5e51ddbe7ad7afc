#pragma once

#include <memory>

namespace RKT_Doriza {

// The one debug-log line a document's barcodes get: renderers show barcode
// items as their box and text, and say so once. A renderer makes its own
// notice; callers that render one document through several renderers (one
// per page) share one notice among them, so the document logs one line.
class BarcodeNotice {
public:
    // Logs "Barcode items are shown as their text." the first time.
    void Note();
    bool Logged() const { return mLogged; }

private:
    bool mLogged = false;
};

using BarcodeNoticePtr = std::shared_ptr<BarcodeNotice>;

} // namespace RKT_Doriza
