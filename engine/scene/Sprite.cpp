/*
 * Shows a rectangle of a texture as a node, drawn as one tinted quad. The create functions and
 * initialisers end in the same two pieces of state, a texture and a region of it, and drawing
 * combines them with the flips, blend mode and shader. A frame name marks a picture that came from
 * a sheet, while a remembered key marks one let go for the time being; giving the sprite another
 * picture clears that key. Changes to what is shown note a redraw.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Null gives an empty rectangle, so callers may pass a texture on before checking it.
Rect wholeOf(const Texture* texture) {
    return texture ? Rect({}, texture->getContentSize()) : Rect();
}

/// The texture coordinates of the picture's corners, anticlockwise from its bottom left.
std::array<Vec2, 4> cornersInTexture(const TextureRegion& region, Size textureSize) {
    // A rotated picture is stored on its side: one of 30 by 10 takes 10 by 30 pixels of the
    // texture, its bottom edge running down the stored left side. Hence the swapped size here and
    // the shifted corner order below.
    const Size stored = region.rotated ? Size(region.rect.size.height, region.rect.size.width) : region.rect.size;
    const float left = region.rect.origin.x / textureSize.width;
    const float right = (region.rect.origin.x + stored.width) / textureSize.width;
    const float top = region.rect.origin.y / textureSize.height;
    const float bottom = (region.rect.origin.y + stored.height) / textureSize.height;
    if (region.rotated) return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

}  // namespace

Sprite* Sprite::create(const std::string& path) {
    return makeWith<Sprite>(&Sprite::initWithFile, path);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, wholeOf(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite::Sprite() {
    resetPose();
}

bool Sprite::init() {
    return initWithTexture(nullptr, {});
}

bool Sprite::initWithFile(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    return texture && initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithTexture(Texture* texture) {
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    resetPose();
    // Named with its class so that no override of the virtual setter runs during initialisation.
    Sprite::setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Checked before the reset, so a null frame leaves a live sprite as it was.
    if (!frame) return false;
    resetPose();
    setSpriteFrame(frame);
    return true;
}

void Sprite::resetPose() {
    setAnchorPoint(anchor::kMiddle);
    flippedX_ = flippedY_ = false;
    Redraw::note();
}

void Sprite::setTexture(const std::string& path) {
    if (Texture* texture = TextureCache::getInstance()->addImage(path)) {
        setTexture(texture);
        // The overload above keeps the old rectangle, which need not fit the new picture.
        setTextureRect(wholeOf(texture));
    }
}

void Sprite::setTexture(Texture* texture) {
    // Setting the picture that it shows, as a badge refreshed each second does, changes nothing drawn.
    if (texture_ != texture) Redraw::note();
    texture_ = texture;
    frameName_.clear();
    // Otherwise a later `takeTextureBack` would replace this texture with the older one.
    letGo_.clear();
}

bool Sprite::letTextureGo() {
    // A frame of a sheet is held by the frame cache.
    if (!texture_ || !frameName_.empty() || !TextureCache::getInstance()->canLoadAgain(*texture_)) return false;
    // Copied before the reference is dropped, since that may destroy the texture and its name.
    letGo_ = texture_->getName();
    texture_ = nullptr;
    Redraw::note();
    return true;
}

void Sprite::takeTextureBack() {
    if (letGo_.empty()) return;
    // The key is spent even when the cache finds nothing, so a second call does nothing.
    texture_ = TextureCache::getInstance()->getTextureForKey(std::exchange(letGo_, {}));
    Redraw::note();
}

void Sprite::setTextureRect(const Rect& rect) {
    setRegion({rect});
}

void Sprite::setRegion(const TextureRegion& region) {
    const auto isSame = [](const TextureRegion& one, const TextureRegion& other) {
        return one.rect == other.rect && one.originalSize == other.originalSize && one.offset == other.offset &&
               one.rotated == other.rotated;
    };
    if (!isSame(region_, region)) Redraw::note();
    region_ = region;
    // The untrimmed size, so a trimmed frame is laid out like the whole picture.
    setContentSize(region.originalSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (texture_ != frame->getTexture()) Redraw::note();
    // Set directly, as `setTexture` would clear the frame name.
    texture_ = frame->getTexture();
    frameName_ = frame->getName();
    letGo_.clear();
    setRegion(frame->getRegion());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    setSpriteFrame(frame);
    return frame != nullptr;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return make<SpriteFrame>(texture_, region_, frameName_);
}

void Sprite::describe(NodeDescription& description) const {
    if (texture_) description.image = frameName_.empty() ? texture_->getName() : frameName_;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_) return;
    const Color4B tint = getTint();

    // Flipping mirrors the kept part about the middle of the untrimmed picture.
    const Vec2 mirror(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
    // With an untrimmed size of 100 by 50 and an offset of (10, 0), the middle is (60, 25), or
    // (40, 25) when flipped in x.
    const Vec2 middle = region_.originalSize.center() + Vec2(region_.offset.x * mirror.x, region_.offset.y * mirror.y);
    // A negative half swaps the quad's sides while the texture corners keep their order, which is
    // what mirrors the picture.
    const Vec2 half(region_.rect.size.width / 2 * mirror.x, region_.rect.size.height / 2 * mirror.y);
    const std::array<Vec2, 4> uv = cornersInTexture(region_, texture_->getContentSize());
    renderer.drawQuad(toWorld, {texture_, blendMode_, shader_},
                      {{{middle - half, uv[0], tint},
                        {middle + Vec2(half.x, -half.y), uv[1], tint},
                        {middle + half, uv[2], tint},
                        {middle + Vec2(-half.x, half.y), uv[3], tint}}});
}

}  // namespace engine
