#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {

/// A shelf takes pictures up to this much less high than itself.
constexpr float kShelfSlack = 1.5f;

}  // namespace

TextureAtlas& TextureAtlas::getInstance() {
    // Never destroyed, since pictures may outlive the other statics.
    static auto* instance = new TextureAtlas;
    return *instance;
}

std::optional<Rect> TextureAtlas::findPlace(Page& page, int width, int height) {
    // A freed place of the right size first, as the same pictures come and go with their screens.
    const auto fits = [&](const Rect& place) { return place.size.width >= width && place.size.height >= height; };
    auto best = page.freed.end();
    for (auto freed = page.freed.begin(); freed != page.freed.end(); ++freed) {
        if (fits(*freed) &&
            (best == page.freed.end() || freed->size.width * freed->size.height < best->size.width * best->size.height))
            best = freed;
    }
    if (best != page.freed.end() && best->size.height <= height * kShelfSlack) {
        const Rect place = *best;
        page.freed.erase(best);
        return place;
    }
    for (Page::Shelf& shelf : page.shelves) {
        if (shelf.height >= height && shelf.height <= height * kShelfSlack && kPageSide - shelf.width >= width) {
            const Rect place(shelf.width, shelf.y, width, shelf.height);
            shelf.width += width;
            return place;
        }
    }
    if (kPageSide - page.shelfTop < height) return std::nullopt;
    page.shelves.push_back({page.shelfTop, height, width});
    page.shelfTop += height;
    return Rect(0, page.shelves.back().y, width, height);
}

Texture* TextureAtlas::place(TrimmedImage&& picture, float density) {
    const RefPtr<Texture> page = Texture::create(std::move(*picture.part));
    page->setDensity(density);
    Texture* texture = make<Texture>(picture.width, picture.height);
    texture->setDensity(density);
    // Placed as the whole picture would be, with its border, so that its texture coordinates reach the part's pixels.
    texture->placeOn(page.get(), Rect(-picture.left, -picture.top, picture.width + 2, picture.height + 2));
    return texture;
}

std::optional<TrimmedImage> TextureAtlas::trim(const Image& image) {
    if (image.getWidth() <= kLargestSide && image.getHeight() <= kLargestSide) return std::nullopt;
    return TrimmedImage::of(image);
}

Texture* TextureAtlas::place(const Image& image, float density) {
    if (image.isEmpty()) return nullptr;
    if (image.getWidth() > kLargestSide || image.getHeight() > kLargestSide) {
        std::optional<TrimmedImage> trimmed = trim(image);
        return trimmed ? place(std::move(*trimmed), density) : nullptr;
    }
    const int width = image.getWidth() + 2, height = image.getHeight() + 2;
    std::optional<Rect> place;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (candidate.texture->getDensity() != density) continue;
        if ((place = findPlace(candidate, width, height))) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        Page& added = pages_.emplace_back();
        added.texture = RefPtr<Texture>::adopt(new Texture(kPageSide, kPageSide));
        added.texture->setDensity(density);
        added.texture->setName("atlas");
        place = findPlace(added, width, height);
        page = &added;
    }
    ++page->pictures;
    Texture* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->setDensity(density);
    texture->placeOn(page->texture.get(), *place);
    texture->update(image);
    return texture;
}

void TextureAtlas::release(Texture* texture, const Rect& place) {
    const auto page = std::ranges::find_if(pages_, [&](const Page& page) { return page.texture.get() == texture; });
    if (page == pages_.end()) return;
    page->texture->forget(place);
    page->freed.push_back(place);
    if (--page->pictures == 0) pages_.erase(page);
}

}  // namespace engine
