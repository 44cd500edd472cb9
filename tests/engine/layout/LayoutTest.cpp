/*
 * Writes small layout and style files to a temporary folder, builds node trees from them and
 * checks the members, handlers, boxes and errors that result. A class is taken through
 * readAttributes, bind and onLoaded in that order, and the classes embedded in it are finished
 * before its own onLoaded. Each `write` empties the caches, so the next build follows the new
 * text.
 */
#include "engine/layout/Layout.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Badge : Node {
    Label* label = nullptr;
    int level = 0;

    void readAttributes(layout::Attributes& given) { level = given.integer("level").value_or(0); }
    void bind(layout::Binder& b) { b.member("mTitle", label); }
    // Needs both earlier steps: the level from readAttributes and the label from bind.
    void onLoaded() { label->setString(std::to_string(level)); }
};
LAYOUT_CLASS(Badge);

struct Card : Node {
    Ref<Label> title;
    // Starts as something other than null, so that the test can see the binder clear it when the
    // layout has no such member.
    Node* absent = this;
    std::array<Badge*, 2> badges{};
    std::string heard;

    void bind(layout::Binder& b) {
        b.member("mTitle", title).text("Hello");
        b.optionalMember("mAbsent", absent);
        // The numbers in the names start at 1: mBadge1 goes to badges[0] and mBadge2 to badges[1].
        b.members("mBadge%d", badges);
        b.action("onOk", &Card::onOk);
        b.action("onClose", [this] { heard += "closed"; });
    }
    // Reads the text that the badge set in its own onLoaded, which works because the badge was
    // loaded first.
    void onLoaded() { heard = badges[1]->label ? badges[1]->label->getString() : ""; }
    void onOk(Button& sender) { heard += sender.getTitle(); }
};

struct LayoutTest : SceneTest {
    TemporaryFolder folder;

    LayoutTest() {
        Files::shared().setSearchPaths({folder.path()});
        // A button that names no style takes "default", and "ok" builds on "big". "loop" builds on
        // itself for the test of faulty files, which expects it on the second line.
        write("styles.xml", R"(<Styles><Button name="default" size="10,10"/><Button name="big" size="100,60" tag="1"/>
            <Button name="ok" style="big" text="OK"/><Node name="loop" style="loop"/></Styles>)");
        write("Badge.layout", R"(<Badge size="40,20" level="1"><Label name="mTitle"/></Badge>)");
    }
    void write(const std::string& file, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the caches are emptied.
        std::ofstream(folder.path() / file) << text;
        Files::shared().purgeCache();
        layout::purgeCache();
    }
};

TEST_F(LayoutTest, BindsMembersAndHandlersThroughStylesIncludesAndEmbeddedClasses) {
    layout::setTranslator([](const std::string& key) { return "[" + key + "]"; });
    write("Close.layout", R"(<Button action="onClose" at="1,1"/>)");
    write("Card.layout", R"(<Card><Label name="mTitle"/>
        <Row at="100,200" gap="20"><Badge name="mBadge1"/><Badge name="mBadge2" level="7"/></Row>
        <Button style="ok" action="onOk" at="300,300"/><Include layout="Close" at="500,500"/></Card>)");
    Card* card = scene().addChild(layout::create<Card>());
    ASSERT_TRUE(card);
    // The button is 100x60 around (300, 300) and so reaches to (350, 330). This tap hits it only
    // if the size came down from "big" through "ok"; the default 10x10 would be missed.
    tap({345, 325});
    // The position on the Include replaces the (1, 1) that the button has in its own file.
    tap({500, 500});
    EXPECT_EQ(card->heard, "7[OK]closed");
    EXPECT_EQ(card->title->getString(), "[Hello]");
    EXPECT_EQ(card->absent, nullptr);
    // The row is 40 + 20 + 40 = 100 wide around x = 100, so it spans 50 to 150 and its second
    // badge starts at 110.
    EXPECT_EQ(card->badges[1]->worldBox(), (Rect{110, 190, 40, 20}));
}

// A layout built again, as a list builds each of its rows, gives every element what it gave the first time, each its
// own; files written anew are what the next build follows.
TEST_F(LayoutTest, EveryBuildGivesEachElementItsOwnAttributesUntilTheFilesChange) {
    write("Row.layout",
          R"(<Node><Button style="big"/><Button size="30,30"/><Button/><Badge level="4"/><Badge/></Node>)");
    const auto built = [] {
        std::vector<std::string> seen;
        const Ref<Node> row = layout::load("Row");
        // A row that failed to load gives an empty list, which fails the comparison instead of
        // reading through null.
        for (const Ref<Node>& child : row ? row->getChildren() : std::vector<Ref<Node>>{})
            if (auto* badge = dynamic_cast<Badge*>(child.get()))
                seen.push_back("level " + std::to_string(badge->level));
            else
                seen.push_back(fmt::format("{}x{} tag {}", child->getContentSize().width,
                                           child->getContentSize().height, child->getTag()));
        return seen;
    };
    const auto first = built();
    // An element's own attribute wins over its style or its class's file: 30x30 over the default
    // size, level 4 over the 1 in Badge.layout.
    EXPECT_THAT(first, ElementsAre("100x60 tag 1", "30x30 tag -1", "10x10 tag -1", "level 4", "level 1"));
    EXPECT_EQ(built(), first);
    write("styles.xml", R"(<Styles><Button name="default" size="12,12"/><Button name="big" size="70,20"/></Styles>)");
    write("Badge.layout", R"(<Badge size="40,20" level="2"><Label name="mTitle"/></Badge>)");
    // The new "big" has no tag, so the 1 of the first build must not linger.
    EXPECT_THAT(built(), ElementsAre("70x20 tag -1", "30x30 tag -1", "12x12 tag -1", "level 4", "level 2"));
}

TEST_F(LayoutTest, AClassWithoutAFileBindsItsInlineChildren) {
    // With its file gone, the badge has to find mTitle among the children written inside its
    // element.
    std::filesystem::remove(folder.path() / "Badge.layout");
    write("Page.layout", R"(<Page><Badge level="3"><Label name="mTitle"/></Badge></Page>)");
    EXPECT_EQ(layout::load("Page")->getChildren()[0].as<Badge>()->label->getString(), "3");
}

TEST_F(LayoutTest, MissingMembersGetStandInsAndUnhandledActionsAreReported) {
    // mTitle is there but is no Label, which counts as missing. The absent mAbsent is optional and
    // is not reported.
    write("Card.layout", R"(<Card><Node name="mTitle"/><Badge name="mBadge2"/><Button action="onOther"/></Card>)");
    Card* card = scene().addChild(layout::create<Card>());
    EXPECT_FALSE(card->title->isShown());
    EXPECT_THAT(log::takeContentErrors(),
                testing::UnorderedElementsAre(HasSubstr("mTitle"), HasSubstr("mBadge1"), HasSubstr("onOther")));
}

TEST_F(LayoutTest, PinGrowAndCoverFollowATallerScreen) {
    Director::shared().setFrameSize({640, 1160});
    Director::shared().setDesignResolution({640, 1160});
    write("Page.layout", R"(<Layer><Node at="0,900" pin="top"/><Node size="640,500" grow="height" pin="bottom"/>
        <Node size="640,580" cover="true"/></Layer>)");
    const auto nodes = layout::load("Page")->getChildren();
    // The screen is 200 taller than the layout's 960, with 100 added at either end. The top pin
    // moves 900 to 1000, the bottom pin starts at -100 and grows from 500 to 700, and covering
    // 1160 with 580 takes a scale of 2.
    EXPECT_EQ(nodes[0]->getPosition(), (Vec2{0, 1000}));
    EXPECT_EQ(nodes[1]->boundingBox(), (Rect{0, -100, 640, 700}));
    EXPECT_EQ(nodes[2]->getScaleX(), 2);
}

// A window may change its size while a screen shows: what it laid out follows, as if it had been loaded anew.
TEST_F(LayoutTest, PinGrowAndCoverFollowAScreenThatChanges) {
    const auto screen = [](float height) {
        Director::shared().setFrameSize({640, height});
        Director::shared().setDesignResolution({640, height});
    };
    write("Page.layout", R"(<Layer><Node at="0,900" pin="top"/><Node size="640,500" grow="height" pin="bottom"/>
        <Node size="640,580" cover="true"/><Node at="100,100"/></Layer>)");
    screen(1160);
    const Ref<Node> shown = layout::load("Page");
    // First taller and then shorter than at loading, so that growing and shrinking are both
    // followed. A layout loaded afresh at the same size gives the expected boxes.
    for (const float height : {1360.0f, 960.0f}) {
        screen(height);
        const Ref<Node> fresh = layout::load("Page");
        for (std::size_t i = 0; i < fresh->getChildren().size(); ++i) {
            EXPECT_EQ(shown->getChildren()[i]->boundingBox(), fresh->getChildren()[i]->boundingBox()) << height;
            EXPECT_EQ(shown->getChildren()[i]->getScaleY(), fresh->getChildren()[i]->getScaleY()) << height;
        }
    }
}

TEST_F(LayoutTest, AFaultyFileGivesItsNameAndLineAndNoNode) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Node>", "Page.layout: line 2"},
        {"<Gadget/>", "Page.layout: line 2: unknown element"},
        {"<Node colour='#ffffff'/>", "Page.layout: line 2: unknown attribute"},
        {"<Node style='big'/>", "Page.layout: line 2: unknown Node style"},
        {"<Node at='1;2'/>", "Page.layout: line 2: bad value"},
        {"<Node color='#12'/>", "Page.layout: line 2: bad value"},
        {"<Include layout='Page'/>", "Page.layout: line 2: Page.layout contains itself"},
        {"<Include layout='None'/>", "Page.layout: line 2: no layout"},
        {"<Node style='loop'/>", "styles.xml: line 2: a style builds on itself"}};
    for (const auto& [element, error] : cases) {
        write("Page.layout", "<Page>\n" + element + "</Page>");
        EXPECT_FALSE(layout::load("Page")) << element;
        // Taking the errors also clears them, so each case must produce exactly one of its own.
        EXPECT_THAT(log::takeContentErrors(), ElementsAre(HasSubstr(error)));
    }
}

// The shipped styles name pictures and attributes that exist, and each builds the element that it is for.
TEST(ShippedStyles, EachBuildsItsElementWithoutAFault) {
    const TemporaryFolder folder;
    // The folder is there for the page written below; the styles are the ones in "config", not
    // those of the fixture above.
    Files::shared().setSearchPaths({"images", "images/particle", "config", folder.path()});
    const auto styles = XmlDocument::parse(Files::shared().read("styles.xml").value_or(""));
    ASSERT_TRUE(styles.root);
    std::string page = "<Page>";
    int count = 0;
    for (const XmlElement& style : styles.root->children) {
        // A style without a name cannot be asked for by an element, so it is left out of the page
        // and of the count.
        if (!style.has("name")) continue;
        page += fmt::format("<{} style=\"{}\"/>", style.name, style.attribute("name"));
        ++count;
    }
    std::ofstream(folder.path() / "Page.layout") << page << "</Page>";
    const Ref<Node> built = layout::load("Page");
    ASSERT_TRUE(built);
    EXPECT_EQ(built->getChildren().size(), static_cast<std::size_t>(count));
    // Keeps the test from passing on a style file that is empty or nearly so, where the two counts
    // would agree as well.
    EXPECT_GT(count, 50);
}

} // namespace
} // namespace engine
