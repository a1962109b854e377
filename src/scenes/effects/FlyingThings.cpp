/*
 * Furnishes objects with the pictures, particles, clips and scripts they need to fly across the
 * screen. Styles and clips sit in function statics, so they are made on the first call and shared
 * by later copies, while the components are added to each object anew. Clips find what they move
 * by child name, so a child and its clip must be renamed together. The reward and the card animate
 * in real time, and the last function hands the reward builder and its two aims to the system.
 */
#include "scenes/effects/FlyingThings.h"

#include "engine/animation/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "interface/effects/DestroyDelay.h"
#include "interface/effects/MealLooks.h"
#include "interface/effects/TrailClear.h"
#include "interface/effects/UnscaledTimeParticle.h"
#include "interface/rewards/FlyScript.h"
#include "interface/rewards/FlyUI.h"
#include "interface/rewards/RewardObject.h"
#include "interface/rewards/SuperCatCardFlyingObject.h"
#include "scenes/effects/EffectLayers.h"
#include "scenes/effects/MarkEffects.h"
#include "scenes/kit/Decorations.h"

namespace purrlark {

void BuildFlyingMeal(Object& meal) {
    // One style for each entry of MealLooks, in the same order. Meals hold pointers to these, so a
    // new meal costs no new styles.
    static const auto trails = [] {
        std::vector<std::shared_ptr<const ParticleStyle>> styles;
        for (const SimpleMarkType food : MealLooks) {
            const Color color = EffectColors::Of(food);
            styles.push_back(std::make_shared<const ParticleStyle>(Glitter({color, color, EffectColors::White}, 36)));
        }
        return styles;
    }();

    // The trails start switched off and keep the order of MealLooks, so trail n belongs to entry
    // n.
    for (const auto& style : trails) {
        Object& trail = meal.AddChild("Trail");
        trail.SetActive(false);
        trail.Add<ParticleSystem>(style, EffectOrder::FlyingMeal);
    }
    // Drawing order from the back is ribbon 299, glitter 300, picture 301, so the meal covers its
    // own trail.
    auto& ribbon = meal.Add<TrailRenderer>();
    ribbon.order = EffectOrder::FlyingMeal - 1;
    ribbon.seconds = 0.14f;
    ribbon.style = {.startWidth = 22, .endWidth = 0, .startColor = {1, 1, 1, 0.7f}, .endColor = {1, 1, 1, 0}};
    meal.Add<TrailClear>();

    Object& picture = meal.AddChild("Sprite");
    picture.SetScale(2.4f);
    picture.SetRotation(90);
    picture.Add<SpriteRenderer>(Sprite(), EffectOrder::FlyingMeal + 1);
    // The styles differ only in colour, so the longest life of the first one holds for the others
    // too.
    meal.Add<DestroyDelay>(trails.front()->life.max).particlesTransform = meal;
    meal.Add<FlyScript>();
}

void BuildFlyingReward(Object& reward) {
    static const AnimatorController clips{
        Clip("Appear", 0.4f).On("Sprite").Scale(0, 1, Ease::OutBack).Turn(-40, 0, Ease::OutBack).Then("Hover"),
        Clip("Hover", 0.9f).On("Sprite").Turn({{0, 0}, {0.25f, 7}, {0.75f, -7}, {1, 0}}).Loop(),
    };
    reward.Add<RenderGroup>(EffectOrder::FlyingReward);
    // With real timing here and on the glitter below, slowed or stopped game time does not hold
    // the reward up.
    reward.Add<Animator>(clips, Animator::Timing::Real);
    reward.Add<SpriteRenderer>(Sprite("ui/glow")).color = EffectColors::Gold.WithAlpha(0.7f);
    reward.Add<ParticleSystem>(Glitter({EffectColors::Gold, EffectColors::White}, 50)).usesRealTime = true;
    Object& sparks = reward.AddChild("Sparks");
    sparks.Add<ParticleSystem>(Sparks({EffectColors::Gold, EffectColors::White}, 8, 150));
    sparks.Add<UnscaledTimeParticle>();

    Object& picture = reward.AddChild("Sprite");
    picture.SetScale(1.2f);
    auto& item = reward.Add<RewardObject>();
    item.image = picture.Add<SpriteRenderer>();
    item.flyFish = reward.Add<FlyFish>();
}

void BuildFlyingCard(Object& item, const Template& buildCard) {
    constexpr float Seconds = 2;
    // Key times are fractions of the 2 seconds: the card is full size at 0.4 s, starts to drop at
    // 1.2 s and shrinks from 1.3 s, ending 1150 lower at a fifth of its size.
    static const AnimatorController clips{
        Clip("Fly", Seconds)
            .On("Card")
            .Scale({{0, 0}, {0.2f, 1, Ease::OutBack}, {0.65f, 1}, {1, 0.2f, Ease::In}})
            .Turn({{0, 35}, {0.25f, -4, Ease::Out}, {0.65f, 4}, {1, -30}})
            .MoveY({{0.6f, 0}, {1, -1150, Ease::InBack}})};
    Object& canvas = Canvas::Create("Canvas", EffectOrder::FlyingReward, &item);
    canvas.Add<Animator>(clips, Animator::Timing::Real);
    Object& card = canvas.AddChild("Card");
    AddRays(card, {}, 620);
    item.Add<SuperCatCardFlyingObject>().cardObject =
        Object::Instantiate(buildCard, "Face", &card).GetInChildren<SuperCatCardObject>();
    // FlyUI gets the same Seconds as the clip. Change the constant rather than one of its uses, or
    // the two drift apart.
    item.Add<FlyUI>(Seconds);
}

void SetUpFlyingRewards(RewardVisualizationSystem& system) {
    Object& service = system.object();
    system.rewardPrefab = BuildFlyingReward;
    // The aims are children of the system's object, so they move along with it.
    system.upPoint = service.AddChild("UpPoint", {0, 4.6f});
    system.downPoint = service.AddChild("DownPoint", {0, -4.5f});
}

} // namespace purrlark
