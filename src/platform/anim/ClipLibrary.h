#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/InternedName.h"

namespace platform {

class Resources;

enum class WrapMode { Loop, Once };

struct ClipFrame {
    std::string sprite;
    std::string event; // empty: no event at this frame
    // The sprite's name interned, set when the library takes the clip.
    InternedName spriteName{};
};

struct AnimationClip {
    std::string name;
    float fps = 12.0f;
    WrapMode wrap = WrapMode::Loop;
    std::vector<ClipFrame> frames;
    float Length() const { return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f; }
};

// Every clip of every Sprites/*.clips.xml file, by name. A clip without a name or frames, or
// with an fps that is not a number in (0, MaxFps], is logged and left out; so is a second
// definition of a name.
class ClipLibrary {
public:
    static constexpr float MaxFps = 1000.0f;

    void Load(const Resources& resources);
    // One library file's text; source names it in log lines.
    void LoadText(std::string_view xml, const std::string& source);
    // False (with a log line) when the clip is refused.
    bool Add(AnimationClip clip, const std::string& source = {});
    const AnimationClip* Find(std::string_view name) const;
    size_t Count() const { return mClips.size(); }
    const std::map<std::string, AnimationClip, std::less<>>& All() const { return mClips; }

private:
    std::map<std::string, AnimationClip, std::less<>> mClips;
};

} // namespace platform
