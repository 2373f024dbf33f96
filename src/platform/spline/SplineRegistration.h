// Registers the spline module's components with the component registry under the names
// templates use: "Spline", "SplineFollower", "SplineObjectPlacer", "SplineMesh".
// Call once at start-up, before loading any template or scene that uses them.
#pragma once

namespace engine {

void RegisterSplineComponents();

}  // namespace engine
