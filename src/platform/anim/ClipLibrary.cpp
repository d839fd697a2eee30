/*
 * Turns clip XML into checked AnimationClip entries held by name. Load passes each file's text to
 * LoadText, which builds one clip per element and hands it to Add, the single way into mClips. A
 * bad file or clip is logged and passed over, so the rest still load. Entries are not replaced or
 * removed, so a pointer from Find, such as the one SpriteAnimator keeps, holds while the library
 * lives.
 */
#include "platform/anim/ClipLibrary.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/resources/Resources.h"

namespace platform {

void ClipLibrary::Load(const Resources& resources) {
    for (const auto& file : resources.ListFiles("Sprites", ".clips.xml")) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::Error("Clip library " + file.string() + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        LoadText(text.str(), file.string());
    }
}

void ClipLibrary::LoadText(std::string_view xml, const std::string& source) {
    pugi::xml_document doc;
    auto r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        Log::Error("Clip library " + source + ": " + r.description());
        return;
    }
    // A document without a clips root gives an empty range here: nothing is added and nothing is
    // logged.
    for (pugi::xml_node n : doc.child("clips").children("clip")) {
        AnimationClip clip;
        clip.name = n.attribute("name").as_string();
        std::string where = "Clip library " + source + ": clip \"" + clip.name + "\"";
        // Without the attribute the struct's default of 12 stands; a value such as "12 24" parses
        // to two numbers and drops the clip.
        if (auto fps = n.attribute("fps")) {
            auto f = Settings::ParseFloats(fps.value());
            if (!f || f->size() != 1) {
                Log::Error(where + ": fps \"" + fps.value() + "\" is not a number");
                continue;
            }
            clip.fps = (*f)[0];
        }
        std::string wrap = n.attribute("wrap").as_string("loop");
        clip.wrap = wrap == "once" ? WrapMode::Once : WrapMode::Loop;
        // An unknown wrap is logged, but the clip is still added, as a loop.
        if (wrap != "once" && wrap != "loop") {
            Log::Error(where + ": wrap \"" + wrap + "\" is neither loop nor once");
        }
        for (pugi::xml_node f : n.children("frame")) {
            clip.frames.push_back(
                {f.attribute("sprite").as_string(), f.attribute("event").as_string()});
            // The frame stays in the clip, so the later frames keep their index and timing; the
            // logged index counts from 0.
            if (clip.frames.back().sprite.empty()) {
                Log::Error(where + ": frame " + std::to_string(clip.frames.size() - 1) +
                           " names no sprite");
            }
        }
        Add(std::move(clip), source);
    }
}

bool ClipLibrary::Add(AnimationClip clip, const std::string& source) {
    std::string where = source.empty() ? std::string("Clip") : "Clip library " + source + ": clip";
    // Written as negated comparisons so that a NaN fps fails too; 1000 passes, 0 does not.
    // SpriteAnimator takes a remainder by the frame count, so an empty clip must not get in.
    if (clip.name.empty() || clip.frames.empty() || !(clip.fps > 0.0f) || !(clip.fps <= MaxFps)) {
        Log::Error(where + " \"" + clip.name + "\" needs a name, frames and an fps above 0 and " +
                   "at most " + std::to_string(static_cast<int>(MaxFps)));
        return false;
    }
    if (mClips.count(clip.name)) {
        Log::Warning("Clip " + clip.name + " is defined twice; the first definition is kept");
        return false;
    }
    for (ClipFrame& frame : clip.frames) {
        frame.spriteName = InternedName(frame.sprite);
    }
    // The key is copied first because the next call moves the clip.
    std::string name = clip.name;
    mClips.emplace(std::move(name), std::move(clip));
    return true;
}

const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    auto it = mClips.find(name);
    return it == mClips.end() ? nullptr : &it->second;
}

} // namespace platform
