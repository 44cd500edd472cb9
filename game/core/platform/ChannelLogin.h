// Login results for the hosts of other sales channels. Each keeps what it is told and posts its own name.
// The bridge of this configuration routes nothing here. Those hosts find their keys among the host settings.
#pragma once

#include <string>

namespace velmora {

struct ChannelLogin {
    struct Account {
        std::string userId, accessToken;
    };
    struct Oppo {
        std::string token, secret;
    };
    struct Lj {
        std::string userId, channel, token, productCode;
    };
    static constexpr int kStatusNotAsked = -2;

    Account huawei, qihoo;
    Oppo oppo;
    Lj lj;
    std::string ucSid;
    int qihooAntiAddiction = kStatusNotAsked;
};

inline ChannelLogin gChannelLogin;
inline bool gOppoIsLogin = false;

void gHuaweiLoginSucceed(const std::string& userId, const std::string& accessToken);
void gHuaweiLoginCancel();
void gHuaweiLoginFailed();

void gOppoSwitchUserSuccess(const std::string& token, const std::string& secret);
void gOppoLoginSucceed(const std::string& token, const std::string& secret);
void gOppoLoginCancel();
void gOppoLoginFailed();

void gUCExit();
void gUCLoginSucceed(const std::string& sid);
void gUCLoginCancel();
void gUCLoginFailed();
void gUCInitFailed();
void gUCInitSuccess();

void gSetQihooUserId(const std::string& userId);
void gQihooRealNameRegister();
void gQihooAntiAddictionIntent(int status);
void gQihooExit();
void gQihooSwitchAccountSucceed(const std::string& userId, const std::string& accessToken);
void gQihooLoginSucceed(const std::string& accessToken);
void gQihooLoginCancel();
void gQihooLoginFailed();

void gLjLoginSucceed(const std::string& userId, const std::string& channel, const std::string& token,
                     const std::string& productCode);
void gLjLoginFailed();

} // namespace velmora
