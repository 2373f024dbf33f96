// Registration of the spline components by name.
#include "platform/spline/SplineRegistration.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineMesh.h"
#include "platform/spline/SplineObjectPlacer.h"

namespace engine {

// Binds each spline component class to the string the registry knows it by. Changing a string here
// breaks templates that still use the old one.
void RegisterSplineComponents() {
    ComponentRegistry::Register<Spline>("Spline");
    ComponentRegistry::Register<SplineFollower>("SplineFollower");
    ComponentRegistry::Register<SplineObjectPlacer>("SplineObjectPlacer");
    ComponentRegistry::Register<SplineMesh>("SplineMesh");
}

}  // namespace engine
