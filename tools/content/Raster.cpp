/*
 * Renders SVG into cairo surfaces in memory, lays pictures over one another, and turns surfaces
 * into PNG and back. A Raster holds its surface through a shared pointer, so copies of a Raster
 * show and change the same pixels. The contact sheet works on surfaces directly, with the same
 * helpers for encoding and decoding.
 */
#include "tools/content/Raster.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <stdexcept>

namespace content {
namespace {

using Surface = std::shared_ptr<cairo_surface_t>;
using Context = std::shared_ptr<cairo_t>;

// The pointer carries cairo's own destroy function, so the last holder frees the surface. Cairo
// clears a new image surface, which makes it fully transparent.
Surface newSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

std::string encode(const Surface& surface) {
    std::string png;
    // Cairo calls this several times, with a piece of the file each time. The lambda captures
    // nothing, as it has to convert to a plain C function pointer; the string comes in through the
    // void pointer.
    const auto append = [](void* to, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(to)->append(bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

// The view is a copy, and serves as the reading position: take cuts off its front what cairo has
// read, and the caller's own view stays whole.
Surface decode(std::string_view png) {
    const auto take = [](void* from, unsigned char* bytes, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(from);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(bytes, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(take, &png), cairo_surface_destroy};
}

void drawFitted(cairo_t* pen, const Surface& picture, double width, double height) {
    const double pictureWidth = cairo_image_surface_get_width(picture.get());
    const double pictureHeight = cairo_image_surface_get_height(picture.get());
    // The surface of a PNG that could not be read has a width of 0. Its place stays empty, and the
    // division below is avoided.
    if (pictureWidth == 0) return;
    // The 1.0 keeps small pictures from being enlarged. One of 200x100 in a space of 100x100 gets
    // the scale 0.5, and lies 25 pixels down.
    const double scale = std::min({1.0, width / pictureWidth, height / pictureHeight});
    // Whole pixels, as a picture in its own size would blur if it lay between two.
    cairo_translate(pen, std::floor((width - pictureWidth * scale) / 2),
                    std::floor((height - pictureHeight * scale) / 2));
    cairo_scale(pen, scale, scale);
    cairo_set_source_surface(pen, picture.get(), 0, 0);
    cairo_paint(pen);
}

}  // namespace

Raster::Raster(const std::string& svg, int width, int height) : surface_(newSurface(width, height)) {
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        // The drawing context lives until the end of this statement, so it is released before the
        // surface is read. Reading and rendering report through the same error, which is looked at
        // once below.
        rsvg_handle_render_document(handle, Context(cairo_create(surface_.get()), cairo_destroy).get(), &viewport,
                                    &error);
        g_object_unref(handle);
    }
    if (!error) return;
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Raster::Raster(int width, int height) : surface_(newSurface(width, height)) {
    // A new cairo context has opaque black as its source, so painting without setting one fills
    // the surface with black.
    cairo_paint(Context(cairo_create(surface_.get()), cairo_destroy).get());
}

Raster Raster::fromPng(const std::string& png) {
    // The empty surface is there just to be replaced by the decoded one.
    Raster raster(0, 0);
    raster.surface_ = decode(png);
    return raster;
}

void Raster::cover(const Raster& picture, double zoom, double opacity) {
    const auto sizeOf = [](const Surface& surface) {
        return std::pair<double, double>(cairo_image_surface_get_width(surface.get()),
                                         cairo_image_surface_get_height(surface.get()));
    };
    const auto [width, height] = sizeOf(surface_);
    const auto [pictureWidth, pictureHeight] = sizeOf(picture.surface_);
    // The larger ratio fills both directions, and the rest hangs over the edges. A picture of
    // 400x300 on 200x200 has the ratios 0.5 and 0.67, so it is painted about 267x200. A zoom below
    // 1 may leave a border unpainted.
    const double scale = zoom * std::max(width / pictureWidth, height / pictureHeight);
    const Context pen(cairo_create(surface_.get()), cairo_destroy);
    // The origin moves to the middle of this surface and the picture is set around it, so that
    // scaling keeps the two middles together.
    cairo_translate(pen.get(), width / 2, height / 2);
    cairo_scale(pen.get(), scale, scale);
    cairo_set_source_surface(pen.get(), picture.surface_.get(), -pictureWidth / 2, -pictureHeight / 2);
    cairo_paint_with_alpha(pen.get(), opacity);
}

std::span<const std::uint8_t> Raster::bgra() const {
    cairo_surface_t* surface = surface_.get();
    // Cairo asks for a flush before its pixels are read directly. The span does not own them: it
    // is valid only as long as the surface lives.
    cairo_surface_flush(surface);
    const std::size_t length = cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
    return {cairo_image_surface_get_data(surface), length};
}

int Raster::width() const {
    return cairo_image_surface_get_width(surface_.get());
}

Raster::Box Raster::inkedBox(Box box) const {
    const auto pixels = bgra();
    const int rowLength = width();
    // Counts pixels of four bytes, the last of which is alpha. An ARGB32 row needs no padding in
    // cairo, so the remainder and quotient by the width give x and y.
    for (int i = 0; 4 * i < std::ssize(pixels); ++i) {
        if (pixels[4 * i + 3] == 0) continue;
        const int x = i % rowLength, y = i / rowLength;
        // A width of 0 means that there is no box yet. Without this, a box at 0, 0 would draw the
        // result towards the corner. With no inked pixel, the given box comes back unchanged.
        if (box.width == 0) box = {x, y, 1, 1};
        const int left = std::min(box.x, x), top = std::min(box.y, y);
        // The box {2, 2, 1, 1} and a pixel at 5, 2 give {2, 2, 4, 1}. Passing the result on to the
        // next picture yields one box around both.
        box = {left, top, std::max(box.x + box.width, x + 1) - left, std::max(box.y + box.height, y + 1) - top};
    }
    return box;
}

std::string Raster::png() const {
    return encode(surface_);
}

std::string contactSheet(const std::vector<std::pair<std::string, std::string>>& namedPngs, int cellWidth,
                         int cellHeight) {
    constexpr int kSheetWidth = 1700, kGap = 8, kCaptionHeight = 14;
    const int stepX = cellWidth + kGap, stepY = cellHeight + kCaptionHeight + kGap;
    // At least 1, since clamp needs its upper bound no lower than its lower one. An empty list
    // gives a sheet of one blank cell.
    const int count = std::max<int>(1, namedPngs.size());
    const int columns = std::clamp(kSheetWidth / stepX, 1, count);
    // Rounds the rows up: 20 pictures in 15 columns make (20 + 14) / 15 = 2 rows.
    const int height = (count + columns - 1) / columns * stepY;
    // Cairo makes no larger picture, and would leave an empty file.
    constexpr int kTallest = 32767;
    if (height > kTallest)
        throw std::runtime_error(std::to_string(count) + " pictures make a sheet " + std::to_string(height) +
                                 " pixels tall, more than the " + std::to_string(kTallest) +
                                 " that a picture may have: give a smaller cell, or fewer pictures");
    const Surface sheet = newSurface(columns * stepX, height);
    const Context owner(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* pen = owner.get();
    cairo_set_source_rgb(pen, 0.85, 0.82, 0.8);
    cairo_paint(pen);

    for (int i = 0; const auto& [name, png] : namedPngs) {
        // drawFitted leaves the pen moved and scaled, so each cell starts from a fresh matrix. For
        // the same reason the caption is written before the picture.
        cairo_identity_matrix(pen);
        cairo_translate(pen, i % columns * stepX + kGap / 2, i / columns * stepY + kGap / 2);
        ++i;
        cairo_set_source_rgb(pen, 0.2, 0.1, 0.1);
        cairo_move_to(pen, 0, cellHeight + kCaptionHeight - 3);
        // Keeps the end of a long name, where paths tend to differ: a cell 96 wide shows the last
        // 16 bytes.
        cairo_show_text(pen, name.substr(name.size() - std::min<std::size_t>(name.size(), cellWidth / 6)).c_str());
        drawFitted(pen, decode(png), cellWidth, cellHeight);
    }
    return encode(sheet);
}

}  // namespace content
