#pragma once

#include "production/ProductionLDTextDialog.h"

class QPlainTextEdit;

// The lighting designer's disclaimer text dialog ("Disclaimer Text"): edits the
// production information dialog's disclaimer text, which its OK replaces.
class dlogProductionLDDisclaimer : public ProductionLDTextDialog {
public:
    // The open instance, or a new one, hidden, for `target`.
    static dlogProductionLDDisclaimer* ImplicitInstance(dlogProductionInfo* target);

    QPlainTextEdit* editDisclaimerText() const { return TextArea(); }

protected:
    void Accept(dlogProductionInfo& target, const QString& text) override;

private:
    explicit dlogProductionLDDisclaimer(dlogProductionInfo* target);
};
