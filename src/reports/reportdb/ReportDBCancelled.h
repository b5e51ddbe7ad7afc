#pragma once

#include <exception>

namespace ORV_ReportDB {

// Raised at a preparation's next row once its context's cancel flag is set.
// Not an OrvException, so nothing on the way relabels it as a failure; the
// worker that runs the preparation ends as cancelled.
class ReportDBCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The report preparation was cancelled"; }
};

} // namespace ORV_ReportDB
