/*
 * Plays the game client against a Gateway living in the test process. A command is wrapped by
 * formBody, sent by post and unwrapped by result, on which call and refusal add the check that it
 * succeeded or was refused. The session lives in mDevice, mAuth and mGid, which enterAs and result
 * update and the next envelope reads, so commands act for whoever entered last.
 */
#include "tests/server/ServerTest.h"

namespace server {

std::filesystem::path programFolder() {
    // On Linux this link names the running binary, so the assets are found whatever the working
    // directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void PrintTo(const Json& value, std::ostream* out) {
    *out << value.dump();
}

// The fixed seed and start time make the runs repeatable, and controls opens the /control path
// that control() and player() depend on.
ServerTest::ServerTest(Preset preset)
    : mGateway({.assets = programFolder() / "../assets",
                .seed = 1,
                .startTime = kTestTime,
                .preset = preset,
                .controls = true}) {
    enterAs("device");
}

Json ServerTest::enterAs(const std::string& device) {
    // The device must be set first, because the login envelope already carries it as pid.
    mDevice = device;
    Json account = call("GameInitByPid")["player"];
    mGid = call("GameLoad", {{"uid", std::atoi(account["uid"].asText().c_str())}})["gid"].asInt();
    return account;
}

std::string ServerTest::formBody(const std::string& command, const Json& params) const {
    const Json envelope{{"auth", mAuth},
                        {"gid", mGid},
                        {"pid", mDevice},
                        {"sid", 1},
                        {"data", Json::array({Json{{"cmd", command}, {"params", params}}})}};
    std::string body = "params=";
    // Just the two bytes that would break the form are escaped, '%' as %25 and '&' as %26; the
    // rest, UTF-8 included, goes out as it is.
    for (const char byte : envelope.dump())
        body += byte == '%' || byte == '&' ? fmt::format("%{:X}", int{byte}) : std::string(1, byte);
    return body + "%0A";
}

Response ServerTest::post(const std::string& body, bool login) {
    return mGateway.post(login ? "/ZRACenter/www/json/gateway.php" : "/s1/www/json/gateway.php", body);
}

Json ServerTest::result(const std::string& command, const Json& params) {
    const Response response = post(formBody(command, params), command.starts_with("GameInit"));
    EXPECT_EQ(response.status, 200) << command;
    // A body that is not JSON becomes a null value, so the status checks in the callers report it.
    const Json reply = Json::parse(response.body).value_or(Json());
    const Json& answer = reply["result"][0];
    if (answer["data"].has("auth")) mAuth = answer["data"]["auth"].asText();
    return answer;
}

Json ServerTest::call(const std::string& command, const Json& params) {
    const Json answer = result(command, params);
    EXPECT_EQ(answer["status"], 0) << command << " was refused with 0x" << std::hex << answer["__code"].asInt();
    return answer["data"];
}

Error ServerTest::refusal(const std::string& command, const Json& params) {
    const Json answer = result(command, params);
    EXPECT_EQ(answer["status"], 1) << command << " was not refused";
    return static_cast<Error>(answer["__code"].asInt());
}

Json ServerTest::control(const Json& order) {
    const Response response = mGateway.post("/control", order.dump());
    EXPECT_EQ(response.status, 200) << order.dump() << ": " << response.body;
    return Json::parse(response.body).value_or(Json());
}

} // namespace server
