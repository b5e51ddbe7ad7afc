#pragma once

#include <QString>
#include "records/console/CEOS_Effect.h"
#include "records/console/CGroup.h"
#include "records/console/CTimecodeList.h"

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace EOS_CONSOLE {

inline constexpr int kMAX_FIXTURE_TYPES = 200;
inline constexpr int kMAX_CUE_PARAMETERS = 100;
inline constexpr int64_t kMAX_TRACKED_CHANNEL = 9999999;

// One column map per section kind: each member holds the 0-based column of the
// header field of the same name, -1 when the header lacks it. The field list
// of each map is in the order the header parser tests names.
template <typename Map>
using ColumnField = std::pair<const char*, int64_t Map::*>;

struct ChannelsColumns {
    int64_t CHANNEL = 0, FIXTURE_TYPE = 0, ADDRESS = 0, LABEL = 0, PROPORTION = 0, CURVE = 0;
};

struct FixturesColumns {
    int64_t FIXTURE_TYPE_NAME = 0, FIXTURE_TYPE_MANUFACTURER = 0, PARAMETER_TYPE = 0, PARAMETER_TYPE_TEXT_SHORT = 0,
            PARAMETER_TYPE_TEXT_LONG = 0, PARAMETER_ADDRESS_OFFSET = 0, PARAMETER_CATEGORY = 0, PARAMETER_CATEGORY_AS_TEXT = 0;
};

struct TargetsColumns {
    int64_t TARGET_TYPE = 0, TARGET_TYPE_AS_TEXT = 0, TARGET_LIST_NUMBER = 0, TARGET_ID = 0, TARGET_DCID = 0, PART_NUMBER = 0,
            LABEL = 0, TIME_DATA = 0, UP_DELAY = 0, DOWN_TIME = 0, DOWN_DELAY = 0, FOCUS_TIME = 0, FOCUS_DELAY = 0,
            COLOR_TIME = 0, COLOR_DELAY = 0, BEAM_TIME = 0, BEAM_DELAY = 0, DURATION = 0, MARK = 0, BLOCK = 0, ASSERT = 0,
            ALL_FADE = 0, PREHEAT = 0, FOLLOW = 0, LINK = 0, LOOP = 0, CURVE = 0, RATE = 0, EXTERNAL_LINKS = 0, EFFECTS = 0,
            MODE = 0, CUE_NOTES = 0, SCENE_TEXT = 0, SCENE_END = 0;
};

struct LevelsColumns {
    int64_t TARGET_TYPE = 0, TARGET_TYPE_AS_TEXT = 0, TARGET_LIST_NUMBER = 0, TARGET_ID = 0, TARGET_PART_NUMBER = 0, CHANNEL = 0,
            PARAMETER_TYPE = 0, PARAMETER_TYPE_AS_TEXT = 0, LEVEL = 0, LEVEL_REFERENCE_TYPE = 0, LEVEL_REFERENCE_TYPE_AS_TEXT = 0,
            LEVEL_REFERENCE_LIST_NUMBER = 0, LEVEL_REFERENCE_ID = 0, FADE_TIME = 0, DELAY_TIME = 0, MARK_CUE = 0;
};

struct ShowControlColumns {
    int64_t TARGET_TYPE = 0, TARGET_TYPE_AS_TEXT = 0, TARGET_LIST_NUMBER = 0, TARGET_ID = 0, PART_NUMBER = 0, LABEL = 0,
            TIME_ADDRESS = 0, DATE = 0, TRIGGER = 0, ACTION = 0;
};

// The five section kinds, in the order of the driver's section table.
enum class Section { Channels, Fixtures, Targets, Levels, ShowControl };
inline constexpr int kSectionCount = 5;

// The state the parts of one import share. One per run, so nothing of a
// failed run reaches the next.
struct EosImportContext {
    bool mReplaceMode = false;
    bool mImportSubmastersAsCues = false;
    int64_t mFileLineCount = 0;

    ChannelsColumns mChannelsColumns;
    FixturesColumns mFixturesColumns;
    TargetsColumns mTargetsColumns;
    LevelsColumns mLevelsColumns;
    ShowControlColumns mShowControlColumns;

    QString mFixtureTypeNames[kMAX_FIXTURE_TYPES + 2];
    int64_t mFixtureTypeParameterCounts[kMAX_FIXTURE_TYPES + 2] = {};
    // Type 1 to 200 by slot 1 to 100; the count of a type decides which slots hold.
    std::vector<std::vector<QString>> mFixtureTypeParameters
        = std::vector<std::vector<QString>>(kMAX_FIXTURE_TYPES + 2, std::vector<QString>(kMAX_CUE_PARAMETERS + 2));
    int64_t mNextFixtureTypeIndex = 1;

    // Labels by target number, made by the TARGETS read; none without one.
    using NameTable = std::optional<QHash<QString, QString>>;
    NameTable mPresetNames, mIntensityPaletteNames, mFocusPaletteNames, mColorPaletteNames, mBeamPaletteNames, mMacroNames;

    std::vector<std::unique_ptr<CGroup>> mGroups;
    std::vector<std::unique_ptr<CEOS_Effect>> mEffects;
    std::vector<std::unique_ptr<CTimecodeList>> mShowControlLists;

    // The pending level group: one target's levels of one channel.
    bool mTargetPending = false;
    int64_t mTargetType = 0;
    int64_t mChannel = 0;
    QString mTargetID;
    int64_t mTargetListNumber = 0;
    QString mTargetPart;
    QString mFixtureType;
    int64_t mNumParameters = 0;
    QString mParameterNames[kMAX_CUE_PARAMETERS + 2];
    QString mParameterPresets[kMAX_CUE_PARAMETERS + 2];
    QString mParameterValues[kMAX_CUE_PARAMETERS + 2];
    QString mParameterNested[kMAX_CUE_PARAMETERS + 2];

    // Tracked dimmer level by channel (1 to 9,999,999) while LEVELS is read.
    QHash<int64_t, double> mTrackedDimmerLevel;
    // The CueData row of each cue key written in this import, so a key that
    // comes again merges into its row.
    QHash<QString, int64_t> mSavedCueRows;

    // The distinct patch types of each channel, in the order their rows were
    // stored; read from the show once, at the first lookup.
    bool mChannelTypesLoaded = false;
    QHash<int64_t, QStringList> mChannelTypes;
};

} // namespace EOS_CONSOLE
