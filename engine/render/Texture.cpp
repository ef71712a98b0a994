/*
 * Keeps pixels in memory as patches until `bind` sends them to the graphics card, over whatever
 * was copied there from older textures. A picture either has a texture of its own or lies in a
 * place on a page, which then does the binding and counts the memory. Places and patches are in
 * pixels, areas in points, so the density is applied wherever the two meet. When a page changes
 * its layout, its old textures are kept first, then areas and pictures move, and the next `bind`
 * copies the pixels across.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <numeric>

#include "engine/base/FreeAside.h"
#include "engine/base/Redraw.h"
#include "engine/render/BorderedImage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Premultiply.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// Atomic, like the revision below, because `createOwned` may run on a worker. Placed pictures are
// left out, as their page's bytes cover them.
std::atomic<std::size_t> totalBytes;
std::atomic<std::uint64_t> lastRevision;

/// A change of pixels, or of where a picture lies on its page, is one of what frames draw.
std::uint64_t nextRevision() {
    Redraw::note();
    return ++lastRevision;
}

}  // namespace

Texture* Texture::create(const Image& image) {
    if (image.isEmpty()) return nullptr;
    Texture* texture = make<Texture>(image.getWidth(), image.getHeight());
    texture->update(image);
    return texture;
}

Texture* Texture::create(Image&& image) {
    RefPtr<Texture> texture = createOwned(std::move(image));
    if (!texture) return nullptr;
    // The local `RefPtr` lets go of its reference on return. This one, given up later through
    // `autorelease`, keeps the texture alive for the caller.
    texture->retain();
    texture->autorelease();
    return texture.get();
}

RefPtr<Texture> Texture::createOwned(Image&& image) {
    if (image.isEmpty()) return nullptr;
    auto texture = RefPtr<Texture>::adopt(new Texture(image.getWidth(), image.getHeight()));
    // The areas must be found before `takePixels` empties the image.
    texture->areas_ = TextureAreas::findAll(image);
    texture->waiting_.push_back({0, 0, image.getWidth(), image.getHeight(), image.takePixels()});
    return texture;
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    totalBytes += getBytes();
    markChanged();
}

Texture::~Texture() {
    // `placeOn` already took this picture's bytes off the total. The page lists its pictures by
    // plain pointer, so this one has to leave the list; the member `page_` keeps the page alive
    // until the body is done.
    if (page_) {
        dropWaiting([](const Patch&) { return true; });
        std::erase(page_->pictures_, this);
        TextureAtlas::getInstance().release(page_.get(), place_);
        return;
    }
    totalBytes -= getBytes();
    // Textures can be deleted on the graphics card only while there is a context.
    if (graphics::hasContext()) {
        if (handle_ != 0) glDeleteTextures(1, &handle_);
        if (!previous_.empty()) glDeleteTextures(GLsizei(previous_.size()), previous_.data());
    }
    dropWaiting([](const Patch&) { return true; });
}

template <class Drop>
void Texture::dropWaiting(Drop&& drop) {
    std::erase_if(waiting_, [&](Patch& patch) {
        if (!drop(std::as_const(patch))) return false;
        freeAside(std::move(patch.pixels));
        return true;
    });
}

std::size_t Texture::getTotalBytes() {
    return totalBytes;
}

void Texture::markChanged() {
    revision_ = nextRevision();
    // Areas that outlived a change of pixels could call a part opaque or clear that no longer is.
    for (TextureAreas& areas : areas_) areas.change().clear();
}

// Copies the pixels, so the image may go before the upload. They are not yet multiplied by their
// alpha; `uploadWaiting` does that.
void Texture::addPatch(const Image& image, int x, int y) {
    const std::span<const Color4B> pixels = image.getPixels();
    waiting_.push_back({x, y, image.getWidth(), image.getHeight(), {pixels.data(), pixels.data() + pixels.size()}});
}

void Texture::addPatch(const Rect& place, std::vector<Color4B> pixels, bool isPremultiplied) {
    waiting_.push_back({static_cast<int>(place.minX()), static_cast<int>(place.minY()),
                        static_cast<int>(place.size.width), static_cast<int>(place.size.height), std::move(pixels),
                        isPremultiplied});
}

bool Texture::isTrimmed() const {
    // Compares pixel counts: a place of 1200 by 1000 has 1,200,000, more than the 1,048,576 of a
    // page of 1024 by 1024. The float keeps the product from overflowing an int.
    return page_ && place_.size.width * place_.size.height > float(page_->width_) * page_->height_;
}

void Texture::keepWhole() {
    // Leaves the page's list before `page_` is cleared, as that may let go of the page itself.
    std::erase(page_->pictures_, this);
    page_ = nullptr;
    place_ = {};
    totalBytes += getBytes();
    Redraw::note();
}

// Takes one of three ways: a whole picture on a page refills its place, border included; a part of
// one becomes a patch in page pixels; a texture of its own gets the patch as it is. Only a whole
// image tells where the new areas are.
void Texture::update(const Image& image, int x, int y) {
    if (isTrimmed()) keepWhole();
    const bool isWhole = image.getWidth() == width_ && image.getHeight() == height_;
    if (page_ && isWhole) return fillPlace(BorderedImage::of(image));
    if (page_) {
        const Vec2 origin = originOnPage();
        // With its place at (10, 20), the picture's pixels begin at (11, 21) inside the border, so
        // an update at (3, 4) lands at (14, 25).
        addPatch(image, origin.x + x, origin.y + y);
        page_->picturesWaiting_ = true;
        page_->forgetAreasOver(Rect(place_.origin / density_, place_.size / density_));
        return markPageChanged();
    }
    std::array<TextureAreas, 2> areas = isWhole ? TextureAreas::findAll(image) : std::array<TextureAreas, 2>();
    for (TextureAreas& kind : areas) {
        // `findAll` measures in pixels, while areas are kept in points.
        for (Rect& area : kind.change()) area = {area.origin / density_, area.size / density_};
    }
    // The new image covers whatever was still waiting, which need not be uploaded.
    if (isWhole) dropWaiting([](const Patch&) { return true; });
    addPatch(image, x, y);
    markChanged();
    // Set after `markChanged`, which clears the areas.
    areas_ = std::move(areas);
}

void Texture::fillPlace(BorderedImage&& picture) {
    dropWaiting([](const Patch&) { return true; });
    // Must come before the new areas are added, or it would erase them as well.
    page_->forget(place_);
    // The place may be larger, when it was another picture's.
    addPatch(Rect(place_.origin, Size(width_ + 2, height_ + 2)), std::move(picture.pixels), picture.isPremultiplied);
    page_->picturesWaiting_ = true;
    const Vec2 origin = originOnPage() / density_;
    for (std::size_t kind = 0; kind < picture.areas.size(); ++kind) {
        for (const Rect& area : picture.areas[kind].get())
            page_->areas_[kind].add({area.origin / density_ + origin, area.size / density_});
    }
    markPageChanged();
}

// Gives the page and this picture the same new number. Unlike `markChanged` it leaves the areas
// alone, as the callers have dealt with those.
void Texture::markPageChanged() {
    page_->revision_ = nextRevision();
    revision_ = page_->revision_;
}

void Texture::forgetAreasOver(const Rect& points) {
    for (TextureAreas& areas : areas_) areas.eraseOver(points);
}

// For a picture 100 pixels wide, placed at x = 10 on a page 1000 wide, 0.5 becomes (11 + 50) /
// 1000 = 0.061.
Vec2 Texture::toPage(Vec2 uv) const {
    const Vec2 pixel = originOnPage() + Vec2(uv.x * width_, uv.y * height_);
    return {pixel.x / page_->width_, pixel.y / page_->height_};
}

const Texture* Texture::pictureAt(Vec2 uv) const {
    const Vec2 pixel(uv.x * width_, uv.y * height_);
    // A place includes the border, so coordinates just outside the picture's own pixels still find
    // it.
    const auto found =
        std::ranges::find_if(pictures_, [&](const Texture* picture) { return picture->place_.contains(pixel); });
    return found == pictures_.end() ? this : *found;
}

void Texture::placeOn(Texture* page, const Rect& place) {
    // From here on the page's bytes stand for this picture; `keepWhole` adds them back. The
    // picture holds a reference to the page, while the page holds a plain pointer back. No pixels
    // move here.
    totalBytes -= getBytes();
    page_ = page;
    place_ = place;
    page->pictures_.push_back(this);
    Redraw::note();
}

void Texture::forget(const Rect& place) {
    forgetAreasOver(Rect(place.origin / density_, place.size / density_));
}

void Texture::enlarge(int width, int height) {
    // Comes before the size changes, and leaves no texture, so the next `bind` allocates one of
    // the new size. The areas stay valid, being measured from the top left.
    keepPixelsOnCard();
    totalBytes -= getBytes();
    Redraw::note();
    width_ = width;
    height_ = height;
    totalBytes += getBytes();
}

void Texture::keepPixelsOnCard() {
    if (handle_ == 0) return;
    // A picture placed since the last upload has all its pixels waiting, which go over whatever is copied to it. One
    // handed over from another page still has its pixels there.
    for (Texture* picture : pictures_) {
        if (picture->onCard_.size.width > 0) continue;
        // Records the place as it is now, so this must run before pictures are moved.
        picture->onCard_ = picture->place_;
        picture->onCardIn_ = handle_;
    }
    // The 0 makes `bind` allocate anew, and the entry in `previous_` makes it copy.
    previous_.push_back(std::exchange(handle_, 0));
}

// Attaches each old texture to a temporary framebuffer and copies from that into the new texture,
// which must be bound. The framebuffer bound before is put back, so drawing under way goes on
// where it was.
void Texture::copyFromPrevious() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glBindTexture(GL_TEXTURE_2D, handle_);
    unsigned readFrom = 0;
    for (Texture* picture : pictures_) {
        // Emptied as it is read, so that a later `keepPixelsOnCard` records the new place instead
        // of skipping the picture.
        const Rect from = std::exchange(picture->onCard_, Rect());
        const unsigned source = std::exchange(picture->onCardIn_, 0);
        if (from.size.width == 0) continue;
        // Neighbours in the list that come from the same texture share one attachment.
        if (std::exchange(readFrom, source) != source)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
        // Copies the picture with its border, not `from.size`, since a reused place may be larger
        // than what lies in it.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, int(picture->place_.minX()), int(picture->place_.minY()),
                            int(from.minX()), int(from.minY()), picture->width_ + 2, picture->height_ + 2);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDeleteFramebuffers(1, &reader);
    // Deleted only once the loop has copied from them.
    glDeleteTextures(GLsizei(previous_.size()), previous_.data());
    previous_.clear();
    graphics::releaseDeletedTextures();
}

std::vector<std::pair<Texture*, Size>> Texture::getPlacedPictures() const {
    std::vector<std::pair<Texture*, Size>> placed;
    // A picture of 30 by 20 pixels gives 32 by 22. The order is that of `pictures_`, by which
    // `rearrange` and `handOver` match the origins.
    for (Texture* picture : pictures_) placed.emplace_back(picture, Size(picture->width_ + 2, picture->height_ + 2));
    return placed;
}

void Texture::rearrange(int width, int height, const std::vector<Vec2>& origins) {
    keepPixelsOnCard();
    // Looks the areas up by the old places, so it has to come before `moveTo` changes them.
    std::array<std::vector<Rect>, 2> moved = areasMovedTo(origins);
    for (std::size_t kind = 0; kind < areas_.size(); ++kind) areas_[kind].change() = std::move(moved[kind]);
    for (std::size_t index = 0; index < pictures_.size(); ++index) pictures_[index]->moveTo(*this, origins[index]);
    totalBytes -= getBytes();
    width_ = width;
    height_ = height;
    totalBytes += getBytes();
    revision_ = nextRevision();
    for (Texture* picture : pictures_) picture->revision_ = revision_;
}

void Texture::handOver(Texture& page, const std::vector<Vec2>& origins) {
    // What is on the graphics card stays in this page's textures, which `page` copies from and deletes.
    keepPixelsOnCard();
    page.previous_.insert(page.previous_.end(), previous_.begin(), previous_.end());
    previous_.clear();
    const std::array<std::vector<Rect>, 2> moved = areasMovedTo(origins);
    for (std::size_t kind = 0; kind < areas_.size(); ++kind) {
        // `add` keeps the areas that `page` already has, whereas `rearrange` replaces the lists.
        for (const Rect& area : moved[kind]) page.areas_[kind].add(area);
        areas_[kind].change().clear();
    }
    for (std::size_t index = 0; index < pictures_.size(); ++index) {
        pictures_[index]->moveTo(page, origins[index]);
        page.pictures_.push_back(pictures_[index]);
    }
    page.revision_ = nextRevision();
    // Loops over a list taken out of this page, as changing `page_` drops references to it and the
    // last one may end it.
    for (Texture* picture : std::exchange(pictures_, {})) {
        picture->revision_ = page.revision_;
        picture->page_ = &page;
    }
}

void Texture::moveTo(Texture& page, Vec2 origin) {
    const Vec2 shift = origin - place_.origin;
    // Patches are in page pixels and must follow: when the place goes from (10, 20) to (50, 5),
    // one at (14, 25) goes to (54, 10).
    for (Patch& patch : waiting_) {
        patch.x += int(shift.x);
        patch.y += int(shift.y);
    }
    page.picturesWaiting_ = page.picturesWaiting_ || !waiting_.empty();
    // A place that was larger than its picture shrinks to fit here.
    place_ = Rect(origin, Size(width_ + 2, height_ + 2));
}

std::array<std::vector<Rect>, 2> Texture::areasMovedTo(const std::vector<Vec2>& origins) const {
    // A page holds hundreds of pictures and their areas, and each area is looked for only among the pictures whose
    // rows can reach it: those sorted by their tops that start at most the tallest's height above it.
    std::vector<std::size_t> byTop(pictures_.size());
    // Indices are sorted instead of the pictures, whose order has to go on matching `origins`.
    std::iota(byTop.begin(), byTop.end(), std::size_t{0});
    const auto topOf = [&](std::size_t index) { return pictures_[index]->place_.minY(); };
    std::ranges::sort(byTop, {}, topOf);
    float tallest = 0;
    for (const Texture* picture : pictures_) tallest = std::max(tallest, picture->place_.size.height);
    const auto newPlaceOf = [&](Vec2 point) -> std::optional<Vec2> {
        // Starts at the lowest place whose top is not below the point and walks up. With the
        // tallest 40 high and the point at 100, tops from 100 to 60 are tried; one at 59 ends the
        // search, as neither it nor those above can reach.
        for (auto below = std::ranges::upper_bound(byTop, point.y, {}, topOf); below != byTop.begin();) {
            const Rect& place = pictures_[*--below]->place_;
            if (place.minY() + tallest < point.y) break;
            if (place.contains(point)) return origins[*below] - place.origin;
        }
        return std::nullopt;
    };
    std::array<std::vector<Rect>, 2> moved;
    for (std::size_t kind = 0; kind < areas_.size(); ++kind) {
        for (const Rect& area : areas_[kind].get()) {
            // Tests the middle of the area's first pixel, clear of the edges where places meet. A
            // clear area may begin in the border, which belongs to the place too.
            if (const auto shift = newPlaceOf(area.origin * density_ + Vec2(0.5f, 0.5f)))
                moved[kind].push_back({area.origin + *shift / density_, area.size});
        }
    }
    return moved;
}

void Texture::setDensity(float density) {
    for (TextureAreas& areas : areas_) {
        // Back to pixels by the old density, then to points by the new: from 1 to 2, an area 20
        // points wide becomes 10. The pixels are unchanged, so the revision stays.
        for (Rect& area : areas.change()) area = {area.origin * density_ / density, area.size * density_ / density};
    }
    density_ = density;
    Redraw::note();
}

void Texture::allocate() {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 needs clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // With null the contents are undefined, so what no patch will cover has to be cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A page's pixels outside the places of its pictures are never drawn from, so they need no clearing.
    const bool willBeCovered =
        (!waiting_.empty() && waiting_[0].width == width_ && waiting_[0].height == height_) || !pictures_.empty();
    if (!willBeCovered) clear();
}

void Texture::clear() {
    // A band at a time, so that a large texture to draw into needs no transparent copy of itself in memory.
    constexpr int kBandBytes = 64 << 10;
    // A width of 1024 takes 4096 bytes a row, so 16 rows at a time. A row larger than the band
    // gives 0, raised to 1 so that the loop moves on.
    const int rows = std::clamp(kBandBytes / std::max<int>(1, width_ * sizeof(Color4B)), 1, std::max(1, height_));
    const Bytes transparent(static_cast<std::size_t>(width_) * rows * sizeof(Color4B));
    for (int y = 0; y < height_; y += rows) {
        // The last band may be shorter, as rows beyond the texture would be an error.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, std::min(rows, height_ - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        transparent.data());
    }
}

unsigned Texture::bind() {
    // The name returned is then the page's, so coordinates must go through `toPage`.
    if (page_) return page_->bind();
    if (handle_ == 0) allocate();
    // The pixels on the graphics card first, as the patches still waiting go over them.
    if (!previous_.empty()) copyFromPrevious();
    glBindTexture(GL_TEXTURE_2D, handle_);
    uploadWaiting();
    if (std::exchange(picturesWaiting_, false)) {
        // The patches of placed pictures are in page pixels and go into the texture just bound.
        for (Texture* picture : pictures_) picture->uploadWaiting();
    }
    return handle_;
}

void Texture::uploadWaiting() {
    // In the order they were added, so a later patch overwrites an earlier one where they overlap.
    for (Patch& patch : waiting_) {
        if (!patch.isPremultiplied) {
            for (Color4B& pixel : patch.pixels) pixel = premultiplied(pixel);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    // OpenGL has read the pixels by the time the call returns, so they can go.
    dropWaiting([](const Patch&) { return true; });
}

}  // namespace engine
