#pragma once
// The connection dialogs of the network game, laid out in dialog units, and
// the settings dialogs of the connection methods.

#include "platform/dialog/dialog.h"

constexpr int IDD_SESSION_NAME = 122;
constexpr int IDD_MODEM_JOIN = 123;
constexpr int IDD_LAN_SESSION = 124;
constexpr int IDD_CONNECTION = 125;
constexpr int IDD_PARTICIPATION_DENIED = 126;
constexpr int IDD_LAN_SETTINGS = 130;
constexpr int IDD_SERIAL_SETTINGS = 131;
constexpr int IDD_MODEM_SETTINGS = 132;

constexpr int IDC_JOIN = 1003;
constexpr int IDC_HOST = 1004;
constexpr int IDC_LAN_SESSIONS = 1005;
constexpr int IDC_CONNECTIONS = 1006;
constexpr int IDC_MODEM_SESSIONS = 1008;
constexpr int IDC_SESSION_NAME = 1010;
constexpr int IDC_ADDRESS = 1020;
constexpr int IDC_DEVICE = 1021;
constexpr int IDC_SPEED = 1022;
constexpr int IDC_PHONE = 1023;

// The dialog of that resource id; an empty template for an unknown one.
const platform::dialog::DialogTemplate& DialogResource(int resourceId);
