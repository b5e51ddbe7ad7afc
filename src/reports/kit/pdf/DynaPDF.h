#pragma once

#include "platform/printing/DynaPDFMBS.h"

namespace RKT_DorizaDynaPDF {

// The PDF engine as the report's PDF renderer uses it: it answers the
// engine's two events. A text longer than its report text field is cut at
// the field (no page break), and every warning or error asks the user, in a
// dialog through Prompts, whether the report shall go on; the answer goes
// back to the engine. Every error asks again: nothing is remembered.
class DynaPDF : public DynaPDFMBS {
public:
    // 0 when the engine asks for a page break (the flag), else -1: no continuation.
    int Event_PageBreak(double lastPosX, double lastPosY, bool pageBreak);
    // Shows the error and answers 0 for "Yes" (go on), 1 for "No" or a
    // closed dialog (stop the failing operation).
    int Event_Error(int errCode, const QString& errMessage, int errType);
    // The explanation Event_Error shows, lines separated by "\n".
    static QString ErrorExplanation(int errCode, const QString& errMessage, int errType);

    // True for the events in the class's handler table: "Error" and "PageBreak".
    bool IsEventImplemented(const QString& eventName) const override;

protected:
    int PageBreak(double lastPosX, double lastPosY, bool pageBreak) override
    {
        return Event_PageBreak(lastPosX, lastPosY, pageBreak);
    }
    int Error(int errCode, const QString& errMessage, int errType) override { return Event_Error(errCode, errMessage, errType); }
};

} // namespace RKT_DorizaDynaPDF
