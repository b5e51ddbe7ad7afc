#pragma once

#include "reports/kit/document/RKT_Doriza.h"

#include <QMetaType>
#include <QString>

#include <exception>
#include <memory>

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The documents and data sources that cross into QVariants: the "Document"
// entry of a report run's update, and the data-source wrapper handed to the
// run-time parameter dialog.
Q_DECLARE_METATYPE(RKT_Doriza::DocumentPtr)
Q_DECLARE_METATYPE(std::shared_ptr<PAF_DatabaseKit::DBWrapper>)

namespace ReportPreview {

// The keys of a report run's updates.
inline QString DocumentKey() { return QStringLiteral("Document"); }
inline QString ErrorKey() { return QStringLiteral("error"); }
inline QString MessageKey() { return QStringLiteral("msg"); }
// The boxes a run's worker could not show (a key to a table the schema
// lacks), shown on the main thread when the run ends.
inline QString NoticesKey() { return QStringLiteral("notices"); }

// The three lines a failed run reports: the fixed first line, the failure's
// class name and its message.
QString RunErrorText(const std::exception& failure);

} // namespace ReportPreview
