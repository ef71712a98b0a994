#pragma once

#include <memory>
#include <string>
#include <vector>

struct _cairo_surface;

namespace content {

/// A drawn picture.
class Raster {
public:
    /// Throws when the SVG is faulty.
    Raster(const std::string& svg, int width, int height);

    std::string png() const;

private:
    std::shared_ptr<_cairo_surface> surface_;
};

/// A PNG of the given PNGs side by side, each with its name.
std::string contactSheet(const std::vector<std::pair<std::string, std::string>>& namedPngs, int cellWidth,
                         int cellHeight);

}  // namespace content
