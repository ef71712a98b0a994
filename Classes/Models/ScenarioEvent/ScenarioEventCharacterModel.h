#pragma once

#include <map>

#include "Models/Store/Record.h"

/// The pictures of one event partner.
class ScenarioEventCharacterModel final : public Ref {
public:
    using ImagesByStep = std::map<int, std::string>;

    void setDataFromMap(const VariantMap& entry);
    /// The home screen's picture at that step of the story; empty when there is none.
    std::string getTopCharacterImageByProgress(int progress) const;

    PROPERTY(int, CharacterID, -1);
    PROPERTY(std::string, SelectCharacterImage);
    PROPERTY(std::string, EpilogueCharacterButtonImages);
    PROPERTY(ImagesByStep, TopCharacterImages);
};
