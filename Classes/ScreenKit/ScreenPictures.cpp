#include "ScreenKit/ScreenPictures.h"

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CoveredPictures.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

/// Each node of the tree that is a `Part`, the node's own included. `Tree` is `engine::Node`, or the same const.
template <class Part, class Tree, class Visit>
void forEachOf(Tree& node, const Visit& visit) {
    using Each = std::conditional_t<std::is_const_v<Tree>, const Part, Part>;
    if (auto* part = dynamic_cast<Each*>(&node)) visit(*part);
    for (const engine::RefPtr<engine::Node>& child : node.getChildren())
        forEachOf<Part>(static_cast<Tree&>(*child), visit);
}

template <class Tree, class Visit>
void forEachSprite(Tree& node, const Visit& visit) {
    forEachOf<engine::Sprite>(node, visit);
}

}  // namespace

void ScreenPictures::prefetch(std::vector<std::string> paths, std::function<void()> done) {
    BaseSprite::prefetch(paths, engine::guarded(&screen_, [this, paths, done = std::move(done)] {
                             for (engine::RefPtr<engine::Texture>& texture : BaseSprite::cached(paths)) {
                                 prefetched_.push_back(std::move(texture));
                             }
                             if (done) done();
                         }));
}

void ScreenPictures::letGo() {
    forEachSprite(screen_, [](engine::Sprite& sprite) { sprite.letTextureGo(); });
    const auto* cache = engine::TextureCache::getInstance();
    std::erase_if(prefetched_, [&](const engine::RefPtr<engine::Texture>& texture) {
        if (!cache->canLoadAgain(*texture)) return false;
        prefetchedLetGo_.push_back(texture->getName());
        return true;
    });
    forEachOf<CoveredPictures>(screen_, [](CoveredPictures& part) { part.letPicturesGoWhileCovered(); });
}

void ScreenPictures::bringBack(std::function<void()> done) {
    // Whichever comes last: the pictures decoded again, or a part that has its own again.
    auto waiting = std::make_shared<int>(1);
    const auto arrived = [waiting, done = std::move(done)] {
        if (--*waiting == 0) done();
    };
    forEachOf<CoveredPictures>(screen_, [&](CoveredPictures& part) {
        ++*waiting;
        part.takePicturesBack(arrived);
    });
    const std::vector<std::string> pictures = letGoOf();
    pictures.empty() ? arrived() : BaseSprite::prefetch(pictures, arrived);
}

void ScreenPictures::letViewsPutAwayGo() {
    // Looked for in the next frame, once the view put away in this one has gone with its autoreleased nodes. The
    // pages keep their size for the views to come, rather than shrink only to grow again with the next.
    engine::TextureCache::getInstance()->removeUnusedTexturesInTurn(engine::TextureCache::PageSizes::Keep);
}

std::vector<std::string> ScreenPictures::letGoOf() const {
    std::vector<std::string> pictures = prefetchedLetGo_;
    forEachSprite(static_cast<const engine::Node&>(screen_), [&](const engine::Sprite& sprite) {
        if (!sprite.getTextureLetGo().empty()) pictures.push_back(sprite.getTextureLetGo());
    });
    return pictures;
}

void ScreenPictures::takeBack() {
    forEachSprite(screen_, [](engine::Sprite& sprite) { sprite.takeTextureBack(); });
    std::ranges::move(BaseSprite::cached(std::exchange(prefetchedLetGo_, {})), std::back_inserter(prefetched_));
}
