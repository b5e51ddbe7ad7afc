#pragma once

#include "platform/runtime/OrvException.h"

// Raised at a report run's checkpoint once the run's thread is asked to stop:
// it ends the run at once, and the report thread ends as cancelled, not with
// an error. Nothing inside the run catches it.
class ReportRunCancelled : public OrvException {
public:
    ReportRunCancelled() : OrvException(QStringLiteral("The report run was cancelled.")) {}
};
