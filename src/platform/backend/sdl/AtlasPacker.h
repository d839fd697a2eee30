#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// Packs sprite rectangles onto square texture pages in shelves, with a gap of transparent pixels
// between neighbours so that filtering never bleeds one sprite into another. A sprite larger
// than a page gets a page of its own size. The atlas baker packs the whole library at once
// (tallest first, for few pages); sprites loaded at run time are added one by one.
class AtlasPacker {
public:
    struct Placement {
        int page = 0;
        glm::ivec2 position{0};
    };

    explicit AtlasPacker(int pageSize = 2048, int padding = 2);

    // Starts over and places every size, tallest first; one placement per size, in the order
    // given.
    std::vector<Placement> Pack(const std::vector<glm::ivec2>& sizes);
    // Places one more size after those already placed: on the open shelf page while it has
    // room, else on a new page.
    Placement Add(glm::ivec2 size);

    int PageSize() const { return mPageSize; }
    // The extent each page needs (its used area, not the full page size); at least 1x1.
    const std::vector<glm::ivec2>& PageSizes() const { return mPageSizes; }

private:
    void NewShelfPage();

    int mPageSize;
    int mPadding;
    std::vector<glm::ivec2> mPageSizes;
    int mShelfPage = -1; // the page that takes the next shelf sprite; -1 for none yet
    int mShelfY = 0;
    int mShelfHeight = 0;
    int mX = 0;
};

} // namespace platform
