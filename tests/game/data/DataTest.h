// A fixture with empty tables, to which a test hands the few rows that it needs as downloads.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticBase.h"

namespace velmora {

// One member of each record: `column(friends, &FriendInfo::gid)`.
template <class Records, class Member>
auto column(const Records& records, Member member) {
    // The member expression yields a reference, which a vector cannot hold, so decay_t strips it.
    // The call to front is not evaluated, so empty records give an empty list.
    std::vector<std::decay_t<decltype(records.front().*member)>> values;
    for (const auto& record : records) values.push_back(record.*member);
    return values;
}

class DataTest : public testing::Test {
protected:
    DataTest() {
        gSetDeviceLanguage("en");
        Files::shared().setWritableDirectory(folder.path());
        log::setSink([this](log::Level, std::string_view line) { warnings.emplace_back(line); });
    }
    // The sink captures this fixture, so it must go before the fixture does.
    ~DataTest() override {
        log::setSink({});
        gSetDeviceLanguage("");
    }

    static std::string group(const std::string& name, const std::string& rows) {
        return "<Group name='" + name + "'>" + rows + "</Group>";
    }

    static void download(const std::string& file, const std::string& bytes) {
        // A failed assertion leaves only this function; the test itself goes on.
        ASSERT_TRUE(Files::shared().write(file, bytes));
    }

    // The texts are read before the tables. The file is removed once read, so a later load of
    // another file does not meet it again, while the tables keep what it brought.
    static void load(const std::string& file, const std::string& content) {
        download(file, "<root>" + content + "</root>");
        LocalString::shared().parse(false);
        parseStaticTables(false);
        Files::shared().removeWritable(file);
    }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
};

} // namespace velmora
