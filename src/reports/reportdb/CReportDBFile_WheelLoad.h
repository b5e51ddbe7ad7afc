#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <mutex>

class RecordSet;

namespace ORV_ReportDB {

// The report database of "wheel_load" reports: WheelLoad, one row per wheel
// load of the show; WheelLoad_Wheel, one row per wheel of a load that has
// positions, with the drawn wheel (PNG); WheelLoad_Slot, one row per position
// with its item and its state against the profile's default load. The wheel
// layouts come from the profile library, the position pictures from the gobo
// library (none without one). Wheels are drawn and encoded on threads of
// their own, a few loads ahead of the one being written.
class CReportDBFile_WheelLoad : public CReportDBFile {
public:
    explicit CReportDBFile_WheelLoad(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    // The picture of one wheel (type 1 gobo, 2 colour, 3 effect; number 1 to
    // 3) of the load the row set stands on: a new 1500 x 1500 painter given
    // the profile library's layout of that wheel and, for each position the
    // load table has, the gobo library picture of the loaded item when it
    // fits the wheel's size. Null without a load row or a library profile.
    // Safe to call for several wheels at once.
    QImage GetWheelImage(int64_t wheelType, int64_t wheelNumber, RecordSet* loadRow);
    // The profile library's size text of that wheel (Gobo_SizeWheel2 ...);
    // empty for a profile the library lacks or a type or number outside 1 to 3.
    QString GetWheelSize(const QString& profileName, int64_t wheelType, int64_t wheelNumber);

    // The picture a position shows for a library gobo: the picture itself
    // when it is square, else the picture inside the ellipse 5 pixels within
    // its edges and black outside (all black at 10 pixels a side or fewer).
    static QImage SlotPicture(const QImage& decoded, bool isSquare);

private:
    void PrepareWheelLoadReportDB();
    // A layout picture of the profile row; none for empty or unreadable bytes.
    static QImage LayoutPicture(RecordSet& profile, const QString& column);

    std::mutex mLoadRowReads;
};

} // namespace ORV_ReportDB
