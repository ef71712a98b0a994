#pragma once

/// What an album book hears from its pages.
class LayerAlbumDelegate {
public:
    enum class LayerAlbumType { Story = 0, Still = 1 };

    /// The page has turned back onto the book and may be taken away.
    virtual void didPageTurnBack(LayerAlbumType type) = 0;

protected:
    ~LayerAlbumDelegate() = default;
};
