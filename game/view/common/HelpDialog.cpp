/*
 * Builds a scrolling page from one help record, a wrapped label per paragraph. refresh reads
 * msHelpID, stacks the labels downwards and then sizes the scroll container to the height they
 * took.
 */
#include "game/view/common/HelpDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {

LAYOUT_CLASS(HelpDialog);

void HelpDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mScrollView", mScrollView);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &HelpDialog::onBtnClose);
}

void HelpDialog::onLoaded() {
    // A node of its own, so that refresh can empty it without touching the container's other
    // children.
    mContent = mScrollView->getContainer()->addChild(Node::create());
}

void HelpDialog::refresh() {
    mContent->removeAllChildren();
    const xmlHelpInfo& help = StaticGlobal::shared().getHelpInfo(msHelpID); // an unknown id gives an empty record
    float y = 0;
    for (const std::string& text : help.contents) {
        const auto label = Label::create(text, kDefaultFont, kFontSize);
        label->setDimensions({kTextWidth, 0});
        label->setHorizontalAlignment(HAlign::Left);
        label->setColor(kTextColor);
        label->setAnchorPoint({0, 1});
        label->setPosition({kTextX, y});
        mContent->addChild(label);
        y -= label->getContentSize().height + kParagraphGap;
    }
    // Paragraphs 50 and 80 high start at 0 and -65 and leave y at -160. Lifting the node by 160
    // puts the first one's top at the container's upper edge, with the last gap as bottom margin.
    const float height = -y;
    mContent->setPositionY(height);
    mScrollView->setContainerSize({mScrollView->getViewSize().width, height});
    mScrollView->scrollToTop();
    mTitle->setString(help.title);
}

} // namespace velmora
