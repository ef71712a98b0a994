#pragma once

#include "UtilClasses/Print.h"
#include "engine/render/Image.h"

/// A bitmap decoded from a buffer that came from a file or from the web.
class BaseImage : public engine::Image {
public:
    bool initWithImageData(const void* data, std::size_t length) {
        if (!data || length == 0) return false;
        if (Image::initWithImageData(static_cast<const std::uint8_t*>(data), length)) return true;
        LOG("unsupport image format!");
        return false;
    }
};
