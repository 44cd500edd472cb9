// One mail of the mailbox: its text, its date and its rewards, and for a reward mail the button that collects them.
// The parameter is the `MessageInfo`, of which the dialog keeps a copy; the mode is set by the opener.
#pragma once

#include <optional>
#include <vector>

#include "game/core/screen/Dialog.h"
#include "game/data/player/social/Messages.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class MessageDetailDialog : public Dialog {
public:
    enum class Mode { Read = 0, Reward = 2 };
    static constexpr Vec2 kFirstCell{121, 432};
    static constexpr float kCellStep = 70;

    // Kept from one opening to the next.
    static inline Mode msOnlyRead = Mode::Read;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnCancel();
    void onBtnReply();

    const std::vector<Node*>& getCells() const { return mCells; }

    Label *mContent = nullptr, *mTime = nullptr;
    Button *mBtnCancel = nullptr, *mBtnReply = nullptr;

private:
    void _addCells();
    Node& _addCell();
    void _addAmount(const char* picture, int amount, float scale = 1);

    MessageInfo mMessage;
    std::vector<Node*> mCells;
    std::optional<float> mCancelX; // where the layout puts Cancel beside the other button
};

// "2014.3.5": the mail's date in the server's zone.
std::string mailDate(std::int64_t time);

} // namespace velmora
