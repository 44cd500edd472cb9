// Three dialogs of a tower run: the story's conversation, line by line; what an opened box held, flying into the bag;
// and the loot taken so far.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/tables/StaticConversation.h"

namespace velmora {

class DlgConversation : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    bool onTouchBegan(const Touch& touch) override;

    void _nextStep();
    void _createNew();

    // The lines that have a speaker; the others are left out.
    static xmlConversation spokenLines(const xmlConversation& conversation);
    // The text with every "{ROLE_NAME}" in it replaced by the player's name.
    static std::string withPlayerName(std::string text);

    int getShownLines() const { return mShown; }
    bool isAnimating() const { return mAnimating; }

private:
    void finish();

    ScrollView* mScroll = nullptr;
    std::vector<Node*> mLines;
    xmlConversation mConversation;
    int mShown = 0;
    bool mAnimating = false;
};

class DlgDungeonBox : public Dialog {
public:
    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnClose();

private:
    // The piece, item or coins of the award, whichever comes first; false when it holds none.
    bool showAward(Label& name);
    void flyIntoBag(Label& name);

    Label* mTitle = nullptr;
    Button* mBtnClose = nullptr;
    Node* mNodeItem = nullptr;
    Node* mRect = nullptr;
    Label* mRebate = nullptr;
};

class ViewEquipDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void refresh() override;

private:
    Label* mTitle = nullptr;
    ScrollView* mScrollView = nullptr;
    Button* mBtnClose = nullptr;
};

} // namespace velmora
