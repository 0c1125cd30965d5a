#pragma once
// The 25 AI pilot classes, one per aircraft type (ai/pilot/ai_pilot_table.h
// maps the type codes to them). Each adds no fields: its constructor writes
// the class's tuning (ai/tuning) over the base defaults and the plane's
// altitude-hold values, and its Think runs the class's think cycle.

#include "ai/pilot/ai_pilot.h"

class CF86AIPilot : public CAIPilot {
 public:
  explicit CF86AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF51AIPilot : public CAIPilot {
 public:
  explicit CF51AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF9FAIPilot : public CAIPilot {
 public:
  explicit CF9FAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF80AIPilot : public CAIPilot {
 public:
  explicit CF80AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CAD4AIPilot : public CAIPilot {
 public:
  explicit CAD4AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF4UAIPilot : public CAIPilot {
 public:
  explicit CF4UAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CMig15AIPilot : public CAIPilot {
 public:
  explicit CMig15AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CYak9AIPilot : public CAIPilot {
 public:
  explicit CYak9AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF82AIPilot : public CAIPilot {
 public:
  explicit CF82AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF94AIPilot : public CAIPilot {
 public:
  explicit CF94AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF84AIPilot : public CAIPilot {
 public:
  explicit CF84AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CB29AIPilot : public CAIPilot {
 public:
  explicit CB29AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CB26AIPilot : public CAIPilot {
 public:
  explicit CB26AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CC54AIPilot : public CAIPilot {
 public:
  explicit CC54AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CC119AIPilot : public CAIPilot {
 public:
  explicit CC119AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF86bAIPilot : public CAIPilot {
 public:
  explicit CF86bAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CRB45AIPilot : public CAIPilot {
 public:
  explicit CRB45AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CT6AIPilot : public CAIPilot {
 public:
  explicit CT6AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CPBM5AIPilot : public CAIPilot {
 public:
  explicit CPBM5AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF3DAIPilot : public CAIPilot {
 public:
  explicit CF3DAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF2HAIPilot : public CAIPilot {
 public:
  explicit CF2HAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CF7FAIPilot : public CAIPilot {
 public:
  explicit CF7FAIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CLa7AIPilot : public CAIPilot {
 public:
  explicit CLa7AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CIL10AIPilot : public CAIPilot {
 public:
  explicit CIL10AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};

class CTu2AIPilot : public CAIPilot {
 public:
  explicit CTu2AIPilot(CPlaneObject* plane);
  void Think(CPlaneObject* plane) override;
};
