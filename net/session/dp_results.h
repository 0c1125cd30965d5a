/*
 * Defines the error codes the session layer returns and declares the table that pairs codes with
 * their names as text. Codes special to DirectPlay are built by MakeDPResult, while general
 * failures reuse the standard COM values, so a caller can test both kinds the same way.
 * LanProvider returns them from its calls, and a host also sends them to a joiner it refuses, so
 * the numbers are part of what goes over the wire.
 */
#pragma once
// The result codes of the session layer, with the values and names of the
// DirectPlay 3 interface it stands in for.

#include <cstddef>

#include "net/session/session_types.h"

// Puts the code in the low 16 bits under 0x8877, whose top bit marks an HRESULT as a failure: 330
// is 0x14A, so DPERR_NONEWPLAYERS is 0x8877014A. A code above 0xFFFF would run into the upper
// half.
constexpr HRESULT MakeDPResult(int code) { return static_cast<HRESULT>(0x88770000u | unsigned(code)); }

constexpr HRESULT DPERR_ALREADYINITIALIZED = MakeDPResult(5);
constexpr HRESULT DPERR_ACCESSDENIED = MakeDPResult(10);
constexpr HRESULT DPERR_ACTIVEPLAYERS = MakeDPResult(20);
constexpr HRESULT DPERR_BUFFERTOOSMALL = MakeDPResult(30);
constexpr HRESULT DPERR_CANTADDPLAYER = MakeDPResult(40);
constexpr HRESULT DPERR_CANTCREATEGROUP = MakeDPResult(50);
constexpr HRESULT DPERR_CANTCREATEPLAYER = MakeDPResult(60);
constexpr HRESULT DPERR_CANTCREATESESSION = MakeDPResult(70);
constexpr HRESULT DPERR_CAPSNOTAVAILABLEYET = MakeDPResult(80);
constexpr HRESULT DPERR_EXCEPTION = MakeDPResult(90);
constexpr HRESULT DPERR_GENERIC = static_cast<HRESULT>(0x80004005);  // E_FAIL
constexpr HRESULT DPERR_INVALIDFLAGS = MakeDPResult(120);
constexpr HRESULT DPERR_INVALIDOBJECT = MakeDPResult(130);
constexpr HRESULT DPERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057);  // E_INVALIDARG
// Same value as the name above, so one switch cannot have a case for both.
constexpr HRESULT DPERR_INVALIDPARAMS = DPERR_INVALIDPARAM;
constexpr HRESULT DPERR_INVALIDPLAYER = MakeDPResult(150);
constexpr HRESULT DPERR_INVALIDGROUP = MakeDPResult(155);
constexpr HRESULT DPERR_NOCAPS = MakeDPResult(160);
constexpr HRESULT DPERR_NOCONNECTION = MakeDPResult(170);
constexpr HRESULT DPERR_NOMEMORY = static_cast<HRESULT>(0x8007000E);  // E_OUTOFMEMORY
constexpr HRESULT DPERR_OUTOFMEMORY = DPERR_NOMEMORY;
constexpr HRESULT DPERR_NOMESSAGES = MakeDPResult(190);
constexpr HRESULT DPERR_NONAMESERVERFOUND = MakeDPResult(200);
constexpr HRESULT DPERR_NOPLAYERS = MakeDPResult(210);
constexpr HRESULT DPERR_NOSESSIONS = MakeDPResult(220);
constexpr HRESULT DPERR_PENDING = static_cast<HRESULT>(0x8000000A);  // E_PENDING
constexpr HRESULT DPERR_SENDTOOBIG = MakeDPResult(230);
constexpr HRESULT DPERR_TIMEOUT = MakeDPResult(240);
constexpr HRESULT DPERR_UNAVAILABLE = MakeDPResult(250);
constexpr HRESULT DPERR_UNSUPPORTED = static_cast<HRESULT>(0x80004001);  // E_NOTIMPL
constexpr HRESULT DPERR_BUSY = MakeDPResult(270);
constexpr HRESULT DPERR_USERCANCEL = MakeDPResult(280);
constexpr HRESULT DPERR_NOINTERFACE = static_cast<HRESULT>(0x80004002);  // E_NOINTERFACE
constexpr HRESULT DPERR_CANNOTCREATESERVER = MakeDPResult(290);
constexpr HRESULT DPERR_PLAYERLOST = MakeDPResult(300);
constexpr HRESULT DPERR_SESSIONLOST = MakeDPResult(310);
constexpr HRESULT DPERR_UNINITIALIZED = MakeDPResult(320);
constexpr HRESULT DPERR_NONEWPLAYERS = MakeDPResult(330);
constexpr HRESULT DPERR_INVALIDPASSWORD = MakeDPResult(340);
constexpr HRESULT DPERR_CONNECTING = MakeDPResult(350);

struct DPResultName {
  HRESULT Code;
  const char* Name;
};

// Every named code, in the order ReportDPError walks them.
extern const DPResultName kDPResultNames[];
// The declaration above leaves the array's size open, so a loop over it needs this count.
extern const size_t kDPResultNameCount;
