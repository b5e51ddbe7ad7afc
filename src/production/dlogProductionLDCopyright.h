#pragma once

#include "production/ProductionLDTextDialog.h"

class QPlainTextEdit;

// The lighting designer's copyright text dialog ("Copyright Text"): edits the
// production information dialog's copyright text, which its OK replaces.
class dlogProductionLDCopyright : public ProductionLDTextDialog {
public:
    // The open instance, or a new one, hidden, for `target`.
    static dlogProductionLDCopyright* ImplicitInstance(dlogProductionInfo* target);

    QPlainTextEdit* editCopyrightText() const { return TextArea(); }

protected:
    void Accept(dlogProductionInfo& target, const QString& text) override;

private:
    explicit dlogProductionLDCopyright(dlogProductionInfo* target);
};
