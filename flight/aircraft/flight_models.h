/*
 * Lets the simulation treat a plane's flight model as a CFlightModel and reach the right
 * aircraft's forces by virtual dispatch. The classes declare no data of their own here: the
 * constructor and ComputeForces both work on the plane they are handed. Construction comes first,
 * since it gives the plane its constant block before any forces are added. Body and Full are
 * static, so the constants can be read without a plane or a model object. One class may stand for
 * several type codes, as CF9FFlightModel and CMig15FlightModel do.
 */
#pragma once
// The flight-model classes of the aircraft types. Each constructor writes its
// class's constant block into the plane; ComputeForces adds the class's
// forces. Body() is the class's single-body record; Full() is a full class's
// component model. A full class's ComputeForces is FullClassForces: the full
// model for a human, the single-body build-up for the AI; the envelope
// harness flies both and compares them.

#include "flight/body/body_constants.h"
#include "flight/full/full_constants.h"
#include "sim/plane/flight_model.h"

// The F-86's first entry. It is unrelated by inheritance to CF86bFlightModel, so a change here
// does not reach the second entry.
class CF86FlightModel : public CFlightModel {
 public:
  // The constructor is explicit so that a bare plane pointer cannot turn into a flight model by
  // conversion, which would write a constant block as a side effect.
  explicit CF86FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  // Declared on full classes alone, so asking a single-body class for its component model fails at
  // compile time.
  static const FullConstants& Full();
};

class CF51FlightModel : public CFlightModel {
 public:
  explicit CF51FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};

// The constructor picks the gun table by the plane's type code, so the plane must already know its
// type.
class CF9FFlightModel : public CFlightModel {
 public:
  explicit CF9FFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// Shares its airframe and block builder with CT33FlightModel; an edit to the common code in
// shooting_star.h or shooting_star.cpp changes both aircraft.
class CF80FlightModel : public CFlightModel {
 public:
  explicit CF80FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};

class CAD4FlightModel : public CFlightModel {
 public:
  explicit CAD4FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CF4UFlightModel : public CFlightModel {
 public:
  explicit CF4UFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// Serves the MiG-15 and the MiG-15UTI without looking at the type code, so both get the same block
// and the same forces.
class CMig15FlightModel : public CFlightModel {
 public:
  explicit CMig15FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};

class CYak9FlightModel : public CFlightModel {
 public:
  explicit CYak9FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};

class CF82FlightModel : public CFlightModel {
 public:
  explicit CF82FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CF84FlightModel : public CFlightModel {
 public:
  explicit CF84FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CB29FlightModel : public CFlightModel {
 public:
  explicit CB29FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// One of the users of kHeavyAirframe, together with the C-54, C-119, Tu-2 and CF86bFlightModel:
// retuning that record alters all five.
class CB26FlightModel : public CFlightModel {
 public:
  explicit CB26FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CC54FlightModel : public CFlightModel {
 public:
  explicit CC54FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CC119FlightModel : public CFlightModel {
 public:
  explicit CC119FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// Has no Full(), unlike CF86FlightModel: a human and the AI fly this entry on the same single-body
// record.
class CF86bFlightModel : public CFlightModel {
 public:
  explicit CF86bFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CRB45FlightModel : public CFlightModel {
 public:
  explicit CRB45FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CT6FlightModel : public CFlightModel {
 public:
  explicit CT6FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};

class CPBM5FlightModel : public CFlightModel {
 public:
  explicit CPBM5FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CF3DFlightModel : public CFlightModel {
 public:
  explicit CF3DFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CF2HFlightModel : public CFlightModel {
 public:
  explicit CF2HFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CF7FFlightModel : public CFlightModel {
 public:
  explicit CF7FFlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CLa7FlightModel : public CFlightModel {
 public:
  explicit CLa7FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CIL10FlightModel : public CFlightModel {
 public:
  explicit CIL10FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// Carries no guns: its block has a gun count of 0 and no stations.
class CPo2FlightModel : public CFlightModel {
 public:
  explicit CPo2FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

class CTu2FlightModel : public CFlightModel {
 public:
  explicit CTu2FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
};

// The two-seat relative of CF80FlightModel. Its own thrust, cruise, rocket angle, steering and
// gear hinge heights go in as arguments to the shared builders.
class CT33FlightModel : public CFlightModel {
 public:
  explicit CT33FlightModel(CPlaneObject* plane);
  void ComputeForces(CPlaneObject* plane) override;
  static const BodyConstants& Body();
  static const FullConstants& Full();
};
