// Everything that the game asks of its host. Each call is one JSON object, named by its member "function".
// A getter whose answer is unusable gives an empty text, 0 or false.
#pragma once

#include <string>

namespace velmora::bridge {

using Text = std::string_view;

// The application
void exitApp();
void restart();
void openUrl(Text url);
void gotoReview();
void sendMail(Text mail, Text subject, Text body);
void share(Text title, Text subject, Text text);

// The web view. The rectangle counts from the bottom left, in the units of the window's size.
void showWebView(Text url, int x, int y, int width, int height, int winWidth, int winHeight);
void hideWebView();
void refreshWebView();

// Notifications
void startLocalPush(int secondsFromNow, Text message, int id, int repeatType);
void stopLocalPush(int id);
void startPush();
void stopPush();

// The store and the offer wall
void gpPurchase(Text sku);
void gpPurchaseResponse(Text sku, Text orderId);
void gpUpdateSkuDetails(Text skusAsJson);
void initTapjoy(Text id, Text key);
void showOfferwall();
void setOfferWallUserId(Text id);

// Accounts and sharing
void facebookConnect();
void facebookFeed(Text name, Text caption, Text description, Text link, Text picture);
void facebookInvite(Text message);
std::string facebookGetGraphRequestIDForSendingUser();
void getGPUserInfo();
void gpSignOut();
void googleUpdateTitle(int level);

// Analytics
void event1(Text name, Text value);
void event2(Text event);
void sendPurchaseEvent(Text amount, Text currency, Text orderId, Text itemName);
void sendScreenViewEvent(Text screenName);
void sendLevelEvent(int serverId, int level);
void sendStarEvent(int serverId, int star);

// Addresses; the host answers later.
void getIpByDomain(Text domain);
void getBestIP(Text ipListAsJson, Text path);

// The device
bool getConnectState();
int getDisplayWidth();
int getDisplayHeight();
int isLimitGoogleAdTrackingEnabled();
std::string getGoogleAdvertisingID();
std::string getTimeZoneID();
std::string getModel();
std::string getCountry();
std::string getLanguage();
std::string getChannel();
std::string getAppVer();
std::string getAndroidVer();
std::string getUUID();
std::string getSource();

} // namespace velmora::bridge
