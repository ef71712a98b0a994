/*
 * Reads one reminder's id and the paths of its background and three buttons from a master entry.
 */
#pragma once

#include "Models/Store/Record.h"

/// The pictures of one request for a store review.
class ReviewReminderModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        constexpr char kFolder[] = "reviewing/thumbnail";
        // The pictures are nested one level down, while the id is on the entry itself. All four
        // paths are built with the same folder.
        const VariantMap& images = getMap(entry, "image_list");
        setReviewID(getInt(entry, "reviewing_id"));
        setBackgroundImage(pathFrom(images, "background_image", kFolder));
        setReviewBtnImage(pathFrom(images, "review_button_image", kFolder));
        setLaterBtnImage(pathFrom(images, "later_button_image", kFolder));
        setNegativeBtnImage(pathFrom(images, "not_review_button_image", kFolder));
    }

    PROPERTY(int, ReviewID, -1);
    PROPERTY(std::string, BackgroundImage);
    PROPERTY(std::string, ReviewBtnImage);
    PROPERTY(std::string, LaterBtnImage);
    PROPERTY(std::string, NegativeBtnImage);
};
