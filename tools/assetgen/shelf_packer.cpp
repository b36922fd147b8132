#include "shelf_packer.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

PackedSheet packShelves(const std::vector<BoxSize>& sizes, int maxWidth, int padding) {
    PackedSheet sheet;
    sheet.rects.resize(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    // A box wider than the sheet widens the sheet rather than failing.
    int rowLimit = maxWidth;
    for (const BoxSize& s : sizes) rowLimit = std::max(rowLimit, s.width + 2 * padding);

    int x = padding, y = padding, shelfHeight = 0;
    for (size_t index : order) {
        const BoxSize& s = sizes[index];
        if (x + s.width + padding > rowLimit && x > padding) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        sheet.rects[index] = PackedRect{x, y, s.width, s.height};
        x += s.width + padding;
        shelfHeight = std::max(shelfHeight, s.height);
        sheet.width = std::max(sheet.width, x);
    }
    sheet.height = y + shelfHeight + padding;
    if (sizes.empty()) sheet.width = sheet.height = 1;
    return sheet;
}

}  // namespace assetgen
