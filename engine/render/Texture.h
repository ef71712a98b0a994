#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureAreas.h"

namespace engine {

class Image;
struct BorderedImage;

/// A picture for the graphics card, one pixel to the point unless it is drawn for a denser screen. It is uploaded
/// only when it is first drawn.
class Texture : public Ref {
public:
    /// Copies the image. Null when it is empty.
    static Texture* create(const Image& image);
    /// Takes the image's pixels over, which spares a copy of a large picture on the main thread.
    static Texture* create(Image&& image);
    /// The same on any thread, owned by the caller: a worker prepares a large picture whole, so that the main thread
    /// need not look through its pixels.
    static RefPtr<Texture> createOwned(Image&& image);
    /// A transparent texture.
    Texture(int width, int height);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// In points: what texture rectangles, texture coordinates and opaque areas are measured in.
    Size getContentSize() const { return Size(width_, height_) / density_; }
    /// Pixels to the point; 1 unless the picture was drawn at twice the size for a denser screen.
    float getDensity() const { return density_; }
    void setDensity(float density);
    /// The key it was cached under, if any.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Overwrites the pixels from (x, y), measured from the top left, with `image`, which must fit. A picture that
    /// the atlas trimmed to its visible part keeps a texture of its own again, which starts transparent.
    void update(const Image& image, int x = 0, int y = 0);
    /// The memory that all textures take.
    static std::size_t getTotalBytes();

    // For the renderer.

    /// Uploads what is waiting and binds the texture. Returns its name on the graphics card.
    unsigned bind();
    /// Differs for every texture and every change of pixels.
    std::uint64_t getRevision() const { return revision_; }
    /// After pixels are drawn into the texture: their opacity is not known.
    void markChanged();
    /// Rectangles of points, from the top left, that are all fully opaque: the middle of a picture, and of the pictures
    /// that share it. None where none are known to be.
    const std::vector<Rect>& getOpaqueAreas() const { return areasOf(TextureAreas::Kind::Opaque).get(); }
    /// Those of them that may reach into the rows of points from `top` down to `bottom`.
    std::span<const Rect> getOpaqueAreasAcross(float top, float bottom) const {
        return areasOf(TextureAreas::Kind::Opaque).across(top, bottom);
    }
    /// Rectangles of points, from the top left, that are all fully transparent, where a quad paints nothing: the window
    /// in a frame, the space around a figure. None where none are known to be.
    const TextureAreas& getClearAreas() const { return areasOf(TextureAreas::Kind::Clear); }

    // For the atlas (`TextureAtlas`), whose pages hold small pictures.

    /// The page that a placed picture is drawn from, else null; its texture coordinates there.
    Texture* getPage() const { return page_.get(); }
    Vec2 toPage(Vec2 uv) const;
    /// Of a page, the placed picture at those texture coordinates; else this.
    const Texture* pictureAt(Vec2 uv) const;
    /// Keeps the pixels on `page`, in `place` (page pixels), within a border of the picture's edge pixels.
    void placeOn(Texture* page, const Rect& place);
    /// Of a placed picture: hands its pixels and areas, prepared ahead and of its size, over to its page, in place of
    /// what its place held.
    void fillPlace(BorderedImage&& picture);
    /// Of a page: the areas of what lay in `place` are gone.
    void forget(const Rect& place);
    /// Of a page: makes it larger, its pixels staying where they are from the top left.
    void enlarge(int width, int height);
    /// Whether pictures are placed on it.
    bool isPage() const { return !pictures_.empty(); }
    /// Of a page: the pictures on it, with the size of each in page pixels, border included.
    std::vector<std::pair<Texture*, Size>> getPlacedPictures() const;
    /// Of a page: makes it `width` by `height` pixels, with each of its pictures at the place given (in the order of
    /// `getPlacedPictures`), keeping their pixels. What is on the graphics card stays there, to be copied over when
    /// the page is next drawn from, so that the main thread neither reads nor uploads those pixels again.
    void rearrange(int width, int height, const std::vector<Vec2>& origins);
    /// Of a page: hands all its pictures, with their pixels and areas, over to `page` (of the same density), each at
    /// the place given there (in the order of `getPlacedPictures`), and is left with none. What is on the graphics
    /// card is copied across when `page` is next drawn from.
    void handOver(Texture& page, const std::vector<Vec2>& origins);

private:
    struct Patch {
        int x, y, width, height;
        std::vector<Color4B> pixels;
        /// Multiplied by their alpha, as the graphics card keeps them.
        bool isPremultiplied = false;
    };

    std::size_t getBytes() const { return sizeof(Color4B) * width_ * height_; }
    void allocate();
    /// Of a page on the graphics card, about to change its size or places: keeps what is there, for `copyFromPrevious`.
    void keepPixelsOnCard();
    /// Of a page, once its texture is allocated anew or given pictures: copies each picture's pixels kept on the
    /// graphics card to its place now, and lets go of what kept them.
    void copyFromPrevious();
    /// Of a page: its areas, moved along with the pictures that they lie in to the places given (in the order of
    /// `getPlacedPictures`); those of no picture are left out.
    std::array<std::vector<Rect>, 2> areasMovedTo(const std::vector<Vec2>& origins) const;
    /// Of a placed picture: its place is now at `origin` of `page`, with the patches that it waits to upload.
    void moveTo(Texture& page, Vec2 origin);
    /// Makes the whole texture transparent.
    void clear();
    /// Of a page: the areas that reach into these points are no longer known to be so.
    void forgetAreasOver(const Rect& points);
    /// Lets go of the patches that `drop` picks, the large ones on a thread of their own (`freeAside`).
    template <class Drop>
    void dropWaiting(Drop&& drop);
    void addPatch(const Image& image, int x, int y);
    void addPatch(const Rect& place, std::vector<Color4B> pixels, bool isPremultiplied);
    /// Uploads the patches waiting, to the texture bound, and lets go of them.
    void uploadWaiting();
    /// Of a placed picture: the page has changed under it.
    void markPageChanged();
    /// Where a placed picture's own pixels begin on its page.
    Vec2 originOnPage() const { return place_.origin + Vec2(1, 1); }
    /// A picture larger than its page lies there only in part, as the atlas trims away its transparent margins.
    bool isTrimmed() const;
    void keepWhole();

    int width_;
    int height_;
    float density_ = 1;
    unsigned handle_ = 0;
    /// Of a page rearranged, enlarged or given pictures since it was last drawn from: the textures that hold its
    /// pictures' pixels, to be copied from and deleted.
    std::vector<unsigned> previous_;
    std::uint64_t revision_ = 0;
    const TextureAreas& areasOf(TextureAreas::Kind kind) const { return areas_[std::size_t(kind)]; }

    /// Of each kind, in the order of `TextureAreas::Kind`.
    std::array<TextureAreas, 2> areas_;
    /// Of a placed picture, its own patches in its page's pixels, which its page uploads; so a picture that goes, or
    /// takes new pixels, lets go of its own without looking through those of the page.
    std::vector<Patch> waiting_;
    std::string name_;
    RefPtr<Texture> page_;
    Rect place_;
    /// Of a placed picture: where its pixels lie in one of its page's `previous_`, and in which, if they are to be
    /// copied from there.
    Rect onCard_;
    unsigned onCardIn_ = 0;
    /// Of a page.
    std::vector<Texture*> pictures_;
    /// Of a page: one of its pictures has patches waiting.
    bool picturesWaiting_ = false;
};

}  // namespace engine
