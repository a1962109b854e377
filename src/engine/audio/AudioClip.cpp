/*
 * Looks recordings up by name in one table, which is read from the content index at the first
 * lookup and never changed afterwards, so the pointers handed out stay good. Find() leaves a
 * missing name to the caller, while Get() also reports it.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Content.h"

namespace purrlark {
namespace {

/// What the content build writes beside the recordings.
struct ClipIndex {
    struct Entry {
        std::string name;
        float seconds = 0;

        void Fields(Archive& archive) {
            archive.Field("name", name);
            // The longest piece of music is under three minutes.
            PURRLARK_BOUNDED(archive, seconds, 0, 3600);
        }
    };

    std::vector<Entry> clips;

    PURRLARK_RECORD(clips)
};

using ClipsByName = std::map<std::string, AudioClip, std::less<>>;

ClipsByName ReadIndex() {
    ClipsByName clips;
    Guarded([&] {
        for (const auto& [name, seconds] : Content::Load<ClipIndex>("audio/index.json").clips) {
            // The name may hold folders: "effects/mew_1" is found at "audio/effects/mew_1.ogg". If
            // a name occurs twice, the later entry wins.
            clips[name] = {Content::Locate("audio/" + name + ".ogg"), seconds};
        }
    });
    return clips;
}

} // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    static const ClipsByName clips = ReadIndex();
    const auto found = clips.find(name);
    return found != clips.end() ? &found->second : nullptr;
}

const AudioClip* AudioClip::Get(std::string_view name) {
    const AudioClip* clip = Find(name);
    if (clip == nullptr) {
        Log::Error("There is no audio clip named \"{}\"", name);
    }
    return clip;
}

} // namespace purrlark
