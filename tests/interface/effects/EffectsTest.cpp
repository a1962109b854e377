/*
 * Runs effects, banners and flying rewards in a scene of their own and checks that they appear,
 * end in time and go back to their pools. SetUp registers and loads that scene with the services
 * and level effects, and the tests then reach them through static instances. Active searches the
 * whole object tree, so it shows what is on stage at that moment. The language test plays a real
 * level instead.
 */
#include "data/DataManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "interface/effects/EffectManager.h"
#include "interface/effects/MaterialManager.h"
#include "interface/effects/ParticleClicker.h"
#include "interface/effects/PawEffect.h"
#include "interface/rewards/RewardObject.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "scenes/PersistentServices.h"
#include "scenes/level/LevelEffects.h"
#include "support/GameTest.h"

namespace purrlark {
namespace {

/// The game's services and the level's effects, with no board.
class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        game();
        Scenes::Register("Effects", [] {
            AddPersistentServices();
            AddLevelEffects();
        });
        Scenes::Load("Effects");
        game().Tick(2);
    }

    template <class T>
    static std::vector<T*> Active() {
        return Object::Root().GetAllInChildren<T>();
    }
};

TEST_F(EffectsTest, EveryEffectDrawsAndReturnsToItsPool) {
    EffectManager& effects = *EffectManager::instance;
    for (const MarkEffectType type : EnumValues<MarkEffectType>()) {
        // The plate effect also needs a food, so it is shown through its own call below.
        if (type != MarkEffectType::PlateEffect) {
            effects.ShowMarkEffect({}, type);
        }
    }
    effects.ShowPlateEffect({}, SimpleMarkType::Yogurt);
    for (int cells = 1; cells <= 11; ++cells) {
        effects.CreatePawEffect({}, cells, 90);
    }
    const auto strokes = Active<PawEffect>();
    // Eleven calls leave ten strokes active.
    EXPECT_EQ(strokes.size(), 10u);
    game().Wait(0.2);
    game().Game().DrawOffscreen();

    game().Wait(2);
    EXPECT_TRUE(Active<ParticleSystem>().empty());
    EXPECT_TRUE(Active<PawEffect>().empty());
    // The pointer still holds after the stroke has left the stage, as it is pooled and not
    // destroyed. Its turn of 90 must be undone, or the next user would inherit it.
    EXPECT_EQ(strokes.front()->object().Rotation(), 0);
}

TEST_F(EffectsTest, ABannerDropsTheNextAndHoldsThroughAPause) {
    EffectManager& effects = *EffectManager::instance;
    const Image& banner = *effects.effectTextAnimator;
    effects.PlayTextEffect(TextEffectType::HolyMeow);
    const Sprite first = banner.sprite;
    game().Wait(0.5);
    effects.PlayTextEffect(TextEffectType::NoMoves);
    Time::scale = 0;
    // The banner lives on scaled time, so these 3 s do not count; 0.5 s before and 0.7 s after the
    // pause are enough to end it.
    game().Wait(3);
    // An empty sprite would equal another empty one, so the first must exist for the comparison to
    // mean anything.
    EXPECT_TRUE(first && banner.sprite == first && banner.IsLive());
    Time::scale = 1;
    game().Wait(0.7);
    EXPECT_FALSE(banner.IsLive());
}

TEST_F(EffectsTest, RewardsFlyInOrderUpToTheLimitWhilePaused) {
    RewardVisualizationSystem& system = *RewardVisualizationSystem::instance;
    Time::scale = 0;
    // Two of all three boosters make six, yet five are in flight: the limit cuts off the last paw
    // and the goldfish behind it. They move although the time scale is 0.
    system.Send(std::vector<DailyReward>{{2, RewardType::Bonus, BonusRewardType::All}, {9, RewardType::Goldfish}}, 0);
    game().Wait(0.5);
    std::string flying;
    for (const RewardObject* item : Active<RewardObject>()) {
        flying += item->image->sprite.Name() + ' ';
    }
    EXPECT_EQ(flying, "icons/bomb icons/purrlark icons/paw icons/bomb icons/purrlark ");
    game().Wait(2.5);
    EXPECT_EQ(system.FlyingCount(), 0);
    EXPECT_TRUE(Active<RewardObject>().empty());
}

TEST_F(EffectsTest, ATapCutsAParticleShortOnlyOnce) {
    Object& object = Object::Create("Balloon");
    auto& clicker = object.Add<ParticleClicker>();
    clicker.particleSystem = object.Add<ParticleSystem>(ParticleStyle{.burst = 1, .life = 5});
    int clicks = 0;
    clicker.onClick.Add(nullptr, [&] { ++clicks; });
    game().Touch({540, 100});
    EXPECT_EQ(clicks, 0);
    game().Touch({540, 900});
    // The first touch missed the balloon and the second cut it short, so this one must not count
    // again.
    game().Touch({540, 900});
    EXPECT_EQ(clicks, 1);

    game().Wait(0.2);
    std::vector<ParticleSystem::Particle> particles;
    clicker.particleSystem->GetParticles(particles);
    // The particle had a life of 5 s, so it is the tap that ended it this early.
    EXPECT_TRUE(particles.empty());
}

TEST_F(EffectsTest, APieceIsHiddenAboveTheCellUnderItsSpawnPoint) {
    DataManager::instance->SpawnPositionY = 1;
    DataManager::instance->rowSize = 0.5f;
    MaterialManager::CalculateMaterialHeights();
    // The edge lies half a row, 0.25, below the given height: 1 gives 0.75. A height between rows,
    // such as 0.35, falls back to the edge of the top row.
    for (const auto& [height, line] : {std::pair{1.0f, 0.75f}, {0.5f, 0.25f}, {-3.0f, -3.25f}, {0.35f, 0.75f}}) {
        EXPECT_FLOAT_EQ(MaterialManager::GetMaterialFromHeight(height)->max.y, line);
    }
    EXPECT_FLOAT_EQ(MaterialManager::GetHorizontalMaterial(1, true)->max.x, 1.25f);
    EXPECT_FLOAT_EQ(MaterialManager::GetHorizontalMaterial(1, false)->min.x, 0.75f);
}

using LevelLookTest = GameTest;

TEST_F(LevelLookTest, BannersAreInThePlayersLanguage) {
    // The language is set before the level loads, so the level comes up with it.
    Run("set ChoosenLanguageIndex 1\nlevel 1");
    EffectManager::instance->PlayTextEffect(TextEffectType::NoMoves);
    EXPECT_EQ(EffectManager::instance->effectTextAnimator->sprite.Name(), "fx/banner_no_moves_ru");
}

} // namespace
} // namespace purrlark
