/*
 * Keeps the layout of each connection dialog in one constant table and finds it by resource id.
 * The dialog procedures reach the controls by the ids set here, so the table and the procedures
 * have to change together. The references handed out point to static storage and stay valid for
 * the whole run.
 */
#include "net/connection/dialog_resources.h"

using platform::dialog::ControlKind;
using platform::dialog::DialogTemplate;
using platform::dialog::IDCANCEL;
using platform::dialog::IDOK;
using platform::dialog::kStaticId;

namespace {

// Each dialog gives its id, title, width and height, then its controls with id, kind, text, x, y,
// width and height. In the first one, OK starts at 128 and is 50 wide, so it ends at 178 and
// leaves a margin of 7 in a width of 185. Labels share kStaticId and so cannot be addressed
// singly. The local-network session dialog has no OK button: its buttons are Join, Host and
// Cancel.
const DialogTemplate kDialogs[] = {
    {IDD_SESSION_NAME, "Session Name", 185, 50,
     {{IDOK, ControlKind::DefaultButton, "OK", 128, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 74, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Enter a Session Description", 12, 8, 52, 18},
      {IDC_SESSION_NAME, ControlKind::Edit, "", 7, 31, 171, 12}}},
    {IDD_MODEM_JOIN, "Join a Modem or Serial Session", 200, 52,
     {{IDOK, ControlKind::DefaultButton, "OK", 143, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 88, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Choose a Session ", 14, 8, 60, 10},
      {IDC_MODEM_SESSIONS, ControlKind::List, "", 7, 25, 186, 20}}},
    {IDD_LAN_SESSION, "Local Area Network", 186, 122,
     {{IDCANCEL, ControlKind::Button, "Cancel", 129, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Choose a session and Join it or Host one of your own", 9, 26, 172, 18},
      {IDC_JOIN, ControlKind::Button, "Join", 28, 98, 36, 14},
      {IDC_HOST, ControlKind::Button, "Host", 118, 98, 36, 14},
      {IDC_LAN_SESSIONS, ControlKind::List, "", 7, 46, 172, 46}}},
    {IDD_CONNECTION, "Service Provider Connection", 213, 108,
     {{IDOK, ControlKind::DefaultButton, "OK", 156, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 99, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Select connection method", 7, 10, 84, 9},
      {IDC_CONNECTIONS, ControlKind::List, "", 7, 26, 199, 74}}},
    {IDD_PARTICIPATION_DENIED, "Participation Denied", 186, 50,
     {{IDOK, ControlKind::DefaultButton, "OK", 64, 29, 50, 14},
      {kStaticId, ControlKind::Static,
       "Unable to Join selected session.  The session may already have its maximum number of participants.", 11, 7,
       164, 17}}},
    {IDD_LAN_SETTINGS, "Local Area Network Address", 186, 50,
     {{IDOK, ControlKind::DefaultButton, "OK", 128, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 74, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Host address (blank: search)", 7, 8, 64, 18},
      {IDC_ADDRESS, ControlKind::Edit, "", 7, 31, 171, 12}}},
    {IDD_SERIAL_SETTINGS, "Serial Connection", 186, 70,
     {{IDOK, ControlKind::DefaultButton, "OK", 128, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 74, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Device", 7, 31, 40, 10},
      {IDC_DEVICE, ControlKind::Edit, "", 50, 29, 128, 12},
      {kStaticId, ControlKind::Static, "Speed", 7, 49, 40, 10},
      {IDC_SPEED, ControlKind::Edit, "", 50, 47, 60, 12}}},
    {IDD_MODEM_SETTINGS, "Modem Connection", 186, 96,
     {{IDOK, ControlKind::DefaultButton, "OK", 128, 7, 50, 14},
      {IDCANCEL, ControlKind::Button, "Cancel", 74, 7, 50, 14},
      {kStaticId, ControlKind::Static, "Device", 7, 31, 40, 10},
      {IDC_DEVICE, ControlKind::Edit, "", 50, 29, 128, 12},
      {kStaticId, ControlKind::Static, "Speed", 7, 49, 40, 10},
      {IDC_SPEED, ControlKind::Edit, "", 50, 47, 60, 12},
      {kStaticId, ControlKind::Static, "Phone (blank: answer)", 7, 65, 42, 26},
      {IDC_PHONE, ControlKind::Edit, "", 50, 65, 128, 12}}},
};

}  // namespace

const DialogTemplate& DialogResource(int resourceId) {
  // The first match wins, so a second entry with the same id would never be found.
  for (const DialogTemplate& dialog : kDialogs) {
    if (dialog.ResourceId == resourceId) return dialog;
  }
  // Static, because the function returns a reference and a plain local would be gone by the time
  // the caller used it.
  static const DialogTemplate kNone;
  return kNone;
}
