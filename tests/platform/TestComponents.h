/*
 * Turns component callbacks into text lines, so that a test can check how often and in which order
 * they came. Recorders given the same Journal append to one list, and their lines interleave in
 * call order, each prefixed with the id of its recorder. The optional hooks let a test act from
 * inside a callback, after the line for that callback has been written.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"

// Small components that write what happens to them into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    size_t CountOf(const std::string& s) const {
        size_t n = 0;
        for (const auto& l : lines) {
            n += l == s;
        }
        return n;
    }
    // Gives the first match. A line that never came answers the largest size_t, which compares as
    // later than any real line.
    size_t IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == s) {
                return i;
            }
        }
        return static_cast<size_t>(-1);
    }
};

class Recorder : public platform::Component {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string name) : journal(j), id(std::move(name)) {}

    // Not owned: the journal must outlive every callback of this recorder. With null, nothing is
    // noted but the hooks still run.
    Journal* journal = nullptr;
    std::string id = "R";
    // An empty hook is skipped, since calling an empty std::function throws.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onDestroy;

    void Awake() override { Note("Awake"); }
    void Start() override {
        Note("Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void FixedUpdate() override { Note("Fixed"); }
    void OnDestroy() override {
        Note("Destroy");
        if (onDestroy) {
            onDestroy(*this);
        }
    }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnTriggerEnter(platform::BoxCollider& o) override {
        Note("Enter:" + o.GetGameObject().GetName());
    }
    void OnTriggerStay(platform::BoxCollider& o) override {
        Note("Stay:" + o.GetGameObject().GetName());
    }
    void OnTriggerExit(platform::BoxCollider& o) override {
        Note("Exit:" + o.GetGameObject().GetName());
    }

    void Note(const std::string& what) {
        if (journal) {
            journal->Add(id + "." + what);
        }
    }
};
