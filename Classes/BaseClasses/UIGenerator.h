#pragma once

#include "BaseClasses/LayoutInterface.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class ButtonWithData;

/// Hears that a live-reloading layout has been built again.
class UIGeneratorInterface {
public:
    virtual void JSONChangedCallback(const VariantMap& layout) = 0;

protected:
    ~UIGeneratorInterface() = default;
};

/// The options of a layout whose texts and pictures take these values for {0}, {1} and so on.
VariantMap withPlaceholders(VariantList values);
/// The same, for a layout that also takes its size from the code.
VariantMap withChangeableSize(Size size, VariantList placeholders = {});

/// Builds the node tree that a layout file describes (docs/content.md, "Layouts"). Whatever is wrong in the file is
/// logged, and the rest is built.
class UIGenerator : public engine::Node, public LayoutInterface {
public:
    /// The part that stands for the whole layout: a popup's frame.
    static constexpr int kBackgroundTag = 1000;
    /// The label that a button or panel gets for its text.
    static constexpr int kCaptionTag = 100;

    /// Never null. With `realtime` nothing is built until the layout server answers.
    static UIGenerator* create(const std::string& path, const VariantMap& options = {}, bool realtime = false);
    /// Builds the parts straight into `target`, whose size is the changeable size.
    static void addByJSON(Node* target, const std::string& path, VariantMap options = {}, bool realtime = false);
    /// "layout/common/btn_OK.json" gives "common/btn_OK".
    static std::string getLayoutID(std::string path);
    /// The pictures that a layout names itself, leaving out those that its placeholders give, for decoding ahead.
    static std::vector<std::string> picturesNamedIn(const std::string& path);
    /// The same of a layout already read.
    static std::vector<std::string> picturesNamedIn(const VariantMap& layout);

    /// While one lives, the paths of the layouts built on its thread are noted in it, in their order, and the
    /// pictures that code took from a layout's spots to make parts of its own, so that what a screen built can be
    /// held against what it decoded ahead. One inside another notes them for both.
    class Witness {
    public:
        Witness();
        ~Witness();
        Witness(const Witness&) = delete;
        Witness& operator=(const Witness&) = delete;
        const std::vector<std::string>& paths() const { return paths_; }
        const std::vector<std::string>& pictures() const { return pictures_; }
        /// Notes a picture that the code took from a layout for a part that it makes itself.
        static void notePicture(const std::string& picture);

    private:
        friend class UIGenerator;
        std::vector<std::string> paths_;
        std::vector<std::string> pictures_;
        Witness* outer_;
    };

    bool init(const std::string& path, const VariantMap& options, bool realtime);
    bool initAddByJSON(Node* target, const std::string& path, VariantMap& options, bool realtime);

    void setDelegate(UIGeneratorInterface* delegate) { delegate_ = delegate; }
    /// The data of the "button_value_map" parts, in their order.
    const std::vector<RefPtr<ButtonWithData>>& getButtonWithDataVector() const { return buttonsWithData_; }

    std::string replacePlaceholders(std::string text) const;
    /// False when the layout has no parts.
    bool checkValueMapAndRender(const VariantMap& layout);
    void updateLayoutInfo(VariantMap layout) override;

private:
    struct PartType;
    static constexpr int kUnset = -1;

    static const PartType* findPartType(const VariantMap& part);
    void drawParts(const VariantList& parts);
    Node* drawPart(const VariantMap& part);
    /// Builds a column's, row's or grid's own parts into it and lays them out.
    void fillContainer(Node* container, const VariantMap& part);

    Node* renderNode(const VariantMap& part);
    Node* renderBaseSprite(const VariantMap& part);
    Node* renderLabel(const VariantMap& part);
    Node* renderButton(const VariantMap& part);
    Node* renderToggle(const VariantMap& part);
    Node* renderNinePatch(const VariantMap& part);
    Node* renderNinePatchButton(const VariantMap& part);
    Node* renderNinePatchToggle(const VariantMap& part);
    Node* renderValueMapButton(const VariantMap& part);
    Node* renderTouchableSprite(const VariantMap& part);
    Node* renderExpandTouchableSprite(const VariantMap& part);
    Node* renderAsyncSprite(const VariantMap& part);
    Node* renderThumbnailSprite(const VariantMap& part);
    Node* renderItemThumbnailSprite(const VariantMap& part);

    void addNode(Node* node, const VariantMap& part);
    void configNodeAttribute(Node* node, const VariantMap& part);
    void configNinePatchAttribute(Node* node, const VariantMap& part);
    void configBtnLabel(Node* button, const VariantMap& part);

    std::string filledText(const VariantMap& part, std::string_view key) const;
    float changeableWidth() const;
    float changeableHeight() const;

    std::string path_;
    bool isPopupLayout_ = false;
    int changeableHeight_ = kUnset;
    int changeableWidth_ = kUnset;
    VariantList placeholders_;
    WeakPtr<UIGeneratorInterface> delegate_;
    std::vector<RefPtr<ButtonWithData>> buttonsWithData_;
    WeakPtr<Node> target_;
    /// The containers being filled, innermost last.
    std::vector<Node*> containers_;
};
