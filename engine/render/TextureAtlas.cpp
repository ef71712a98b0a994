#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/render/BorderedImage.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A freed place takes pictures up to this much less high than itself.
constexpr float kFreedSlack = 1.5f;
/// A page with less room than this below what it holds grows before the next frame.
constexpr int kLeastRoom = 128;

}  // namespace

bool TextureAtlas::fitsOnASharedPage(const Image& image) {
    return fitsOnASharedPage(image.getWidth(), image.getHeight());
}

TextureAtlas& TextureAtlas::getInstance() {
    // Never destroyed, since pictures may outlive the other statics.
    static auto* instance = new TextureAtlas;
    return *instance;
}

std::optional<Rect> TextureAtlas::findPlace(Page& page, int width, int height) {
    return findPlace(page, page.texture->getPixelsWide(), page.texture->getPixelsHigh(), width, height);
}

std::optional<Rect> TextureAtlas::findPlace(Page& page, int pageWidth, int pageHeight, int width, int height) {
    // A freed place of the right size first, as the same pictures come and go with their screens.
    const auto fits = [&](const Rect& place) { return place.size.width >= width && place.size.height >= height; };
    auto best = page.freed.end();
    for (auto freed = page.freed.begin(); freed != page.freed.end(); ++freed) {
        if (fits(*freed) &&
            (best == page.freed.end() || freed->size.width * freed->size.height < best->size.width * best->size.height))
            best = freed;
    }
    if (best != page.freed.end() && best->size.height <= height * kFreedSlack) {
        const Rect place = *best;
        page.freed.erase(best);
        return place;
    }
    std::vector<Page::Run>& outline = page.outline;
    const int outlined = outline.empty() ? 0 : outline.back().x + outline.back().width;
    if (outlined < pageWidth) {
        if (!outline.empty() && outline.back().taken == 0) {
            outline.back().width += pageWidth - outlined;
        } else {
            outline.push_back({outlined, pageWidth - outlined, 0});
        }
    }
    // On the runs from each one rightwards, the picture rests on the lowest that it spans.
    std::optional<std::pair<int, int>> lowest;  // its top, then its left
    for (std::size_t first = 0; first < outline.size() && outline[first].x + width <= pageWidth; ++first) {
        int top = 0;
        // A rest no lower than the lowest found so far is not taken, however far it goes on.
        for (std::size_t run = first;
             run < outline.size() && outline[run].x < outline[first].x + width && (!lowest || top < lowest->first);
             ++run)
            top = std::max(top, outline[run].taken);
        if (top + height <= pageHeight && (!lowest || top < lowest->first)) lowest = std::pair(top, outline[first].x);
    }
    if (!lowest) return std::nullopt;
    const auto [top, left] = *lowest;
    // The runs that it covers give way to one at its bottom; the uncovered ends of the first and last stay.
    std::vector<Page::Run> changed;
    for (const Page::Run& run : outline) {
        const int end = run.x + run.width;
        if (end <= left || run.x >= left + width) {
            changed.push_back(run);
            continue;
        }
        if (run.x < left) changed.push_back({run.x, left - run.x, run.taken});
        if (run.x <= left) changed.push_back({left, width, top + height});
        if (end > left + width) changed.push_back({left + width, end - left - width, run.taken});
    }
    outline.clear();
    for (const Page::Run& run : changed) {
        if (!outline.empty() && outline.back().taken == run.taken) {
            outline.back().width += run.width;
        } else {
            outline.push_back(run);
        }
    }
    return Rect(left, top, width, height);
}

int TextureAtlas::Page::takenRows() const {
    int taken = 0;
    for (const Run& run : outline) taken = std::max(taken, run.taken);
    return taken;
}

Texture* TextureAtlas::place(TrimmedImage&& picture, float density) {
    const RefPtr<Texture> page =
        picture.texture ? std::move(picture.texture) : RefPtr<Texture>(Texture::create(std::move(*picture.part)));
    page->setDensity(density);
    Texture* texture = make<Texture>(picture.width, picture.height);
    texture->setDensity(density);
    // Placed as the whole picture would be, with its border, so that its texture coordinates reach the part's pixels.
    texture->placeOn(page.get(), Rect(-picture.left, -picture.top, picture.width + 2, picture.height + 2));
    return texture;
}

std::optional<TrimmedImage> TextureAtlas::trim(const Image& image) {
    if (fitsOnASharedPage(image)) return std::nullopt;
    return TrimmedImage::of(image);
}

Texture* TextureAtlas::place(const Image& image, float density) {
    if (image.isEmpty()) return nullptr;
    if (!fitsOnASharedPage(image)) {
        std::optional<TrimmedImage> trimmed = trim(image);
        return trimmed ? place(std::move(*trimmed), density) : nullptr;
    }
    return place(BorderedImage::of(image), density);
}

Texture* TextureAtlas::place(BorderedImage&& picture, float density) {
    if (picture.isEmpty() || picture.width > kWidest || picture.height > kHighest) return nullptr;
    const int width = picture.width + 2, height = picture.height + 2;
    std::optional<Rect> place;
    const auto tryPages = [&](bool growing) {
        for (Page& candidate : pages_) {
            if (candidate.texture->getDensity() != density) continue;
            do {
                if ((place = findPlace(candidate, width, height))) return &candidate;
            } while (growing && grow(candidate));
        }
        return static_cast<Page*>(nullptr);
    };
    Page* page = tryPages(false);
    // Not while a frame is recorded: the quads recorded so far have the page's size in their texture coordinates.
    if (!page && !Renderer::isRecording()) {
        // The places of pictures that nothing shows any longer first, as those of a screen's earlier views.
        if (letGoOfUnused_ && letGoOfUnused_()) page = tryPages(false);
        if (!page) page = tryPages(true);
    }
    if (!page) {
        const auto [across, down] = pages_.empty() ? std::pair(kFirstSide, kFirstSide) : sizeOfPageFor(width, height);
        page = &pages_.emplace_back();
        page->texture = RefPtr<Texture>::adopt(new Texture(across, down));
        page->texture->setDensity(density);
        page->texture->setName("atlas");
        place = findPlace(*page, width, height);
    }
    ++page->pictures;
    page->isTight = false;
    Texture* texture = make<Texture>(picture.width, picture.height);
    texture->setDensity(density);
    texture->placeOn(page->texture.get(), *place);
    texture->fillPlace(std::move(picture));
    return texture;
}

void TextureAtlas::release(Texture* texture, const Rect& place) {
    const auto page = std::ranges::find_if(pages_, [&](const Page& page) { return page.texture.get() == texture; });
    if (page == pages_.end()) return;
    page->texture->forget(place);
    page->freed.push_back(place);
    page->isTight = false;
    if (--page->pictures == 0) pages_.erase(page);
}

std::pair<int, int> TextureAtlas::sizeOfPageFor(int width, int height) {
    int across = kSmallestSide, down = kSmallestSide;
    while (across < kFirstSide && across < width) across *= 2;
    // With room below it, so that the page does not grow before the next frame.
    while (down < kFirstSide && down - height < kLeastRoom) down *= 2;
    return {across, down};
}

std::optional<std::pair<int, int>> TextureAtlas::largerThan(int width, int height) {
    // The shorter side first, up to the first page's size.
    if (height < kFirstSide && height <= width) return std::pair(width, height * 2);
    if (width < kFirstSide) return std::pair(width * 2, height);
    return std::nullopt;
}

bool TextureAtlas::grow(Page& page) {
    Texture& texture = *page.texture;
    const auto larger = largerThan(texture.getPixelsWide(), texture.getPixelsHigh());
    if (!larger) return false;
    // Packed afresh, so that a page grown wider holds its pictures in fewer rows, with room below them.
    if (!repack(page, larger->first, larger->second, 0)) texture.enlarge(larger->first, larger->second);
    return true;
}

std::optional<std::vector<Vec2>> TextureAtlas::placeAll(const Texture& from, Page& onto, int width, int height,
                                                        int leastRoom) {
    const auto pictures = from.getPlacedPictures();
    // The tallest first, so that each row is filled by pictures of about its height.
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const Size &first = pictures[a].second, &second = pictures[b].second;
        return std::pair(first.height, first.width) > std::pair(second.height, second.width);
    });
    std::vector<Vec2> origins(pictures.size());
    const bool fits = std::ranges::all_of(order, [&](std::size_t index) {
        const Size& picture = pictures[index].second;
        const auto place = findPlace(onto, width, height, int(picture.width), int(picture.height));
        if (place) origins[index] = place->origin;
        return place.has_value();
    });
    if (!fits || height - onto.takenRows() < leastRoom) return std::nullopt;
    return origins;
}

bool TextureAtlas::repack(Page& page, int width, int height, int leastRoom) {
    Page packed;
    const auto origins = placeAll(*page.texture, packed, width, height, leastRoom);
    if (!origins) return false;
    page.texture->rearrange(width, height, *origins);
    page.outline = std::move(packed.outline);
    page.freed.clear();
    return true;
}

bool TextureAtlas::handOver(std::vector<Page>::iterator page) {
    Texture& from = *page->texture;
    for (Page& onto : pages_) {
        if (&onto == &*page || onto.texture->getDensity() != from.getDensity()) continue;
        Page tried = onto;
        const int width = onto.texture->getPixelsWide(), height = onto.texture->getPixelsHigh();
        const auto origins = placeAll(from, tried, width, height, 0);
        // Not where they would leave so little room below that the page is packed afresh or grown before the next
        // frame, which holds it twice: in the places of pictures that have gone, or with room to spare.
        if (!origins || (tried.takenRows() > onto.takenRows() && height - tried.takenRows() < kLeastRoom)) continue;
        from.handOver(*onto.texture, *origins);
        onto.outline = std::move(tried.outline);
        onto.freed = std::move(tried.freed);
        onto.pictures += std::exchange(page->pictures, 0);
        pages_.erase(page);
        return true;
    }
    return false;
}

void TextureAtlas::shrink() {
    // Not while a frame is recorded, as for growing.
    if (Renderer::isRecording()) return;
    // The only page keeps at least its first size, from which a screen's pictures start; one beside others may take
    // less.
    const int leastSide = pages_.size() > 1 ? kSmallestSide : kFirstSide;
    for (Page& page : pages_) {
        const long pixels = long(page.texture->getPixelsWide()) * page.texture->getPixelsHigh();
        // The page is held at both sizes while its pictures are copied across, so a smaller size is taken only where
        // it saves at least half of what it holds again for that frame: a step down by a quarter saves a third of
        // the copy and would most often be grown back by the next screen's pictures, at the cost of both sizes once
        // more. With room to spare, so that the next screen's first pictures do not grow it again at once.
        for (std::optional<std::pair<int, int>> size = std::pair(leastSide, leastSide);
             size && 3 * long(size->first) * size->second <= 2 * pixels &&
             !repack(page, size->first, size->second, kLeastRoom);
             size = largerThan(size->first, size->second)) {
        }
    }
    // A page left with a few pictures, as one opened for the next screen's while the last one's filled the others,
    // costs all of its size for them: they move where another has room, those of the page that holds least first.
    // A small page that they filled may hold less than a large one, and more of it.
    const auto held = [](const Page& page) {
        double area = 0;
        for (const auto& [picture, size] : page.texture->getPlacedPictures()) area += size.width * size.height;
        return area;
    };
    for (bool moved = pages_.size() > 1; moved && pages_.size() > 1;) {
        const auto least = std::ranges::min_element(pages_, {}, held);
        moved = handOver(least);
    }
}

void TextureAtlas::makeRoom() {
    const auto isToMakeRoomOn = [](const Page& page) {
        return !page.isTight && page.texture->getPixelsHigh() - page.takenRows() < kLeastRoom;
    };
    // Their places are given back before any page is packed afresh, which then holds only pictures in use.
    if (letGoOfUnused_ && std::ranges::any_of(pages_, isToMakeRoomOn)) letGoOfUnused_();
    for (Page& page : pages_) {
        if (!isToMakeRoomOn(page)) continue;
        const int width = page.texture->getPixelsWide(), height = page.texture->getPixelsHigh();
        // Packed afresh at its size, since the pictures that came and went have left gaps among them; not grown, which
        // would hold it at both sizes for pictures that may never come. One that finds no room grows it, or opens a
        // small page of its own while a frame is recorded.
        page.isTight = !repack(page, width, height, 2 * kLeastRoom);
        // One page a frame: a page is held at both sizes until the frame has drawn from it, and two in one frame
        // would hold as much again. The next frame makes room on the others.
        if (!page.isTight) break;
    }
}

}  // namespace engine
