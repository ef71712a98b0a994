#include "Layers/Avatar/AvatarSpriteSheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace {

using engine::TextureRegion;

/// A piece to cut, where it lies on its sheet.
struct Piece {
    std::string name;
    TextureRegion region;
};

/// Pieces cut from a sheet onto a picture of their own, with where each lies there.
struct CutPieces {
    RefPtr<engine::Texture> picture;
    std::vector<Piece> pieces;
};

/// What waits for a sheet to be decoded: the pieces to cut from it, and whom to tell.
struct Request {
    std::set<std::string> names;
    std::vector<std::function<void()>> done;
    /// When the pieces are cut again: the picture that they move from.
    RefPtr<engine::Texture> replaces;
};

/// Pieces are laid out in rows at most this many pixels wide, unless one is wider.
constexpr int kPictureWidth = 2048;
/// The most of those waiting for a sheet that are told of its pieces in one frame: each avatar dresses as it is told,
/// and a list of a few dozen avatars would otherwise dress them all in the frame that brings their sheet.
constexpr std::size_t kToldAFrame = 24;
/// The pieces still wanted on a picture are cut again onto one of their own when that would take at least this much
/// less: below it, keeping what has gone costs less than decoding the sheet again. A screen's avatar is cut onto a few
/// megabytes; a piece of a page of items takes some tens of kilobytes.
constexpr std::size_t kSavingToCutAgain = 256 * 1024;

int users = 0;
bool releasesWhenUnused = false;
/// How many living avatar layers hold each piece, drawn or fetched ahead.
std::map<std::string, int> holdersOf;
/// Pieces that stay for the next screen once no avatar holds them: those that the avatars of the shown side held when
/// they last went, one after another. The first to go after an avatar was made begins them anew.
std::set<std::string> kept;
bool renewsKept = true;
/// Which sheet holds each piece, and where, read from the sheets' frame lists again whenever a piece is not found
/// there, which follows a newly downloaded archive.
std::unordered_map<std::string, int> sheetOfFrame;
std::unordered_map<std::string, TextureRegion> regionOfFrame;
/// The pieces cut so far. A picture of pieces lives as long as one of its frames.
std::unordered_map<std::string, RefPtr<engine::SpriteFrame>> frames;
/// Sheets that failed to load, which are not tried again until the frame lists are read again.
std::set<int> broken;
/// The pieces asked for of each sheet in this frame: one sheet is decoded at a time, so that the memory of only one is
/// unpacked at once, and only once for all the pieces that a screen asks for as it is built.
std::map<int, Request> waiting;
std::optional<std::pair<int, Request>> loading;
/// Pictures whose pieces are to be cut again, each with its sheet, once no avatar waits for a sheet.
std::vector<std::pair<int, Request>> recuts;
/// What each user does once pieces have moved to another picture.
std::unordered_map<const AvatarSpriteSheets::Use*, std::function<void()>> whenMoved;
std::unique_ptr<engine::BackgroundQueue> cutter;

std::string sheetPath(int number) {
    return engine::format("avatar/texture/texture%d.plist", number);
}

/// The file that a sheet is read from, and its pixels to the point: on a denser screen, the sheet drawn at that
/// density.
std::pair<std::string, float> textureOf(int number) {
    const std::string path = engine::format("avatar/texture/texture%d.pvr.ccz", number);
    const auto dense = engine::FileUtils::findDensePicture(path, engine::Director::getInstance()->getPixelScale());
    return dense.first.empty() ? std::pair(path, 1.0f) : dense;
}

void indexSheets() {
    sheetOfFrame.clear();
    regionOfFrame.clear();
    broken.clear();
    for (int number = 0; engine::FileUtils::isFileExist(sheetPath(number)); ++number) {
        const engine::VariantMap sheet = engine::readPropertyList(sheetPath(number));
        for (const auto& [name, entry] : getMap(sheet, "frames")) {
            if (const auto region = engine::SpriteFrameCache::readRegion(entry.asMap())) {
                sheetOfFrame.emplace(name, number);
                regionOfFrame.emplace(name, *region);
            }
        }
    }
}

/// The number of the sheet that holds the piece, or -1.
int sheetOf(const std::string& name) {
    if (!sheetOfFrame.contains(name)) indexSheets();
    const auto sheet = sheetOfFrame.find(name);
    return sheet == sheetOfFrame.end() ? -1 : sheet->second;
}

bool isWanted(const std::string& name) {
    const auto holders = holdersOf.find(name);
    return (holders != holdersOf.end() && holders->second > 0) || kept.contains(name);
}

/// Cut from a sheet, or put in the frame cache by whoever made it.
engine::SpriteFrame* loadedFrame(const std::string& name) {
    const auto found = frames.find(name);
    return found != frames.end() ? found->second.get()
                                 : engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

/// Each piece keeps a border of what surrounds it on the sheet, or of its own edge where it meets the sheet's, so that
/// it samples as it did there.
int borderAt(float density) {
    return static_cast<int>(std::ceil(density));
}

/// In the sheet's pixels: left, top, width and height as stored.
std::array<int, 4> storedAt(const TextureRegion& region, float density) {
    const Size size = region.rotated ? Size(region.rect.size.height, region.rect.size.width) : region.rect.size;
    return std::array{static_cast<int>(std::lround(region.rect.origin.x * density)),
                      static_cast<int>(std::lround(region.rect.origin.y * density)),
                      static_cast<int>(std::lround(size.width * density)),
                      static_cast<int>(std::lround(size.height * density))};
}

/// Where pieces lie on the picture that they are cut onto, in its pixels, in the order that it sorts them in.
struct Layout {
    std::vector<Vec2> places;
    int width = 0, height = 0;
};

/// Rows from the top, each as high as its first piece, the tallest first. Only the pieces' sizes count.
Layout layOut(std::vector<Piece>& pieces, float density) {
    const int border = borderAt(density);
    std::ranges::sort(pieces, std::greater{}, [&](const Piece& piece) { return storedAt(piece.region, density)[3]; });
    int rowWidth = kPictureWidth;
    for (const Piece& piece : pieces) rowWidth = std::max(rowWidth, storedAt(piece.region, density)[2] + 2 * border);
    Layout layout;
    int x = 0, y = 0, rowHeight = 0;
    for (const Piece& piece : pieces) {
        const auto [left, top, w, h] = storedAt(piece.region, density);
        if (x + w + 2 * border > rowWidth) {
            y += rowHeight;
            x = rowHeight = 0;
        }
        layout.places.emplace_back(x + border, y + border);
        x += w + 2 * border;
        layout.width = std::max(layout.width, x);
        rowHeight = std::max(rowHeight, h + 2 * border);
    }
    layout.height = y + rowHeight;
    return layout;
}

/// Any thread. The sheet is read a row at a time, so that only the pieces are ever whole in memory.
CutPieces cut(const std::string& file, float density, std::vector<Piece> pieces) {
    if (!engine::FileUtils::isFileExist(file)) {
        engine::FileUtils::noteMissingFile(file);
        return {};
    }
    const int border = borderAt(density);
    const auto stored = [density](const TextureRegion& region) { return storedAt(region, density); };
    const Layout layout = layOut(pieces, density);
    const std::vector<Vec2>& places = layout.places;

    engine::Image picture(layout.width, layout.height);
    int sheetWidth = 0;
    // For each row of the sheet, the pieces and their rows that it fills.
    std::vector<std::vector<std::pair<std::size_t, int>>> rowsFilled;
    const auto sized = [&](int sheetW, int sheetH) {
        sheetWidth = sheetW;
        rowsFilled.assign(sheetH, {});
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto [left, top, w, h] = stored(pieces[i].region);
            for (int row = -border; row < h + border; ++row) {
                rowsFilled[std::clamp(top + row, 0, sheetH - 1)].emplace_back(i, row);
            }
        }
    };
    const auto decoded = [&](int sheetY, std::span<const Color4B> pixels) {
        for (const auto& [i, row] : rowsFilled[sheetY]) {
            const auto [left, top, w, h] = stored(pieces[i].region);
            Color4B* into = &picture.at(static_cast<int>(places[i].x) - border, static_cast<int>(places[i].y) + row);
            for (int column = -border; column < w + border; ++column) {
                *into++ = pixels[std::clamp(left + column, 0, sheetWidth - 1)];
            }
        }
    };
    const std::string fault = engine::decodeRows(engine::FileUtils::getDataFromFile(file), sized, decoded);
    if (!fault.empty()) {
        engine::logError("Cannot read %s: %s", file.c_str(), fault.c_str());
        engine::FileUtils::noteDamagedFile(file);
        return {};
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].region.rect.origin = places[i] / density;
    return {engine::Texture::createOwned(std::move(picture)), std::move(pieces)};
}

void takeIn(CutPieces&& cutPieces, float density) {
    if (!cutPieces.picture) return;
    cutPieces.picture->setDensity(density);
    for (const Piece& piece : cutPieces.pieces) {
        // A piece cut twice, or no longer wanted, leaves the picture to the others.
        if (frames.contains(piece.name) || !isWanted(piece.name)) continue;
        frames.emplace(piece.name,
                       engine::make<engine::SpriteFrame>(cutPieces.picture.get(), piece.region, piece.name));
    }
}

/// Gives the pieces that are still wanted on the picture `from` their frames on the one cut anew, and has every user
/// show them there, so that `from` can go.
void moveOnto(CutPieces&& cutPieces, float density, const engine::Texture* from) {
    cutPieces.picture->setDensity(density);
    bool hasMoved = false;
    for (const Piece& piece : cutPieces.pieces) {
        const auto found = frames.find(piece.name);
        if (found == frames.end() || found->second->getTexture() != from || !isWanted(piece.name)) continue;
        found->second = engine::make<engine::SpriteFrame>(cutPieces.picture.get(), piece.region, piece.name);
        hasMoved = true;
    }
    if (!hasMoved) return;
    std::vector<std::function<void()>> toTell;
    for (const auto& [use, moved] : whenMoved) toTell.push_back(moved);
    for (const auto& moved : toTell) moved();
}

std::vector<Piece> piecesNamed(const std::set<std::string>& names) {
    std::vector<Piece> pieces;
    for (const std::string& name : names) pieces.push_back({name, regionOfFrame.at(name)});
    return pieces;
}

void loadNext();
void releaseUnwanted();

/// Tells those waiting for a sheet, a share a frame, from the one at `first` on.
void tell(std::vector<std::function<void()>> done, std::size_t first = 0) {
    const std::size_t end = std::min(done.size(), first + kToldAFrame);
    for (std::size_t index = first; index < end; ++index) done[index]();
    if (end < done.size())
        engine::Director::getInstance()->getScheduler()->post(
            [done = std::move(done), end]() mutable { tell(std::move(done), end); });
}

void finishLoading(CutPieces&& cutPieces, float density) {
    auto [sheet, request] = std::move(*loading);
    loading.reset();
    if (!cutPieces.picture) {
        broken.insert(sheet);
    } else if (request.replaces) {
        moveOnto(std::move(cutPieces), density, request.replaces.get());
        request.replaces = nullptr;
        releaseUnwanted();
    } else {
        takeIn(std::move(cutPieces), density);
    }
    tell(std::move(request.done));
    loadNext();
}

void startLoading(int sheet, Request&& request) {
    const auto [file, density] = textureOf(sheet);
    std::vector<Piece> pieces = piecesNamed(request.names);
    loading.emplace(sheet, std::move(request));
    if (!cutter) cutter = std::make_unique<engine::BackgroundQueue>();
    cutter->add([file, density, pieces = std::move(pieces),
                 scheduler = engine::Director::getInstance()->getScheduler()]() mutable {
        CutPieces cutPieces = cut(file, density, std::move(pieces));
        scheduler->post(
            [cutPieces = std::move(cutPieces), density]() mutable { finishLoading(std::move(cutPieces), density); });
    });
}

void loadNext() {
    while (!loading && !waiting.empty()) {
        auto entry = waiting.extract(waiting.begin());
        Request& request = entry.mapped();
        // Pieces cut meanwhile, or asked for only by avatars that have gone since.
        std::erase_if(request.names, [](const std::string& name) { return loadedFrame(name) || !isWanted(name); });
        if (request.names.empty() || broken.contains(entry.key())) {
            for (const auto& done : request.done) done();
            continue;
        }
        startLoading(entry.key(), std::move(request));
    }
    while (!loading && !recuts.empty()) {
        auto [sheet, request] = std::move(recuts.front());
        recuts.erase(recuts.begin());
        // Pieces let go of meanwhile, gone with their picture, or that no sheet has since an archive came.
        std::erase_if(request.names, [from = request.replaces.get()](const std::string& name) {
            const auto found = frames.find(name);
            return found == frames.end() || found->second->getTexture() != from || !isWanted(name) ||
                   !regionOfFrame.contains(name);
        });
        if (!request.names.empty() && !broken.contains(sheet)) startLoading(sheet, std::move(request));
    }
}

/// Waits for the end of the frame, so that all that its avatars ask of a sheet is cut from one decoding of it.
void loadSoon(int sheet, const std::string& name, std::function<void()> done) {
    if (loading && loading->first == sheet && loading->second.names.contains(name)) {
        if (done) loading->second.done.push_back(std::move(done));
        return;
    }
    Request& request = waiting[sheet];
    request.names.insert(name);
    if (done) request.done.push_back(std::move(done));
    engine::Director::getInstance()->getScheduler()->post(loadNext);
}

/// Has the pieces of a picture cut again onto one of their own, if that saves enough, in the background: the picture's
/// pixels may be on the graphics card only, so their sheet is decoded again.
void cutAgainIfWasteful(engine::Texture* picture, std::vector<Piece> pieces) {
    const auto replaces = [picture](const std::pair<int, Request>& entry) {
        return entry.second.replaces.get() == picture;
    };
    if ((loading && replaces(*loading)) || std::ranges::any_of(recuts, replaces)) return;
    const Layout layout = layOut(pieces, picture->getDensity());
    const auto bytesOf = [](int width, int height) { return sizeof(Color4B) * width * height; };
    if (bytesOf(picture->getPixelsWide(), picture->getPixelsHigh()) <
        bytesOf(layout.width, layout.height) + kSavingToCutAgain)
        return;
    const int sheet = sheetOf(pieces.front().name);
    if (sheet < 0) return;
    Request request{.replaces = picture};
    for (const Piece& piece : pieces) request.names.insert(piece.name);
    recuts.emplace_back(sheet, std::move(request));
    engine::Director::getInstance()->getScheduler()->post(loadNext);
}

void releaseUnwanted() {
    // The pieces still wanted on each picture, with their size there.
    std::map<engine::Texture*, std::vector<Piece>> wanted;
    for (const auto& [name, frame] : frames) {
        if (isWanted(name)) wanted[frame->getTexture()].push_back({name, frame->getRegion()});
    }
    std::erase_if(frames, [&wanted](const auto& entry) { return !wanted.contains(entry.second->getTexture()); });
    for (auto& [picture, pieces] : wanted) cutAgainIfWasteful(picture, std::move(pieces));
}

/// A frame later, so that the avatars of a screen built in place of one that goes are there to hold its pieces.
void releaseUnwantedSoon() {
    engine::Director::getInstance()->getScheduler()->post(releaseUnwanted);
}

}  // namespace

AvatarSpriteSheets::Use::Use() {
    ++users;
    renewsKept = true;
}

AvatarSpriteSheets::Use::~Use() {
    whenMoved.erase(this);
    if (keepsSheets_ && !held_.empty()) {
        if (std::exchange(renewsKept, false)) kept.clear();
        kept.insert(held_.begin(), held_.end());
    }
    letGoOfAll();
    if (--users == 0 && releasesWhenUnused) releaseAll();
}

void AvatarSpriteSheets::Use::letGoOfAll() {
    for (const std::string& name : std::exchange(held_, {})) letGo(name);
    for (const std::string& name : std::exchange(prefetched_, {})) letGo(name);
    releaseUnwantedSoon();
}

void AvatarSpriteSheets::Use::whenPiecesMove(std::function<void()> moved) {
    whenMoved[this] = std::move(moved);
}

engine::SpriteFrame* AvatarSpriteSheets::Use::frameNowNamed(const std::string& name) const {
    return loadedFrame(name);
}

void AvatarSpriteSheets::Use::holds(const std::string& name) {
    if (held_.insert(name).second) ++holdersOf[name];
}

void AvatarSpriteSheets::Use::letGo(const std::string& name) {
    if (const auto holders = holdersOf.find(name); holders != holdersOf.end() && --holders->second <= 0) {
        holdersOf.erase(holders);
    }
}

engine::SpriteFrame* AvatarSpriteSheets::Use::frameNamed(const std::string& name) {
    if (engine::SpriteFrame* frame = loadedFrame(name)) {
        holds(name);
        return frame;
    }
    const int sheet = sheetOf(name);
    if (sheet < 0 || broken.contains(sheet)) return nullptr;
    holds(name);
    // What the frame asked of the sheet so far comes along.
    std::set<std::string> names = {name};
    if (const auto request = waiting.find(sheet); request != waiting.end()) {
        std::ranges::copy_if(request->second.names, std::inserter(names, names.end()),
                             [](const std::string& other) { return !loadedFrame(other) && isWanted(other); });
    }
    const auto [file, density] = textureOf(sheet);
    takeIn(cut(file, density, piecesNamed(names)), density);
    return loadedFrame(name);
}

AvatarSpriteSheets::Lookup AvatarSpriteSheets::Use::findFrame(const std::string& name, std::function<void()> loaded) {
    if (engine::SpriteFrame* frame = loadedFrame(name)) {
        holds(name);
        return {frame};
    }
    const int sheet = sheetOf(name);
    if (sheet < 0 || broken.contains(sheet)) return {};
    holds(name);
    loadSoon(sheet, name, std::move(loaded));
    return {.isLoading = true};
}

void AvatarSpriteSheets::Use::prefetch(const std::vector<std::string>& names) {
    std::set<std::string> next;
    for (const std::string& name : names) {
        const int sheet = sheetOf(name);
        if (sheet < 0 || broken.contains(sheet) || !next.insert(name).second || prefetched_.contains(name)) continue;
        ++holdersOf[name];
        if (!loadedFrame(name)) loadSoon(sheet, name, {});
    }
    for (const std::string& name : prefetched_) {
        if (!next.contains(name)) letGo(name);
    }
    prefetched_ = std::move(next);
    releaseUnwantedSoon();
}

std::optional<AvatarSpriteSheets::Source> AvatarSpriteSheets::sourceOf(const std::string& name) {
    const int sheet = sheetOf(name);
    if (sheet < 0) return std::nullopt;
    const auto [file, density] = textureOf(sheet);
    return Source{file, regionOfFrame.at(name), density};
}

engine::SpriteFrame* AvatarSpriteSheets::outlineNamed(const std::string& name) {
    if (engine::SpriteFrame* frame = loadedFrame(name)) return frame;
    if (sheetOf(name) < 0) return nullptr;
    return engine::make<engine::SpriteFrame>(nullptr, regionOfFrame.at(name), name);
}

void AvatarSpriteSheets::releaseOnceUnused() {
    releasesWhenUnused = true;
    if (users == 0) releaseAll();
}

void AvatarSpriteSheets::tryBrokenSheetsAgain() {
    broken.clear();
}

bool AvatarSpriteSheets::isLoaded(const std::string& name) {
    return frames.contains(name);
}

void AvatarSpriteSheets::releaseAll() {
    frames.clear();
    recuts.clear();
    kept.clear();
    releasesWhenUnused = false;
}
