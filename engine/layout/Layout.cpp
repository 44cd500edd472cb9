/*
 * Turns a named layout into a tree of nodes. `read` looks up the file and the class, and
 * `Reader::build` makes one node from a recipe and calls itself through `addChildren` for those
 * below it. Size and looks are applied before the children are added, arranging and placing after.
 * Finished children are offered to a Binder, so a class's `bind` hook runs when they all exist.
 * Nodes that depend on the screen's size are also entered in `Fits`, which adjusts them at each
 * resize. An Error from any depth ends the whole load in `read`.
 */
#include "engine/layout/Layout.h"

#include "engine/base/Log.h"
#include "engine/layout/Sources.h"
#include "engine/scene/Director.h"

namespace engine::layout {
namespace {

// The room that the screen has beyond the layout area, which lies in its middle.
Size extraRoom() {
    return Director::shared().getVisibleRect().size() - Director::shared().getLayoutSize();
}

// How a node follows that room: it grows by it, keeps its distance to an edge, or covers the screen.
struct Fit {
    Size growth; // the share of the room, 0 or 1 on each side
    std::optional<Vec2> edge;
    bool covers = false;

    bool isNeeded() const { return growth != Size{} || edge || covers; }
};

Size share(Size growth, Size room) {
    return {growth.width * room.width, growth.height * room.height};
}

Vec2 pinShift(Vec2 edge, Size room) {
    return Vec2{edge.x * room.width, edge.y * room.height} - room.center();
}

// Takes the larger ratio, so that neither side falls short: a 100x100 node on a 300x200 screen
// gets scale 3. A node without area is left alone, as it would mean dividing by zero. The scale is
// replaced, not multiplied.
void cover(Node& node) {
    const Size size = node.getContentSize(), screen = Director::shared().getVisibleRect().size();
    if (size.width > 0 && size.height > 0)
        node.setScale(std::max(screen.width / size.width, screen.height / size.height));
}

// The nodes that follow the room, so that they follow it again when a window changes its size.
class Fits : public Singleton<Fits>, public Lifetime {
public:
    Fits() { Director::shared().addResizeHook({this, &Fits::refit}); }

    void add(Node& node, const Fit& fit) {
        // Dead entries are dropped here, but not during a refit: erasing would shift the entries
        // under its index, and some would be passed over.
        if (!mRefitting) std::erase_if(mEntries, [](const Entry& entry) { return !entry.node; });
        // The caller has already fitted the node to the present room, so recording that room makes
        // the next refit apply only what changes from here on.
        mEntries.push_back({&node, fit, extraRoom()});
    }

private:
    struct Entry {
        Weak<Node> node;
        Fit fit;
        Size room; // that it was last fitted to
    };

    // By index: a node that changes its size may load others.
    void refit() {
        const Size room = extraRoom();
        mRefitting = true;
        // The size is read anew each round, because nodes loaded meanwhile append entries. Those
        // were entered with the new room, so their change is zero.
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            Node* node = mEntries[i].node.get();
            if (!node) continue;
            // Copied, because resizing the node may add entries, and a reference into the vector
            // would dangle once it grows.
            const Fit fit = mEntries[i].fit;
            // Stores the new room and takes the difference from the old one. From 200 to 260 the
            // change is 60: a node that grows gets 60 wider, and one pinned to edge 1 moves by 30.
            // Sizes and positions that code has set since are kept, and only shifted.
            const Size change = room - std::exchange(mEntries[i].room, room);
            if (fit.growth != Size{}) node->setContentSize(node->getContentSize() + share(fit.growth, change));
            if (fit.edge) node->setPosition(node->getPosition() + pinShift(*fit.edge, change));
            if (fit.covers) cover(*node);
        }
        mRefitting = false;
    }

    std::vector<Entry> mEntries;
    bool mRefitting = false;
};

// Growth is added to `size`, or to the node's own size without one: 100x50 growing in width with a
// room of 200x0 becomes 300x50.
void applySize(Node& node, Attributes& given, Fit& fit) {
    if (const auto size = given.size("size")) node.setContentSize(*size);
    fit.growth = given.choice<Size>("grow", {{"width", {1, 0}}, {"height", {0, 1}}, {"both", {1, 1}}}).value_or(Size{});
    if (fit.growth != Size{}) node.setContentSize(node.getContentSize() + share(fit.growth, extraRoom()));
}

void applyPlace(Node& node, Attributes& given, Fit& fit) {
    if (const auto at = given.point("at")) node.setPosition(*at);
    if (const auto anchor = given.anchor("anchor")) {
        node.setAnchorPoint(*anchor);
        node.setIgnoresAnchor(false);
    }
    // Multiplies the scale that the node already has: one at 2 that is given 0.5 ends at 1.
    if (const auto scale = given.numbers("scale", 2)) {
        node.setScaleX(node.getScaleX() * scale->front());
        node.setScaleY(node.getScaleY() * scale->back());
    }
    if (const auto degrees = given.number("rotation")) node.setRotation(*degrees);
    fit.edge = given.anchor("pin");
    // Comes after `at`, since it shifts that position instead of setting one.
    if (fit.edge) node.setPosition(node.getPosition() + pinShift(*fit.edge, extraRoom()));
    fit.covers = given.flag("cover").value_or(false);
    // Comes last, because it overrides `scale` and needs the final content size.
    if (fit.covers) cover(node);
}

void applyLooks(Node& node, Attributes& given) {
    if (const auto name = given.string("name")) node.setName(*name);
    if (const auto z = given.integer("z")) node.setZOrder(*z);
    if (const auto tag = given.integer("tag")) node.setTag(*tag);
    if (const auto visible = given.flag("visible")) node.setVisible(*visible);
    if (const auto opacity = given.integer("opacity")) node.setOpacity(*opacity);
    if (const auto color = given.color("color")) node.setColor(*color);
}

// What one node is made from: the root of a file, an element that embeds or includes it, or both.
struct Recipe {
    std::string_view kind;
    const ElementClass& type;
    const Source* file = nullptr;
    const Element* element = nullptr;
    // False for an include, whose named elements go to the binder of the layout around it.
    bool bindsItself = true;
};

class Reader {
public:
    // Makes the node unless it is given.
    Ref<Node> build(const Recipe& recipe, Ref<Node> node, Binder* outer) {
        const ElementClass& type = recipe.type;
        // A copy, since the hooks need it mutable while the merged original serves every node made
        // from the same elements.
        Attributes given = mSources.attributesOf(recipe.kind, recipe.file, recipe.element);
        // `fill` passes its object in, and has to: the type that `describe` gives it has no
        // `create`.
        if (!node) node = type.create(given);
        Fit fit;
        applySize(*node, given, fit);
        applyLooks(*node, given);
        if (type.readAttributes) type.readAttributes(*node, given);

        Binder own(*node, recipe.file ? recipe.file->file : recipe.kind);
        // Only the file that is loaded has no outer binder, and it binds itself.
        Binder& around = outer ? *outer : own;
        if (recipe.file) {
            // Open only while the file's own children are built. A `Card` written between the tags
            // of another `Card` comes after the pop, so it doesn't count as the file containing
            // itself.
            mOpenFiles.push_back(recipe.file);
            addChildren(*node, type, {*recipe.file, recipe.file->root}, recipe.bindsItself ? own : around);
            mOpenFiles.pop_back();
        }
        // Children written at the place of use belong to the surrounding layout. If Shop.layout
        // has a `Card` with its own file, names in Card.layout go to the card, and names between
        // its tags go to the shop. A class with a `bind` hook but no file takes them itself.
        if (recipe.element) addChildren(*node, type, *recipe.element, type.bind && !recipe.file ? own : around);
        // Needs the children in their final size, and must precede `applyPlace`, whose anchor and
        // cover build on the result.
        if (type.arrange) type.arrange(*node, given);
        applyPlace(*node, given, fit);
        // Has to follow the last reader, as `gap` and `pin`, for example, are read only just
        // above.
        given.requireAllTaken();
        if (fit.isNeeded()) Fits::shared().add(*node, fit);

        // The children have been offered by now, and their own `onLoaded` has run.
        if (type.bind) type.bind(*node, own);
        own.reportUnhandledActions();
        if (type.onLoaded) type.onLoaded(*node);
        return node;
    }

    // The root of a file that is no class's own is one of the engine's elements, or just holds the others.
    static Recipe recipeOfPlainFile(const Source& file) {
        const std::string_view kind = findEngineElement(file.root.name) ? std::string_view(file.root.name) : "Node";
        return {kind, *findEngineElement(kind), &file};
    }

private:
    void addChildren(Node& parent, const ElementClass& type, Element element, Binder& binder) {
        for (const XmlElement& xml : element.xml.children) {
            const Element child{element.source, xml};
            Recipe recipe = xml.name == "Include" ? recipeOfInclude(child) : recipeOfClass(child);
            recipe.element = &child;
            // Stops endless recursion, also through several files. Open files are never null, so
            // an element without a file can't match.
            if (std::ranges::count(mOpenFiles, recipe.file))
                child.place().fail(fmt::format("{} contains itself", recipe.file->file));
            const Ref<Node> node = build(recipe, nullptr, &binder);
            binder.offer(*node);
            if (type.adopt)
                type.adopt(parent, node);
            else
                parent.addChild(node);
        }
    }

    Recipe recipeOfInclude(Element element) {
        const std::string& name = element.xml.attribute("layout");
        const Source* file = mSources.findLayout(name);
        if (!file) element.place().fail(fmt::format("no layout \"{}\" to include", name));
        Recipe recipe = recipeOfPlainFile(*file);
        recipe.bindsItself = false;
        return recipe;
    }

    Recipe recipeOfClass(Element element) {
        const std::string& kind = element.xml.name;
        const ElementClass* type = findClass(kind);
        if (!type) element.place().fail(fmt::format("unknown element <{}>", kind));
        // Only registered classes get a file of their own name: a plain `Button` never picks up a
        // Button.layout.
        return {kind, *type, isRegistered(kind) ? mSources.findLayout(kind) : nullptr};
    }

    Sources& mSources = Sources::shared();
    std::vector<const Source*> mOpenFiles;
};

Ref<Node> read(std::string_view name, const ElementClass* type, Node* into) {
    try {
        const Source* file = Sources::shared().findLayout(name);
        if (!file && !type) throw Error(fmt::format("{}.layout: no such layout", name));
        // A class without a file is built bare, and a file without a class from its root. Each
        // call has a fresh Reader, so a load started within a hook keeps its own list of open
        // files.
        return Reader().build(type ? Recipe{name, *type, file} : Reader::recipeOfPlainFile(*file), into, nullptr);
    } catch (const Error& error) {
        // An object passed as `into` keeps what was applied to it before the error.
        log::contentError("{}", error.what());
        return nullptr;
    }
}

} // namespace

Ref<Node> load(std::string_view name) {
    return read(name, findClass(name), nullptr);
}

bool fill(Node& node, const ElementClass& type, std::string_view layoutName) {
    return read(layoutName, &type, &node) != nullptr;
}

void purgeCache() {
    Sources::shared().purge();
}

} // namespace engine::layout
