#pragma once

#include "Models/Review/ReviewReminderModel.h"
#include "Models/Store/Master.h"
#include "UtilClasses/Print.h"

/// The master of review reminders.
class ReviewReminderManager final : public Ref {
public:
    /// Null, and logged, for an unknown id.
    ReviewReminderModel* getModelByReviewID(int reviewingId) {
        ReviewReminderModel* model = master_.find(reviewingId);
        if (!model) Print::error("review ID err");
        return model;
    }

private:
    Master<ReviewReminderModel> master_{"reviewing/json/reviewing.json", &ReviewReminderModel::getReviewID};
};
