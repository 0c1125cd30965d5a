#pragma once
// The ground targets of a flight from "Models\KelvoRynTargets.tdb": the
// file must open ("Could not find KelvoRynTargets.tdb in the Models
// Directory." when it does not) and start with the tag "TDB" (an empty file
// or another beginning is reported, naming the file); a new target-group
// object of the world then reads the body, checking and reporting every
// count, index and length. 1 when the targets are in the world; on 0 the
// target-group object, if made, is in the world's object list, for the
// build's undo to delete.

class CSetupProcess;
class CWorld;

int ReadTargets(CSetupProcess& setup, CWorld* world);
