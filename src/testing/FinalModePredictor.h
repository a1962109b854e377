#pragma once

namespace purrlark {

struct CommonSettings;
struct LevelSettings;

/// Estimates what final mode will add to the score, without playing it.
class FinalModePredictor {
public:
    /// A random simulation, which also counts the specials on the board while a level is running.
    static int GetFinalModePredictedScore(const LevelSettings& levelSettings, const CommonSettings& commonSettings,
                                          int stepsLeft);
    /// The points of one line's blast.
    static int GetGeomScore(const LevelSettings& levelSettings, const CommonSettings& commonSettings);
    /// The points of one run of the clew.
    static int GetClewScore(const LevelSettings& levelSettings, const CommonSettings& commonSettings);
};

} // namespace purrlark
