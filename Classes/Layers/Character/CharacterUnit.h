#pragma once

#include "BaseClasses/ExpandTouchableSprite.h"
#include "Models/Character/SelectCharacterModel.h"

/// One tall thumbnail of the character list. It grows, lights its frame and sparkles near the middle of the screen.
/// Its pictures are made when it first comes near the screen, so that a list of many characters opens with the few
/// that show.
class CharacterUnit final : public ExpandTouchableSprite {
public:
    static CharacterUnit* createWithModel(SelectCharacterModel* model) {
        return engine::makeWith<CharacterUnit>(&CharacterUnit::initWithModel, model);
    }

    bool initWithModel(SelectCharacterModel* model);
    SelectCharacterModel* getSelectCharacterModel() const { return model_; }
    void setSelectCharacterModel(SelectCharacterModel* model) { model_ = model; }

    void update(float seconds) override;
    /// The character's picture and name band, for decoding ahead.
    std::vector<std::string> getPicturePaths() const { return picturePathsOf(*model_); }
    static std::vector<std::string> picturePathsOf(const SelectCharacterModel& model);
    /// Whether a unit whose middle is this far along its screen is near enough to the screen to show.
    static bool isNear(float x);
    /// Makes the pictures if the unit is near enough to the screen to show; the list calls it once it is placed, and
    /// each frame does.
    void dressIfNear();
    /// Makes the pictures, unless it has them.
    void dress();
    bool isDressed() const { return isDressed_; }

private:
    void touchBeganEffect() override;
    void touchEndEffect() override { restoreLook(); }
    void restoreLook() override;

    /// At the spot `spot` of the unit's layout.
    Node* addPicture(const std::string& path, int spot);
    void addParticle(Node* holder, int tag, int spot);
    void setParticleIsVisable(bool isVisible);
    float makeAbsoluteX() const;
    void updateChara(bool isCentered);

    RefPtr<SelectCharacterModel> model_;
    std::vector<Node*> particles_;
    bool isCentered_ = false;
    bool isDressed_ = false;
};
