/*
 * Maps each field type to its kind name by overload resolution; the pointer only selects the
 * overload and is never read.
 */
#include "records/RecordFieldKinds.h"

namespace RecordFieldKinds {

QString KindName(const QString*) { return QStringLiteral("String"); }
QString KindName(const int64_t*) { return QStringLiteral("Int64"); }
QString KindName(const double*) { return QStringLiteral("Double"); }
QString KindName(const bool*) { return QStringLiteral("Boolean"); }
QString KindName(const QByteArray*) { return QStringLiteral("Picture"); }

} // namespace RecordFieldKinds
