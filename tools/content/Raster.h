#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

struct _cairo_surface;

namespace content {

/// A drawn picture.
class Raster {
public:
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Throws when the SVG is faulty.
    Raster(const std::string& svg, int width, int height);

    /// Black.
    Raster(int width, int height);
    static Raster fromPng(const std::string& png);

    /// Paints `picture` over the whole of this one, enlarged about the middle by `zoom`.
    void cover(const Raster& picture, double zoom, double opacity);

    int width() const;
    /// The least box around `box` and every pixel that is not transparent.
    Box inkedBox(Box box) const;

    std::string png() const;
    /// The rows from the top, with premultiplied alpha.
    std::span<const std::uint8_t> bgra() const;

private:
    std::shared_ptr<_cairo_surface> surface_;
};

/// A PNG of the given PNGs side by side, each with its name.
std::string contactSheet(const std::vector<std::pair<std::string, std::string>>& namedPngs, int cellWidth,
                         int cellHeight);

}  // namespace content
