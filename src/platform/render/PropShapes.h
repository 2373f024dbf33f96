// PropShapes: rounded, bevelled shapes for the small props a level repeats (pickups, obstacles,
// signs, podiums), made by code so they need no model file. Found by name through Mesh::Find
// like the other built-in meshes:
//   "Disc"   a coin-like disc, diameter 1, 0.15 thick along Y: a raised rim with bevelled edges
//            around a recessed face. Sub-mesh 0 is the two faces, sub-mesh 1 the rim and edge.
//   "Star"   a puffy five-pointed star facing -Z, 1 across its points, 0.28 deep at the middle.
//   "Torus"  a ring lying in XZ (its axis Y), 1 across the tube's middle, the tube 0.16 thick.
//   "Arrow"  a block arrow pointing +Y, facing -Z, 1 x 1, 0.2 deep.
//   "Ramp"   a kicker ramp in the unit box: flat at the -Z end, curving up to the top at +Z,
//            with a flat back.
// Flat parts have their own vertices, so the toon light draws their edges crisp; the rounded
// parts share theirs. Each stays in the low hundreds of triangles, for props drawn by the dozen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

namespace engine {

// Null for a name that is not one of the shapes above.
MeshPtr MakePropShape(std::string_view name);
std::vector<std::string> PropShapeNames();

}  // namespace engine
