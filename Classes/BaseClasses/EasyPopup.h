#pragma once

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "engine/text/Label.h"

/// The stock buttons of an `EasyPopup`.
enum class PopupButton {
    Back,
    StatusConfirm,
    OK,
    Modify,
    Send,
    Greeting,
    Cancel,
    RequestCancel,
    Refuse,
    Approval,
    MessageConfirm,
    Cancel1,
    Delete,
    ClosePopup,
};

/// A template popup of the standard width, with one-line operations for the pieces of small confirmations and
/// notices. Places are in the space layer, which is 572 points wide.
class EasyPopup : public Popup {
public:
    static EasyPopup* createByTemplate(int height, const std::string& title);
    /// As tall as the content layout `Layout` needs: `EasyPopup::createFor<layout::friend_::About>(title)`.
    template <class Layout>
    static EasyPopup* createFor(const std::string& title) {
        return createByTemplate(templateHeight(Layout::kSize, title), title);
    }
    /// A popup that shows `text` both as its title and as its body, and an OK button.
    static EasyPopup* createPrompt(const std::string& text, int lines, engine::TextHAlignment alignment);
    static EasyPopup* createMsgDeleted();

    /// Only a left `Back` button comes with a callback: it closes the popup.
    KRTButton* addLeftBtn(PopupButton kind);
    KRTButton* addRightBtn(PopupButton kind);
    KRTButton* addCenterBtn(PopupButton kind);
    KRTButton* addLeftBtn(const std::string& image);
    KRTButton* addRightBtn(const std::string& image);
    KRTButton* addCenterBtn(const std::string& image);
    void addOKBtn() { addBtnOK(); }

    KRTButton* getLeftBtn() const { return getButton(kLeftButton); }
    KRTButton* getRightBtn() const { return getButton(kRightButton); }
    KRTButton* getCenterBtn() const { return getButton(kCenterButton); }
    KRTButton* getOKBtn() const { return getButton(kOKButton); }

    void addUI(Node* node, Vec2 position);
    /// A bold 26-point label that hangs from `y` in the middle of the space layer, and wraps at `width`.
    BaseLabel* addLabel(const std::string& text, int y, engine::TextHAlignment alignment, Color3B color, int width);
    /// The same, centred, brown and as wide as the space allows.
    BaseLabel* addLabel(const std::string& text, int y);
    /// A white panel centred on (x, y).
    void addWhiteBG(Size size, int y, int x);
    /// The panel behind a text field, for the caller to place and add.
    static Node* drawTextInputBG(Size size);

    /// A button anchored at the middle of its lower edge, with the sound that suits its picture.
    static KRTButton* makeButton(PopupButton kind);
    static KRTButton* makeButton(const std::string& image);
    static SEButtonTypeManager::SEButtonType findSEName(const std::string& image);
    static void playBtnSound(PopupButton kind);

    /// The middle of the room above the buttons.
    int getCentralY() const;
    Vec2 getTopLeftCorner() const;
    Vec2 getTopRightCorner() const;
    Vec2 getBottomLeftCorner() const;
    Vec2 getBottomRightCorner() const;

private:
    Size spaceSize() const;
    KRTButton* getButton(int tag) const;
    KRTButton* addButton(const std::string& image, int tag, int x);
    BaseLabel* addText(const std::string& text, int size, float y, engine::TextHAlignment alignment, Color3B color,
                       int width);
};
