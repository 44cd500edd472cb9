// The engine's classes that a screen's header names without needing their definitions.
#pragma once

namespace engine {

class Button;
class ColorLayer;
class Label;
class ListView;
class NineSlice;
class Node;
class ProgressBar;
class ScrollView;
class Sprite;
class TextInput;

namespace layout {
class Attributes;
class Binder;
} // namespace layout

} // namespace engine
