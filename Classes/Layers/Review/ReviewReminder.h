#pragma once

#include "BaseClasses/Popup.h"

class ReviewReminderModel;

/// Asks the player to rate the game in the store, and tells the server what they chose.
class ReviewReminder final : public Popup {
public:
    enum class ReviewType { AfterPartnerChoice = 1, AfterTicket = 2 };
    /// Also the tags of the choices' buttons.
    enum class Selection { Review = 1, Later = 2, NoReview = 3 };

    /// Null for an id that the master lacks.
    static ReviewReminder* create(int reviewingId) {
        return engine::makeWith<ReviewReminder>(&ReviewReminder::initWithReviewID, reviewingId);
    }

    bool initWithReviewID(int reviewingId);

    void setReviewType(ReviewType type) { reviewType_ = type; }
    /// Runs once, however the reminder is closed.
    void setReviewReminderCallback(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    void animateOpening() override;
    Node* addChoice(const std::string& image, Selection selection);
    void highlight(Node* button);
    void didTapBtn(Selection selection);
    void onRequest(Selection selection);
    void runCallback();

    ReviewType reviewType_ = ReviewType::AfterTicket;
    std::function<void()> callback_;
};
