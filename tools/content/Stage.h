#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace content {

/// Someone who speaks in the screenplays.
struct Actor {
    std::string name;
    /// The id of the cast's figure; empty for a voice.
    std::string figure;
};

/// What a ticket shows at one moment. A script repeats all of it in every scene; a screenplay names only the changes.
class Stage {
public:
    using Json = nlohmann::ordered_json;
    /// Asks for a picture of the chapter by its name and recipe.
    using Order = std::function<void(const std::string& name, const std::string& recipe)>;

    explicit Stage(Order order) : order_(std::move(order)) {}

    /// Takes a direction `key=value/manner` for the next scene; throws if it makes no sense.
    void direct(const std::string& key, const std::string& value, const std::string& manner);
    /// Brings the actor on, unless already there, and changes the face, unless it is empty.
    void show(const Actor& actor, const std::string& face, const std::string& manner = {});
    void exit(const Actor& actor, const std::string& manner);
    /// The keys of the next scene. What happens only once is then forgotten.
    Json takeScene();

private:
    struct Figure {
        std::string id;
        std::string face;
        int effect;
    };

    void setScenery(const std::string& name, const std::string& time);
    void setStill(const std::string& id);
    void setCutIn(const std::string& icon, const std::string& manner);
    void setMusic(const std::string& id, const std::string& manner);
    Json describe(const Figure& figure, int position) const;

    Order order_;
    Json lasting_ = Json::object();
    Json once_ = Json::object();
    /// From left to right.
    std::vector<Figure> figures_;
    std::string lastShown_;
    std::string cutIn_;
    bool isCrowded_ = false;
    bool hasWeather_ = false;
};

}  // namespace content
