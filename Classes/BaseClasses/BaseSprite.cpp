#include "BaseClasses/BaseSprite.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "BaseClasses/BaseImage.h"
#include "BaseClasses/MakeWithInit.h"
#include "BuildSettings.h"
#include "Models/Item/BaseItemModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/PathPatterns.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/PreparedPicture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using engine::Texture;

namespace {

bool isEnciphered(const std::string& path) {
    static const PathPatterns patterns(BaseSprite::getEncryptDataRegexList());
    return patterns.matches(path);
}

void reportFailure(const char* kind, const std::string& path) {
    AdSDKSender::sendGoogleAnalytics("System", kind, path, 1);
}

/// On a screen of twice the pixels to the point, the picture drawn at twice the size, where there is one.
std::pair<engine::Bytes, float> readPicture(const std::string& path, float pixelScale) {
    if (const auto [dense, density] = engine::FileUtils::findDensePicture(path, pixelScale); !dense.empty()) {
        if (engine::Bytes bytes = engine::FileUtils::getDataFromFile(dense); !bytes.empty()) return {bytes, density};
    }
    return {engine::FileUtils::getDataFromFile(path), 1.0f};
}

enum class Decoding { Done, NotFound, NotRead };

/// The bytes of a picture's file as they were before it was protected; safe on any thread.
engine::Bytes deciphered(const std::string& path, engine::Bytes bytes) {
    if (!isEnciphered(path)) return bytes;
    return CommonUtility::decryptByAES(settings::kResourceKey, settings::kResourceIv, bytes);
}

/// Reads, deciphers and decodes a picture; safe on any thread.
Decoding decodePicture(const std::string& path, float pixelScale, BaseImage& image, float& density) {
    engine::Bytes bytes;
    std::tie(bytes, density) = readPicture(path, pixelScale);
    if (bytes.empty()) return Decoding::NotFound;
    bytes = deciphered(path, std::move(bytes));
    if (image.initWithImageData(bytes.data(), bytes.size())) return Decoding::Done;
    engine::FileUtils::noteDamagedFile(path);
    return Decoding::NotRead;
}

/// A picture, or an item's icon composed on its frame (`BaseItemModel::thumbnailKey`); safe on any thread. A thumbnail
/// of which either picture is missing is left to the main thread, which reports it as it shows it.
Decoding decodeAhead(const std::string& key, float pixelScale, BaseImage& image, float& density) {
    const auto pictures = BaseItemModel::picturesOfThumbnailKey(key);
    if (!pictures) return decodePicture(key, pixelScale, image, density);
    BaseImage icon;
    float iconDensity = 1;
    if (decodePicture(pictures->second, pixelScale, image, density) != Decoding::Done ||
        decodePicture(pictures->first, pixelScale, icon, iconDensity) != Decoding::Done)
        return Decoding::NotRead;
    density = BaseItemModel::composeOnFrame(image, density, icon, iconDensity);
    return Decoding::Done;
}

/// Threads that decode the pictures of a screen that the player waits for, as it is built or before its change.
constexpr std::size_t kDecodersAtOnce = 4;

/// The paths being decoded ahead; main thread only.
std::unordered_set<std::string>& prefetching() {
    static std::unordered_set<std::string> paths;
    return paths;
}

/// A decoded picture that waits for the main thread to take it into the cache.
struct Upload {
    std::string path;
    float density = 1;
    /// Decoded on the worker, and made ready there for the cache (`prepare`).
    RefPtr<BaseImage> image;
    engine::PreparedPicture picture;
    /// The pixels of what is taken in.
    std::size_t pixels = 0;
    std::vector<RefPtr<Texture>>* holder = nullptr;
    /// Its place in the order of arrival.
    std::uint64_t number = 0;

    /// On the worker: decodes the picture and makes it ready. A large one with a transparent margin, as a figure, is
    /// decoded straight into the part that shows, so that its whole canvas never takes memory.
    void decode(float pixelScale) {
        if (!BaseItemModel::picturesOfThumbnailKey(path)) {
            auto [file, found] = readPicture(path, pixelScale);
            density = found;
            if (file.empty()) return;
            const engine::Bytes bytes = deciphered(path, std::move(file));
            if (auto trimmed = engine::PreparedPicture::decodeTrimmed(bytes)) {
                picture = std::move(*trimmed);
                pixels = picture.countPixels();
                return;
            }
            image = RefPtr<BaseImage>::adopt(new BaseImage);
            if (!image->initWithImageData(bytes.data(), bytes.size())) {
                engine::FileUtils::noteDamagedFile(path);
                image = nullptr;
            }
        } else {
            image = RefPtr<BaseImage>::adopt(new BaseImage);
            if (decodeAhead(path, pixelScale, *image, density) != Decoding::Done) image = nullptr;
        }
        prepare();
    }
    /// Making the form that the cache keeps looks through every pixel, and the main thread then only takes it in.
    void prepare() {
        if (!image) return;
        picture = engine::PreparedPicture::of(std::move(*image));
        pixels = picture.countPixels();
        // A figure waits for the main thread as the part that shows, not as its whole canvas, which no one else
        // holds and so may go here.
        image = nullptr;
    }
    void take() {
        prefetching().erase(path);
        auto* cache = engine::TextureCache::getInstance();
        if (picture.isEmpty() || cache->getTextureForKey(path)) return;
        Texture* texture = cache->addImage(std::move(picture), path, density);
        if (holder && texture) holder->emplace_back(texture);
    }
};

/// Decodes the pictures on up to `kDecodersAtOnce` threads and hands each to `decoded` there as soon as it and those
/// before it are ready: in their order, whichever decoder ends first, and as part of the calling thread's work.
void decodeTogether(std::vector<Upload>& uploads, float pixelScale, const std::function<void(Upload&)>& decoded) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable turn;
    std::size_t handedOn = 0;
    const std::optional<std::uint64_t> work = engine::PendingWork::placeOnThisThread();
    const auto decode = [&] {
        const engine::PendingWork::Doing doing(work);
        for (std::size_t index; (index = next++) < uploads.size();) {
            uploads[index].decode(pixelScale);
            std::unique_lock lock(mutex);
            turn.wait(lock, [&] { return handedOn == index; });
            if (decoded) decoded(uploads[index]);
            ++handedOn;
            turn.notify_all();
        }
    };
    std::vector<std::jthread> decoders(std::min(uploads.size(), kDecodersAtOnce));
    for (std::jthread& decoder : decoders) decoder = std::jthread(decode);
}

/// Decoded pictures are taken in about a screenful a frame, and at most four, so that many decoded at once do not make
/// one long frame.
/// One wanted now is taken at once. A prefetch that is waited for in a hurry takes all that came before its end, as
/// they may be among its own, and so ends the waits of those before it; an unhurried one waits until they have been
/// taken in their turn.
class UnhurriedUploads {
public:
    /// A prefetch that is waited for: `done` runs once every picture that came before its end has been taken.
    struct Waiter {
        std::function<void()> done;
        std::uint64_t last = 0;
        bool isHurried = false;
    };

    static UnhurriedUploads& get() {
        static UnhurriedUploads instance;
        return instance;
    }

    void add(Upload upload) {
        upload.number = arrived_++;
        waiting_.push_back(std::move(upload));
        takeSome();
    }
    /// The prefetch's pictures have all arrived.
    void end(const std::shared_ptr<Waiter>& waiter) {
        waiter->last = arrived_;
        waiters_.push_back(waiter);
        if (!waiter->isHurried) return takeSome();
        while (!waiting_.empty() && waiting_.front().number < waiter->last) takeFront();
        endWaits();
    }
    /// Takes the picture at once, if it is waiting: it is wanted now.
    void take(const std::string& path) {
        const auto upload = std::ranges::find(waiting_, path, &Upload::path);
        if (upload == waiting_.end()) return;
        Upload wanted = std::move(*upload);
        waiting_.erase(upload);
        wanted.take();
        isTaking_ = true;
        giveBackOnceAllIn();
    }

private:
    static constexpr std::size_t kPixelsAFrame = 640 * 1136;
    /// However small, a picture costs a place on its page and an upload of its own: it counts as at least a quarter
    /// of a screenful, so that a frame takes no more than four of them.
    static constexpr std::size_t kLeastPixels = kPixelsAFrame / 4;

    UnhurriedUploads() {
        engine::TextureCache::getInstance()->setTakeWaiting([this](const std::string& path) { take(path); });
    }

    void takeSome() {
        const std::uint64_t frame = engine::Director::getInstance()->getFrameCount();
        if (frame != frame_) taken_ = 0;
        frame_ = frame;
        const auto cost = [](const Upload& upload) { return std::max(upload.pixels, kLeastPixels); };
        while (!waiting_.empty() && (taken_ == 0 || taken_ + cost(waiting_.front()) <= kPixelsAFrame)) {
            taken_ += cost(waiting_.front());
            takeFront();
        }
        endWaits();
        if ((waiting_.empty() && waiters_.empty()) || isResuming(frame)) return;
        resumingSince_ = frame;
        engine::Director::getInstance()->getScheduler()->post([this] {
            resumingSince_.reset();
            takeSome();
        });
    }
    /// A post runs in its frame or the next, unless the director was reset and dropped it.
    bool isResuming(std::uint64_t frame) const { return resumingSince_ && frame <= *resumingSince_ + 1; }
    void takeFront() {
        Upload upload = std::move(waiting_.front());
        waiting_.pop_front();
        upload.take();
        isTaking_ = true;
    }
    /// Once every picture decoded ahead is on the graphics card, what decoding them used lies free in the heap, which
    /// keeps it for the next: it goes back to the system after the next frame, until the next page or screen decodes.
    void giveBackOnceAllIn() {
        if (waiting_.empty() && std::exchange(isTaking_, false)) engine::graphics::giveBackFreeMemory();
    }
    void endWaits() {
        giveBackOnceAllIn();
        const std::uint64_t next = waiting_.empty() ? arrived_ : waiting_.front().number;
        std::vector<std::shared_ptr<Waiter>> ended;
        std::erase_if(waiters_, [&](const std::shared_ptr<Waiter>& waiter) {
            if (waiter->last > next) return false;
            ended.push_back(waiter);
            return true;
        });
        // Each may start another prefetch.
        for (const auto& waiter : ended) {
            if (auto done = std::exchange(waiter->done, {})) done();
        }
    }

    std::deque<Upload> waiting_;
    std::vector<std::shared_ptr<Waiter>> waiters_;
    std::uint64_t arrived_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t taken_ = 0;
    std::optional<std::uint64_t> resumingSince_;
    /// Pictures have been taken since all were last in.
    bool isTaking_ = false;
};

void startPrefetch(const std::vector<std::string>& paths, std::function<void()> done, bool isHurried) {
    // One worker takes the pictures in turn, and each posts its upload before the next begins, so the end comes last.
    static engine::BackgroundQueue decoder;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const float pixelScale = engine::Director::getInstance()->getPixelScale();
    // What this call uploads is held until `done` has run, so that the end of a change of screen meanwhile, which
    // lets go of the pictures that only the cache holds, does not take them. Only `done` owns the list, and it runs
    // after the uploads, on the main thread, like them.
    const auto held = done ? std::make_shared<std::vector<RefPtr<Texture>>>() : nullptr;
    const auto post = [scheduler](Upload& upload) {
        scheduler->post([upload = std::move(upload)]() mutable { UnhurriedUploads::get().add(std::move(upload)); });
    };
    // The player waits for these, with nothing else on the way: several are decoded at once, in one turn of the
    // worker, so that what it was given before still comes first and the end last.
    const auto together = isHurried && done ? std::make_shared<std::vector<Upload>>() : nullptr;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (Texture* cached = engine::TextureCache::getInstance()->getTextureForKey(path)) {
            // Held as well, so that a round of removals under way does not take it before `done`.
            if (held) held->emplace_back(cached);
            continue;
        }
        if (!prefetching().insert(path).second) continue;
        if (together) {
            together->push_back({.path = path, .holder = held.get()});
            continue;
        }
        decoder.add([path, post, pixelScale, holder = held.get()] {
            Upload upload{.path = path, .holder = holder};
            upload.decode(pixelScale);
            // Only the main thread uploads and touches the cache.
            post(upload);
        });
    }
    if (together && !together->empty())
        decoder.add([together, post, pixelScale] { decodeTogether(*together, pixelScale, post); });
    if (!done) return;
    auto waiter = std::make_shared<UnhurriedUploads::Waiter>(
        UnhurriedUploads::Waiter{.done = [held, done = std::move(done)] { done(); }, .isHurried = isHurried});
    decoder.add([scheduler, waiter] { scheduler->post([waiter] { UnhurriedUploads::get().end(waiter); }); });
}

}  // namespace

BaseSprite* BaseSprite::create(const std::string& path, bool useSpriteFrame) {
    return makeWithInit<BaseSprite>(path, useSpriteFrame);
}

BaseSprite* BaseSprite::createWithTexture(Texture* texture) {
    auto* sprite = engine::make<BaseSprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

const std::vector<std::string>& BaseSprite::getEncryptDataRegexList() {
    static const std::vector<std::string> patterns = {"chara/thumbnail/.+", "chara/thumbnail/.+/.+",
                                                      "event_chara/thumbnail/.+", "story/\\d+/thumbnail/.+",
                                                      "still/thumbnail/.+"};
    return patterns;
}

Texture* BaseSprite::getTextureFromFile(const std::string& path) {
    if (path.empty()) return nullptr;
    auto* cache = engine::TextureCache::getInstance();
    if (Texture* cached = cache->getTextureForKey(path)) return cached;
    UnhurriedUploads::get().take(path);
    if (Texture* decoded = cache->getTextureForKey(path)) return decoded;

    BaseImage image;
    float density = 1;
    return loadImage(path, image, density) ? cache->addImage(std::move(image), path, density) : nullptr;
}

bool BaseSprite::loadImage(const std::string& path, BaseImage& image, float& density) {
    if (path.empty()) return false;
    switch (decodePicture(path, engine::Director::getInstance()->getPixelScale(), image, density)) {
        case Decoding::NotFound: reportFailure("FileNotFoundError", path); return false;
        case Decoding::NotRead: reportFailure("FileNotReadError", path); return false;
        case Decoding::Done: return true;
    }
    return false;
}

void BaseSprite::prefetch(const std::vector<std::string>& paths, std::function<void()> done) {
    startPrefetch(paths, std::move(done), true);
}

void BaseSprite::prefetchUnhurried(const std::vector<std::string>& paths, std::function<void()> done) {
    startPrefetch(paths, std::move(done), false);
}

void BaseSprite::decodeNow(const std::vector<std::string>& paths) {
    auto* cache = engine::TextureCache::getInstance();
    std::vector<Upload> uploads;
    for (const std::string& path : paths) {
        if (path.empty() || cache->getTextureForKey(path)) continue;
        UnhurriedUploads::get().take(path);
        if (cache->getTextureForKey(path) || std::ranges::find(uploads, path, &Upload::path) != uploads.end()) continue;
        uploads.push_back({.path = path});
    }
    // One alone is decoded where it is shown, which spares a thread.
    if (uploads.size() < 2) return;
    decodeTogether(uploads, engine::Director::getInstance()->getPixelScale(), {});
    for (Upload& upload : uploads) upload.take();
    engine::graphics::giveBackFreeMemory();
}

std::vector<RefPtr<Texture>> BaseSprite::cached(const std::vector<std::string>& paths) {
    std::vector<RefPtr<Texture>> textures;
    for (const std::string& path : paths) {
        if (Texture* texture = engine::TextureCache::getInstance()->getTextureForKey(path))
            textures.emplace_back(texture);
    }
    return textures;
}

void BaseSprite::keepDecoded(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) engine::TextureCache::getInstance()->keep(path);
    prefetch(paths);
}

bool BaseSprite::init(const std::string& path, bool useSpriteFrame) {
    LOG("画像読み込み: %s", path.c_str());
    if (useSpriteFrame && !path.empty()) {
        auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(StrUtils::getFileName(path));
        if (frame) return initWithSpriteFrame(frame);
    }
    return BaseSprite::init(getTextureFromFile(path));
}

bool BaseSprite::init(Texture* texture) {
    isSpriteFrame_ = false;
    Sprite::initWithTexture(texture);
    return true;
}

void BaseSprite::changeTo(const std::string& path) {
    if (isSpriteFrame_ && setSpriteFrame(StrUtils::getFileName(path))) return;
    Texture* texture = getTextureFromFile(path);
    if (!texture) LOG("画像を読み込めませんでした: %s", path.c_str());
    changeTo(texture);
}

void BaseSprite::changeTo(Texture* texture) {
    if (!texture) return;
    setTexture(texture);
    setTextureRect({{}, texture->getContentSize()});
}

void BaseSprite::setTexture(const std::string& path) {
    Texture* texture = getTextureFromFile(path);
    if (!texture) LOG("テクスチャを取得できませんでした");
    changeTo(texture);
}
