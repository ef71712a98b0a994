/*
 * Turns a banner's JSON animation entry into a repeat mode and a list of frames in the order of
 * the master.
 */
#pragma once

#include "Models/Store/Record.h"

/// The frame animation of a banner.
class BannerAnimationImageInfoModel final : public Ref {
public:
    static constexpr int kFrameMilliseconds = 100;

    struct AnimationImageStruct {
        std::string image;
        int duration = 0;
        int frameCount = 0;
    };

    void setDataFromMap(const VariantMap& entry) {
        setRepeat(getInt(entry, "repeat"));
        std::vector<AnimationImageStruct> images;
        for (const Variant& image : getList(entry, "images")) {
            const int duration = getInt(image.asMap(), "duration");
            // The division drops the remainder: a duration of 250 gives 2 frames, and one below
            // 100 gives 0.
            images.push_back({getString(image.asMap(), "image"), duration, duration / kFrameMilliseconds});
        }
        // The new list replaces the old one, so filling a record twice does not double its frames.
        setAnimationImageStructVector(std::move(images));
    }

    /// -1 plays it once, 0 for ever.
    PROPERTY(int, Repeat, -1);
    PROPERTY(std::vector<AnimationImageStruct>, AnimationImageStructVector);
};
