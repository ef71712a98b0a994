#pragma once

#include "BaseClasses/ExpandTouchableSprite.h"
#include "Models/Character/SelectCharacterModel.h"

/// One tall thumbnail of the character list. It grows, lights its frame and sparkles near the middle of the screen.
class CharacterUnit final : public ExpandTouchableSprite {
public:
    static CharacterUnit* createWithModel(SelectCharacterModel* model) {
        return engine::makeWith<CharacterUnit>(&CharacterUnit::initWithModel, model);
    }

    bool initWithModel(SelectCharacterModel* model);
    SelectCharacterModel* getSelectCharacterModel() const { return model_; }
    void setSelectCharacterModel(SelectCharacterModel* model) { model_ = model; }

    void update(float seconds) override;

private:
    void touchBeganEffect() override;
    void touchEndEffect() override { restoreLook(); }
    void restoreLook() override;

    Node* addPicture(const std::string& path, float x);
    void addParticle(Node* holder, int tag, Vec2 position);
    void setParticleIsVisable(bool isVisible);
    float makeAbsoluteX() const;
    void updateChara(bool isCentered);

    RefPtr<SelectCharacterModel> model_;
    std::vector<Node*> particles_;
    bool isCentered_ = false;
};
