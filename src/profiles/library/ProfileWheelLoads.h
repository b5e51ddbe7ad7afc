#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CWheelLoad;

// A profile's wheel loads in the profile library (ProfileDBTools::ProfileDB) as
// records, and how a load's positions compare with the profile's default load.
namespace ProfileWheelLoads {

// The profile's default wheel loads in the library, possibly none.
std::vector<std::unique_ptr<CWheelLoad>> GetProfileWheelLoads(const QString& name);
// The profile's default load (its Wheel_DefaultLoad among its library loads), or none.
std::unique_ptr<CWheelLoad> GetDefaultWheelLoad(const QString& profileName);
// 0: the default load holds this item here; 2: it holds it elsewhere on the same
// wheel and this is the load's first position with it (not on effect wheel 3);
// 1 otherwise, also without a load or default load.
int64_t GetLoadPositionDefaultState(const CWheelLoad* load, const CWheelLoad* defaultLoad, int64_t kind, int64_t wheel,
                                    int64_t position, const QString& manufacturer, const QString& catalogueID);

} // namespace ProfileWheelLoads
