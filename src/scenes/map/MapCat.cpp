/*
 * Makes the template of a tappable map cat, numbered by its id. The id picks the sprites, names
 * the button and is handed to SmallCat, while the clips address the children Cat and Heart by
 * name.
 */
#include "scenes/map/MapCat.h"

#include "engine/animation/Animator.h"
#include "interface/map/SmallCat.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

AnimatorController CatClips(const std::string& sprite) {
    // Idle holds the heart at zero opacity, so it is invisible until ShowHeart plays. There the
    // cat is back on the ground at 0.34 of the clip, about 0.37 seconds in, and is squashed flat
    // just after.
    return {Clip("Idle", 1.1f).On("Cat").Frames({sprite + "_0", sprite + "_1"}).On("Heart").Fade(0, 0).Loop(),
            Clip("ShowHeart", 1.1f)
                .On("Cat")
                .MoveY({{0, 0}, {0.16f, 36, Ease::Out}, {0.34f, 0, Ease::In}})
                .Squash({{0, 1.15f}, {0.34f, 1}, {0.42f, 0.85f}, {0.6f, 1}})
                .On("Heart")
                .MoveY(0, 110, Ease::Out)
                .Scale({{0, 0}, {0.3f, 1.2f, Ease::OutBack}})
                .Fade({{0.7f, 1}, {1, 0}})
                .Then("Idle")};
}

} // namespace

Template MapCatTemplate(int id) {
    // The id is copied into the template, which runs after this call has returned.
    return [id](Object& root) {
        const std::string sprite = "map_cats/cat_" + std::to_string(id);
        root.Add<Animator>(CatClips(sprite));
        auto& cat = root.Add<SmallCat>();
        cat.id = id;

        Object& picture = root.AddChild("Cat");
        picture.SetScale(0.72f);
        picture.Add<SpriteRenderer>(Sprite(sprite + "_0"));
        root.AddChild("Heart", {0, 130}).Add<SpriteRenderer>(Sprite("map_cats/heart"), 1);
        // The tap area is a box of its own, so the hop and squash of the picture do not move it.
        AddBox(root, "MapCat" + std::to_string(id), {0, 55}, {120, 130})
            .Add<Button>()
            .onClick.Wire(cat, &SmallCat::PlayMewSound)
            .Wire(cat, &SmallCat::PlayAnimation)
            .Wire(cat, &SmallCat::RegisterTap);
    };
}

} // namespace purrlark
