#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

enum class WrapMode { Loop, Once };

struct ClipFrame {
    std::string sprite;
    std::string event; // empty: no event at this frame
};

struct AnimationClip {
    std::string name;
    float fps = 12.0f;
    WrapMode wrap = WrapMode::Loop;
    std::vector<ClipFrame> frames;
    float Length() const { return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f; }
};

// Every clip of every Sprites/*.clips.xml file, by name.
class ClipLibrary {
public:
    void Load(const Resources& resources);
    void Add(AnimationClip clip);
    const AnimationClip* Find(std::string_view name) const;
    size_t Count() const { return mClips.size(); }
    const std::map<std::string, AnimationClip, std::less<>>& All() const { return mClips; }

private:
    std::map<std::string, AnimationClip, std::less<>> mClips;
};

} // namespace platform
