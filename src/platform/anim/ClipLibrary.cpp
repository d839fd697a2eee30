#include "platform/anim/ClipLibrary.h"

#include <pugixml.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

void ClipLibrary::Load(const Resources& resources) {
    for (const auto& file : resources.ListFiles("Sprites", ".clips.xml")) {
        pugi::xml_document doc;
        auto r = doc.load_file(file.c_str());
        if (!r) {
            Log::Error("Clip library " + file.string() + ": " + r.description());
            continue;
        }
        for (pugi::xml_node n : doc.child("clips").children("clip")) {
            AnimationClip clip;
            clip.name = n.attribute("name").as_string();
            clip.fps = n.attribute("fps").as_float(12.0f);
            std::string wrap = n.attribute("wrap").as_string("loop");
            clip.wrap = wrap == "once" ? WrapMode::Once : WrapMode::Loop;
            if (wrap != "once" && wrap != "loop") {
                Log::Error("Clip " + clip.name + " in " + file.string() + ": wrap \"" + wrap +
                           "\" is neither loop nor once");
            }
            for (pugi::xml_node f : n.children("frame")) {
                clip.frames.push_back(
                    {f.attribute("sprite").as_string(), f.attribute("event").as_string()});
            }
            if (clip.name.empty() || clip.frames.empty() || !(clip.fps > 0.0f)) {
                Log::Error("Clip library " + file.string() + ": clip \"" + clip.name +
                           "\" needs a name, frames and a positive fps");
                continue;
            }
            Add(std::move(clip));
        }
    }
}

void ClipLibrary::Add(AnimationClip clip) {
    if (mClips.count(clip.name)) {
        Log::Warning("Clip " + clip.name + " is defined twice; the first definition is kept");
        return;
    }
    std::string name = clip.name;
    mClips.emplace(std::move(name), std::move(clip));
}

const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    auto it = mClips.find(name);
    return it == mClips.end() ? nullptr : &it->second;
}

} // namespace platform
