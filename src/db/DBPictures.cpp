#include "db/DBPictures.h"

#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"

namespace DBPictures {

FwPicture StringToPicture(const QByteArray& jpegData)
{
    try {
        // The bytes are kept as stored, so a logo printed in a report is never re-encoded.
        return FwPicture::looksDecodable(jpegData) ? FwPicture::fromBytes(jpegData) : FwPicture();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("DBPictures.StringToPicture"));
        throw;
    }
}

} // namespace DBPictures
