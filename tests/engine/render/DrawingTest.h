// A fixture that draws with the real renderer, from pictures that the test paints into assets of its own.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "host/services/HeadlessSurface.h"

namespace engine {

class DrawingTest : public testing::Test {
protected:
    static constexpr int kSide = 200;
    static constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

    DrawingTest();
    ~DrawingTest() override;

    void writeFile(const std::string& name, const std::string& text) const;
    // PNG or JPEG, by the name. The painter counts y from the top, and gives straight alpha.
    void writePicture(const std::string& name, int width, int height, const std::function<Pixel(int, int)>& at) const;
    void writePicture(const std::string& name, int side, Pixel color) const;

    // Adds a node with its bottom left corner there.
    template <class T>
    T* place(const Ref<T>& node, Vec2 corner, Node* parent = nullptr) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        return (parent ? parent : mScene.get())->addChild(node);
    }

    const std::vector<std::uint8_t>& draw();
    // Of the last frame drawn, counting from the bottom left.
    std::array<int, 3> colorAt(int x, int y) const;
    static auto isColor(int r, int g, int b) {
        const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3)); };
        return testing::ElementsAre(near(r), near(g), near(b));
    }
    // Around all that is not black.
    Rect inkBox() const;

    host::HeadlessSurface mSurface{kSide, kSide};
    Ref<Node> mScene = Node::create();

private:
    std::filesystem::path mAssets;
    std::vector<std::uint8_t> mPixels;
};

} // namespace engine
