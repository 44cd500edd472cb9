// Alerts, toasts and the waiting spinner, for any layer to ask for. Each request is a notification that app/ shows.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "game/core/NotificationCenter.h"

namespace velmora {

// Chooses the sound of OK, and marks the two retry alerts as open.
// The colour of an alert's message, unless its opener wants another.
inline constexpr Color kAlertColor{199, 96, 67};

enum class AlertType { Plain = 0, Sell = 1, PowerOffer = 3, SignalError = 6, ConnectionClosed = 7 };

struct AlertContent {
    std::string text;
    bool onlyOneButton = false;
    Callback<> onOk, onCancel;
    std::string okLabel, cancelLabel; // empty for "OK" and "Cancel"
    bool showClose = false;
    Color color = kAlertColor;
    bool closesOnButton = true;
    AlertType type = AlertType::Plain;
    bool reportsError = false; // a refusal or a failed transfer: the tutorial's overlay steps aside for it
};

inline constexpr std::string_view kShowAlert = "ShowAlert";     // AlertContent
inline constexpr std::string_view kShowToast = "ShowToast";     // std::string
inline constexpr std::string_view kShowSpinner = "ShowSpinner"; // bool

// `showAlert({.text = tr("SellTip"), .onOk = {this, &Bag::_sell}})`
inline void showAlert(AlertContent content) {
    post(kShowAlert, std::move(content));
}

inline void showToast(std::string text) {
    post(kShowToast, std::move(text));
}

inline void showSpinner(bool shown) {
    post(kShowSpinner, shown);
}

} // namespace velmora
