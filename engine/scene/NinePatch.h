#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that stretches to the content size while its corners keep their shape. It is anchored at its middle, and
/// draws the picture itself: all its children are the caller's.
class NinePatch : public Node {
public:
    /// Null when the picture is not there.
    static NinePatch* create(const std::string& path, const Rect& capInsets = {});
    NinePatch();

    /// Drops all children, and resets the size (to the picture's), the anchor and the cap insets.
    /// False, with nothing changed, when the picture is not there.
    bool initWithFile(const std::string& path, const Rect& capInsets = {});
    /// Changes the picture and nothing else. False, with nothing changed, when it is not there.
    bool setTexture(const std::string& path);
    void setTexture(Texture* texture) {
        texture_ = texture;
        Redraw::note();
    }
    Texture* getTexture() const { return texture_; }

    /// The middle that stretches, in pixels from the picture's top left. All zero means the middle third.
    void setCapInsets(const Rect& capInsets) { Redraw::set(capInsets_, capInsets); }
    const Rect& getCapInsets() const { return capInsets_; }
    Size getOriginalSize() const;

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<Texture> texture_;
    Rect capInsets_;
};

}  // namespace engine
