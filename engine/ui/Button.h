// A button with a background, a title and a title colour for each state. What a state lacks is the normal one's.
// It fires when a touch that began on it ends on it.
#pragma once

#include <array>

#include "engine/scene/NineSlice.h"

namespace engine {

class Label;
class ScrollView;
class Sprite;

class Button : public Node {
public:
    enum class State { Normal, Highlighted, Disabled };

    // Anchored at its middle, and as large as its picture until it is given a size.
    static Ref<Button> create(const std::string& image = {}, Callback<Button&> handler = {});
    Button();

    void setHandler(Callback<Button&> handler) { mHandler = std::move(handler); }
    // The name that layouts bind the handler by, and that the driver taps.
    const std::string& getActionName() const { return mActionName; }
    void setActionName(std::string name) { mActionName = std::move(name); }

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    State getState() const;
    // A selected button keeps its highlighted look until it is deselected, as the chosen one of a group does.
    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);

    void setBackground(const std::string& image, State state = State::Normal);
    void setBackground(SpriteFrame frame, State state = State::Normal);
    NineSlice* getBackground() const { return mBackground; }
    // Draws the background in grey while disabled: for a disabled picture that an enabled button elsewhere wears as its
    // own face, and that would otherwise look as usable as that one.
    void setGrayWhenDisabled(bool gray);
    void setInsets(std::optional<Insets> insets) { mBackground->setInsets(insets); }
    void setPreferredSize(Size size) { setContentSize(size); }
    void setContentSize(Size size) override;

    // The title that shows now. One that is too wide shrinks.
    const std::string& getTitle() const;
    void setTitle(std::string title, State state = State::Normal);
    void setTitleColor(Color color, State state = State::Normal);
    void setTitleFontSize(float size);
    Label* getTitleLabel() const { return mTitle; }
    // Left of the title, or alone in the middle. An empty name removes it.
    void setIcon(const std::string& image);
    void setZoomOnTouchDown(bool zooms) { mZooms = zooms; }

    // For a button that lies over a scroll view without being inside it: the view can then be dragged by it. Whether
    // it is inside is asked at each touch, so the link may be made before the button joins the view.
    void setScrollView(ScrollView* view);
    bool swallowsTouches() const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { setPressed(containsWorldPoint(touch.location)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { setPressed(false); }

protected:
    void drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    struct Look {
        std::optional<SpriteFrame> background;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };

    Look& look(State state) { return mLooks[static_cast<std::size_t>(state)]; }
    void setPressed(bool pressed);
    void showState();
    void arrangeFace();

    std::array<Look, 3> mLooks;
    Node* mFace; // zooms, so that the button's own scale stays the screen's
    NineSlice* mBackground;
    Label* mTitle;
    Sprite* mIcon = nullptr;
    Callback<Button&> mHandler;
    Weak<ScrollView> mScrollView;
    std::string mActionName;
    bool mEnabled = true, mPressed = false, mSelected = false, mZooms = true, mGrayWhenDisabled = false;
};

} // namespace engine
