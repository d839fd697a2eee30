#pragma once

#include <string>
#include <string_view>

namespace platform {

// A name stored once for the whole program: copying one copies a pointer and comparing two
// compares pointers. Sprite and clip frame names are interned, so that a renderer changing its
// sprite on every animation frame never copies text (the shipped names are longer than a
// string's inline buffer). Making one from text looks the text up and adds it the first time.
// Names only accumulate: they are content and code names, a few hundred in a run.
// The engine's thread only.
class InternedName {
public:
    InternedName();
    explicit InternedName(std::string_view text);

    const std::string& Str() const { return *mText; }
    bool Empty() const { return mText->empty(); }
    bool operator==(const InternedName& other) const { return mText == other.mText; }

private:
    const std::string* mText;
};

} // namespace platform
