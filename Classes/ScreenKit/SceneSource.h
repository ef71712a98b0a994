#pragma once

#include <functional>

class Navigator;

/// Which scene a flow that runs between screens and scenes acts on. The app says, and is asked each time, so that
/// the flow acts on the scene that shows as it acts and on none while none does.
class SceneSource {
public:
    void set(std::function<Navigator*()> source) { source_ = std::move(source); }
    Navigator* get() const { return source_ ? source_() : nullptr; }

private:
    std::function<Navigator*()> source_;
};
