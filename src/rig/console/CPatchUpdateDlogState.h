#pragma once

#include <QMetaType>
#include <cstdint>

// The choices of one rig update from the imported console patch, as the
// options dialog hands them to the update. Never stored.
//
// Range: both bounds 0 lets every patch entry take part; otherwise an entry
// takes part when RangeFrom <= n <= RangeTo, n being its channel number
// (IsChannel) or its fixture number. An address-only update never adds
// fixtures: the dialog sets DoNotAddFixtures together with UpdateOnlyDMXAddress.
class CPatchUpdateDlogState {
public:
    bool UpdateOnlyDMXAddress = false;
    bool DoNotAddFixtures = false;
    bool IsChannel = true;
    int64_t RangeFrom = 0;
    int64_t RangeTo = 0;
};

Q_DECLARE_METATYPE(CPatchUpdateDlogState)
