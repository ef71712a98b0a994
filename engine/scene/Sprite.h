#pragma once

#include <string>

#include "engine/render/BlendMode.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture: a rectangle of a texture, anchored at its middle. Without a texture it draws nothing.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// These give null when the picture is not there.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();

    // A live sprite may be initialised again: its picture, size, flips and anchor are reset, and the rest stays.

    /// Makes the sprite empty.
    bool init() override;
    bool initWithFile(const std::string& path);
    /// A null texture makes the sprite empty.
    virtual bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows the whole of that file, and takes its size. A file that cannot be loaded changes nothing.
    virtual void setTexture(const std::string& path);
    /// Keeps the texture rectangle.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    /// The part to show, in pixels from the texture's top left. The sprite takes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return region_.rect; }

    /// Off the scene, as on a screen that another covers: lets go of a picture that the texture cache can load again
    /// (`TextureCache::canLoadAgain`), remembering its key, and keeps the part shown and the size. It draws nothing
    /// meanwhile. False, with nothing changed, for any other picture.
    bool letTextureGo();
    /// The key of the picture let go; empty while it holds its texture, or once it has been given another.
    const std::string& getTextureLetGo() const { return letGo_; }
    /// Shows the picture let go again, as the texture cache holds it now; nothing when the cache does not.
    void takeTextureBack();

    void setSpriteFrame(SpriteFrame* frame);
    /// By its name in the frame cache. False, with nothing changed, when it is not there.
    bool setSpriteFrame(const std::string& name);
    /// A frame of what is shown now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped) { Redraw::set(flippedX_, flipped); }
    void setFlippedY(bool flipped) { Redraw::set(flippedY_, flipped); }

    void setBlendMode(BlendMode mode) { Redraw::set(blendMode_, mode); }
    /// Null is the standard shader.
    void setShader(Shader* shader) {
        shader_ = shader;
        Redraw::note();
    }
    Shader* getShader() const { return shader_; }

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void resetPose();
    void setRegion(const TextureRegion& region);

    RefPtr<Texture> texture_;
    TextureRegion region_;
    std::string frameName_;
    std::string letGo_;
    RefPtr<Shader> shader_;
    BlendMode blendMode_ = BlendMode::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
