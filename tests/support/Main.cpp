// Every test starts with fresh services, and fails on a content error that it did not take itself.
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace {

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::resetSingletons();
        for (const std::string& error : engine::log::takeContentErrors()) ADD_FAILURE() << "content error: " << error;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
