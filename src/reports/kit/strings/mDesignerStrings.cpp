/*
 * Expands the header's table twice, once into a lookup function for each row and once into the
 * list of row names, so a row added there needs no edit here.
 */
#include "reports/kit/strings/mDesignerStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace mDesignerStrings {

// The key is built from the constant's name, so Add_Barcode looks up
// "mDesignerStrings.Add_Barcode". Renaming a constant therefore changes its key, and translations
// stored under the old key no longer match.
#define ORV_MDESIGNERSTRINGS_DEFINE(name, text) \
    QString name(const QString& language) \
    { \
        return LocalizedStrings::Lookup(QStringLiteral("mDesignerStrings." #name), QStringLiteral(text), language); \
    }
ORV_MDESIGNERSTRINGS_TABLE(ORV_MDESIGNERSTRINGS_DEFINE)
#undef ORV_MDESIGNERSTRINGS_DEFINE

#define ORV_MDESIGNERSTRINGS_NAME(name, text) QStringLiteral(#name),
QStringList ConstantNames() { return {ORV_MDESIGNERSTRINGS_TABLE(ORV_MDESIGNERSTRINGS_NAME)}; }
#undef ORV_MDESIGNERSTRINGS_NAME

} // namespace mDesignerStrings
