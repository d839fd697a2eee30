/*
 * Places rectangles left to right on a shelf as high as its tallest member, then opens the next
 * shelf above the used height, then a new page. Pack resets this state and feeds Add in sorted
 * order; Add alone continues from the current shelf and never returns to an earlier one.
 */
#include "platform/backend/sdl/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace platform {

AtlasPacker::AtlasPacker(int pageSize, int padding)
    : mPageSize(std::max(pageSize, 1)), mPadding(std::max(padding, 0)) {}

std::vector<AtlasPacker::Placement> AtlasPacker::Pack(const std::vector<glm::ivec2>& sizes) {
    mPageSizes.clear();
    mShelfPage = -1;
    std::vector<Placement> out(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting indices rather than sizes lets each placement go back to its caller's slot; equal
    // heights keep their given order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
    for (size_t i : order) {
        out[i] = Add(sizes[i]);
    }
    return out;
}

void AtlasPacker::NewShelfPage() {
    mPageSizes.emplace_back(1, 1);
    mShelfPage = static_cast<int>(mPageSizes.size()) - 1;
    mShelfY = 0;
    mShelfHeight = 0;
    mX = 0;
}

AtlasPacker::Placement AtlasPacker::Add(glm::ivec2 size) {
    glm::ivec2 s = glm::max(size, glm::ivec2(0));
    if (s.x > mPageSize || s.y > mPageSize) {
        // A page of its own; the open shelf page stays open for the sprites that follow.
        mPageSizes.push_back(glm::max(s, glm::ivec2(1)));
        return {static_cast<int>(mPageSizes.size()) - 1, {0, 0}};
    }
    if (mShelfPage < 0) {
        NewShelfPage();
    }
    // With a page of 100 and padding 2, a sprite 60 wide moves mX to 62: one 38 wide still fits,
    // one 40 wide starts a new shelf.
    if (mX + s.x > mPageSize) {
        mShelfY += mShelfHeight + mPadding;
        mShelfHeight = 0;
        mX = 0;
    }
    // A new page is certain to have room, since larger sizes returned above.
    if (mShelfY + s.y > mPageSize) {
        NewShelfPage();
    }
    Placement p{mShelfPage, {mX, mShelfY}};
    glm::ivec2& extent = mPageSizes[static_cast<size_t>(mShelfPage)];
    // The extent leaves out the padding after the last sprite, so pages stay as small as their
    // content.
    extent = glm::max(extent, glm::ivec2(mX + s.x, mShelfY + s.y));
    mShelfHeight = std::max(mShelfHeight, s.y);
    mX += s.x + mPadding;
    return p;
}

} // namespace platform
