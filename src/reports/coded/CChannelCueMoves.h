#pragma once

// What the intensity cue moves report keeps of one channel while it walks a
// cue list: the level it last stored (−1 once the report has set the record
// up and before the channel's first level row; a plain new record holds 0)
// and whether the channel has not moved up or down in the cue being drawn.
class CChannelCueMoves {
public:
    double Level = 0.0;
    bool Tracked = true;
};
