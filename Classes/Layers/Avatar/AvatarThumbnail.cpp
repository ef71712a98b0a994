/*
 * Turns the sprites of an avatar layer into a small PNG file. `write` first copies what each
 * sprite shows in the square into plain `Piece` records, while the nodes are still there, and then
 * hands these to a background queue. There `compose` reads the pixels from the sheets' files,
 * stacks them with the avatar's colour on a canvas, and the result is saved. `takeBase64` later
 * hands the file over and deletes it.
 */
#include "Layers/Avatar/AvatarThumbnail.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "BaseClasses/Arrangement.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "layouts/dressup/dressup.h"

namespace {

using Doll = layout::avatar::Doll;

/// What of one sprite shows in the square: where its pixels lie in its sheet's file, and where they go.
struct Piece {
    std::string file;
    engine::PixelArea area;
    /// File pixels to the point.
    int density = 1;
    /// Stored a quarter turn clockwise, whole.
    bool rotated = false;
    // Canvas pixels from the square's top left corner, counted downwards, unlike the scene's
    // points. They can be negative for a rotated piece, which is not clipped.
    int left = 0;
    int top = 0;
    /// Drawn before the avatar's own colour, which covers it where it is opaque.
    bool isUnder = false;
};

/// Null when none of it shows.
std::optional<Piece> pieceOf(const engine::Sprite& sprite, const engine::Rect& square) {
    // The avatar's pieces may be laid out without their pixels, which are read here; a picture made in memory has no
    // name of a piece, and no file to cut it from.
    const std::string name = RefPtr<engine::SpriteFrame>(sprite.getSpriteFrame())->getName();
    if (name.empty() || !sprite.isVisible()) return std::nullopt;
    const auto source = AvatarSpriteSheets::sourceOf(name);
    if (!source || !engine::FileUtils::isFileExist(source->file)) return std::nullopt;
    const engine::TextureRegion& region = source->region;
    const Size size = region.rect.size;
    // The kept part lies about the middle of the untrimmed picture, moved by the offset.
    const Vec2 keptOrigin = region.originalSize.center() + region.offset - Vec2(size.width / 2, size.height / 2);
    // The sprite's position is that of its anchor point, so the anchor's share of the size is
    // taken off to reach the untrimmed picture's corner, and the trimmed margin is added.
    const Vec2 bottomLeft = sprite.getPosition() -
                            Vec2(sprite.getAnchorPoint().x * sprite.getContentSize().width,
                                 sprite.getAnchorPoint().y * sprite.getContentSize().height) +
                            keptOrigin;

    const std::string& file = source->file;
    // Pixel areas and the later reduction work in whole numbers.
    const int density = static_cast<int>(std::lround(source->density));
    Piece piece{.file = file, .density = density, .rotated = region.rotated, .isUnder = sprite.getLocalZOrder() < 0};
    piece.left = static_cast<int>(std::lround(bottomLeft.x - square.minX()));
    // Turns the upward axis round: in a square from 100 to 300, a piece 30 high with its bottom at
    // 250 gets a top of 300 - 250 - 30 = 20.
    piece.top = static_cast<int>(std::lround(square.maxY() - bottomLeft.y - size.height));
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    const int side = static_cast<int>(square.size.width);
    // The part inside the square, in the piece's own points. With a left of -10, a width of 50 and
    // a side of 200, columns 10 to 50 remain. A left of 210 gives a last column of -10, before the
    // first, and the piece is dropped.
    const int firstX = std::max(0, -piece.left), lastX = std::min(width, side - piece.left);
    const int firstY = std::max(0, -piece.top), lastY = std::min(height, side - piece.top);
    if (firstX >= lastX || firstY >= lastY) return std::nullopt;

    const auto x = static_cast<int>(region.rect.minX()), y = static_cast<int>(region.rect.minY());
    if (piece.rotated) {
        // The file holds it lying on its side, so width and height change places. It is cut whole,
        // and `left` and `top` stay those of the whole piece.
        piece.area = {x * density, y * density, height * density, width * density};
    } else {
        piece.area = {(x + firstX) * density, (y + firstY) * density, (lastX - firstX) * density,
                      (lastY - firstY) * density};
        // The position moves by what was cut off: a left of -10 with 10 columns gone becomes 0.
        piece.left += firstX;
        piece.top += firstY;
    }
    return piece;
}

/// The picture upright again.
RefPtr<engine::Image> turnedBack(const engine::Image& stored) {
    // The stored picture lies on its side, so its height is the upright width.
    const int width = stored.getHeight(), height = stored.getWidth();
    auto upright = RefPtr<engine::Image>::adopt(new engine::Image(width, height));
    for (int y = 0; y < height; ++y) {
        // A clockwise turn took the top left corner to the top right, so upright (0, 0) is read
        // from the last column of the stored first row.
        for (int x = 0; x < width; ++x) upright->at(x, y) = stored.at(height - 1 - y, x);
    }
    return upright;
}

/// Reads the pieces' pixels, one file at a time, and lays them and the background on one another in order.
bool compose(engine::Image& canvas, const std::vector<Piece>& pieces, Color4B background) {
    // Grouping by file has each sheet read and decoded once, however many pieces come from it. The
    // indices put the pixels back in the pieces' own places, since the drawing order must not
    // follow the file names.
    std::map<std::string, std::vector<std::size_t>> byFile;
    for (std::size_t i = 0; i < pieces.size(); ++i) byFile[pieces[i].file].push_back(i);
    std::vector<RefPtr<engine::Image>> pixels(pieces.size());
    for (const auto& [file, indices] : byFile) {
        std::vector<engine::PixelArea> areas;
        for (const std::size_t i : indices) areas.push_back(pieces[i].area);
        std::vector<RefPtr<engine::Image>> parts;
        // A result that is not empty means failure, and one unreadable sheet gives up the whole
        // picture rather than leaving out a garment.
        if (!engine::decodeImageParts(engine::FileUtils::getDataFromFile(file), areas, parts).empty()) return false;
        for (std::size_t k = 0; k < indices.size(); ++k) pixels[indices[k]] = std::move(parts[k]);
    }
    const engine::Image colour(canvas.getWidth(), canvas.getHeight(), background);
    bool isColoured = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // `std::exchange` lays the colour just once, right before the first piece that does not
        // belong under it.
        if (!pieces[i].isUnder && !std::exchange(isColoured, true)) canvas.drawOver(colour, 0, 0);
        RefPtr<engine::Image> image = pieces[i].rotated ? turnedBack(*pixels[i]) : pixels[i];
        // Brings the pixels down to the canvas's one to the point. This changes an unrotated
        // picture in `pixels` itself, which is not read again.
        image->reduce(pieces[i].density);
        canvas.drawOver(*image, pieces[i].left, pieces[i].top);
    }
    // Without any piece above the colour the loop never laid it.
    if (!isColoured) canvas.drawOver(colour, 0, 0);
    return true;
}

}  // namespace

engine::Rect AvatarThumbnail::square() {
    return spotRect(Doll::kPath, Doll::kHead, {{}, Doll::kSize});
}

void AvatarThumbnail::write(const engine::LayerColor& avatar, const engine::Rect& square, std::string path) {
    // One queue, made at the first call and shared by all later ones.
    static engine::BackgroundQueue composer;
    std::vector<Piece> pieces;
    // Only direct children that are sprites count, and their order becomes the drawing order.
    for (const RefPtr<engine::Node>& child : avatar.getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (!sprite) continue;
        if (std::optional<Piece> piece = pieceOf(*sprite, square)) pieces.push_back(std::move(*piece));
    }
    const int side = static_cast<int>(square.size.width);
    const Color4B background(avatar.getDisplayedColor(), avatar.getDisplayedOpacity());
    // The task owns copies of all it needs and holds no node, which is what lets the avatar change
    // or go meanwhile.
    composer.add([pieces = std::move(pieces), side, background, path = std::move(path)] {
        engine::Image canvas(side, side);
        // Nothing is saved when composing fails.
        const bool isWritten = compose(canvas, pieces, background) && canvas.saveToFile(path);
        if (isWritten) return;
        // The message is handed to the scheduler instead of being logged on the worker.
        engine::Director::getInstance()->getScheduler()->post([path] { LOG_ERROR("cannot write %s", path.c_str()); });
    });
}

std::string AvatarThumbnail::newPath(int side) {
    constexpr char kFolder[] = "avatar_thumbnail";
    // The time is cut to whole seconds: 1200.7 with side 1 gives `1200_1.png`.
    return CommonUtility::getWritablePath() +
           engine::format("%s/%d_%d.png", kFolder, static_cast<int>(engine::Clock::seconds()), side);
}

std::string AvatarThumbnail::takeBase64(const std::string& path) {
    if (!engine::FileUtils::isFileExist(path)) return {};
    const std::string text = CommonUtility::encodeBase64(engine::FileUtils::getDataFromFile(path));
    // The text can be taken once; after that the path leads to no file.
    CommonUtility::deleteFile(path);
    return text;
}
