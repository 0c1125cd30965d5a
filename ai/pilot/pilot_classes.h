/*
 * Gives the type table a distinct class to name for each kind of pilot, which MakeAIPilot builds
 * and returns as a CAIPilotTactics pointer. What sets one class apart is the tuning its
 * constructor leaves behind and the cycle its Think starts. The plane has to exist before its
 * pilot, because the constructor writes into it, and Think is handed the plane again at each call.
 * A further class needs a constructor, a Think and an entry in the type table before MakeAIPilot
 * can build it.
 */
#pragma once
// The 25 AI pilot classes, one per aircraft type (ai/pilot/ai_pilot_table.h
// maps the type codes to them). Each adds no fields: its constructor writes
// the class's tuning (ai/tuning) over the base defaults and the plane's
// altitude-hold values, and its Think runs the class's think cycle.

#include "ai/pilot/ai_pilot.h"

class CF86AIPilot : public CAIPilotTactics {
 public:
  // Explicit, so a plane pointer never turns into a pilot unasked; building one changes the
  // plane's altitude-hold values.
  explicit CF86AIPilot(CPlaneObject* plane);
  // An override, so a caller holding only the base pointer still reaches this class's cycle.
  void Think(CPlaneObject* plane) override;
};

class CF51AIPilot : public CAIPilotTactics {
 public:
  explicit CF51AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF9FAIPilot : public CAIPilotTactics {
 public:
  explicit CF9FAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF80AIPilot : public CAIPilotTactics {
 public:
  explicit CF80AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CAD4AIPilot : public CAIPilotTactics {
 public:
  explicit CAD4AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF4UAIPilot : public CAIPilotTactics {
 public:
  explicit CF4UAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

// Its longer reach is set in its Think, not in a field here.
class CMig15AIPilot : public CAIPilotTactics {
 public:
  explicit CMig15AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CYak9AIPilot : public CAIPilotTactics {
 public:
  explicit CYak9AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF82AIPilot : public CAIPilotTactics {
 public:
  explicit CF82AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

// Its Think passes the same settings as CF86AIPilot's, so the constructor's tuning is what
// separates the two classes.
class CF94AIPilot : public CAIPilotTactics {
 public:
  explicit CF94AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF84AIPilot : public CAIPilotTactics {
 public:
  explicit CF84AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CB29AIPilot : public CAIPilotTactics {
 public:
  explicit CB29AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CB26AIPilot : public CAIPilotTactics {
 public:
  explicit CB26AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CC54AIPilot : public CAIPilotTactics {
 public:
  explicit CC54AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CC119AIPilot : public CAIPilotTactics {
 public:
  explicit CC119AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

// A separate class from CF86AIPilot, not derived from it: a change to that one's constructor or
// Think does not carry over.
class CF86bAIPilot : public CAIPilotTactics {
 public:
  explicit CF86bAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CRB45AIPilot : public CAIPilotTactics {
 public:
  explicit CRB45AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CT6AIPilot : public CAIPilotTactics {
 public:
  explicit CT6AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CPBM5AIPilot : public CAIPilotTactics {
 public:
  explicit CPBM5AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF3DAIPilot : public CAIPilotTactics {
 public:
  explicit CF3DAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF2HAIPilot : public CAIPilotTactics {
 public:
  explicit CF2HAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

// Passes the same settings as CF9FAIPilot; to make the two fly differently, change the tuning or
// one of the lists.
class CF7FAIPilot : public CAIPilotTactics {
 public:
  explicit CF7FAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CLa7AIPilot : public CAIPilotTactics {
 public:
  explicit CLa7AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CIL10AIPilot : public CAIPilotTactics {
 public:
  explicit CIL10AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

// CB29AIPilot, CRB45AIPilot and this class pass equal settings from three separate lists, so a
// change meant for all must be made in each.
class CTu2AIPilot : public CAIPilotTactics {
 public:
  explicit CTu2AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};
