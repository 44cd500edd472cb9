// The notice board of events: a column of title buttons, of which one at a time opens to show its event's text, and
// for the two ranking events a button that fetches the final standings. `ActivityResultDialog` lists them; a tap on
// a ranked player asks for that player's page.
#pragma once

#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/global/ActivityResult.h"
#include "game/data/tables/records/Activity.h"

namespace velmora {

class ActivityItem : public Node {
public:
    static constexpr float kTextX = 15, kFirstLineY = 20, kButtonRoom = 80, kBottomRoom = 25;
    static constexpr float kLineWidth = 510, kFontSize = 22, kBgWidth = 530;
    static constexpr Vec2 kDetailAt{440, 45};
    static constexpr Color kTextColor{255, 230, 190};

    static Ref<ActivityItem> create();

    void bind(layout::Binder& b);
    // The panel keeps a copy of its event.
    void setActivity(const xmlActivity& event) { mEvent = event; }
    const xmlActivity& activity() const { return mEvent; }
    void refresh();
    void onBtnDetail();
    float height() const { return mHeight; }

    Node* mBg = nullptr;
    Node* mBaseNode = nullptr;
    Button* mBtnDetail = nullptr;

private:
    xmlActivity mEvent;
    float mHeight = 0;
};

class ActivityDialog : public Dialog {
public:
    static constexpr int kButtonTag = 101;
    static constexpr float kLeft = 55, kClosedStep = 105, kOpenStep = 115, kPanelGap = 5, kContentWidth = 640;
    static constexpr Size kButtonSize{528, 115};
    static constexpr Color kTitleColor{254, 193, 16};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;
    void onBtnClick(Button& sender);

    // The listed events, in the order of their buttons; and the open one's place among them, or none.
    const std::vector<xmlActivity>& events() const { return mEvents; }
    std::optional<int> openEvent() const { return mOpen; }
    float listHeight() const { return mListHeight; }
    ActivityItem* detail() const { return mItem; }
    const std::vector<Button*>& buttons() const { return mButtons; }

    ScrollView* mScrollView = nullptr;
    Button *mBtnClose = nullptr, *mBtnBg1 = nullptr, *mBtnBg2 = nullptr;
    Label* mTitle = nullptr;

private:
    void _createBtn(const xmlActivity& event);
    void _setBtnState(Button& button, bool open);
    void _onRank();

    std::vector<xmlActivity> mEvents; // copies: a newer table replaces the records
    std::vector<Node*> mNodes;
    std::vector<Button*> mButtons;
    std::optional<int> mOpen;
    Node* mContainer = nullptr;
    ActivityItem* mItem = nullptr;
    float mListHeight = 0;
    bool mLaidOut = false;
};

class ActivityResultItem : public Node {
public:
    static Ref<ActivityResultItem> create(const ActivityPlayer& player);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void onBtnAllBg();
    void onBtnHalfBg();

    const ActivityPlayer& player() const { return mPlayer; }

    Label *mName = nullptr, *mLevel = nullptr;
    Ref<Label> mRank;
    Ref<Sprite> mMan, mWomen, mFirst, mSecond, mThird;
    Button *mBtnAllBg = nullptr, *mBtnHalfBg = nullptr;

private:
    void _putBack(const Ref<Node>& node);

    ActivityPlayer mPlayer;
};

class ActivityResultDialog : public Dialog {
public:
    static constexpr float kTopRowStep = 87, kRowStep = 80, kWidth = 640;
    static constexpr int kTopRows = 3;

    void bind(layout::Binder& b);
    void refresh() override;

    Button* mBtnClose = nullptr;
    ScrollView* mScrollView = nullptr;
    Label *mTitle = nullptr, *mRankTitle = nullptr, *mNameTitle = nullptr, *mLevelTitle = nullptr;
};

// The height of a ranking of n players: three rows of 87, then 80 a row.
float rankingHeight(int n);
// Which listed events the dialog shows: enabled, and forever or within their display window on the server's clock.
std::vector<xmlActivity> listedActivities(const std::vector<xmlActivity>& all);

} // namespace velmora
