// One topic of the help table, chosen by `msHelpID` before the dialog opens.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/tables/records/Lessons.h"

namespace velmora {

class HelpDialog : public Dialog {
public:
    static constexpr float kFontSize = 22, kTextWidth = 520, kTextX = 20, kParagraphGap = 15;
    static constexpr Color kTextColor{190, 170, 100};

    static inline HelpID msHelpID = HelpID::Gem;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    // Without a sound, unlike most close buttons.
    void onBtnClose() { close(); }

    Label* mTitle = nullptr;
    ScrollView* mScrollView = nullptr;
    Button* mBtnClose = nullptr;
    Node* getContent() const { return mContent; }

private:
    Node* mContent = nullptr;
};

} // namespace velmora
