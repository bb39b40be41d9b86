#pragma once
// A mesh as drawn: its vertices in the one draw layout, with a skinned
// renderer's blend-shape weights applied and then its bones' poses (on the
// CPU: the sample characters have a few dozen vertices a mesh, so a skinning
// shader would save little and cost a second program).
#include <vector>

#include "engine/draw/GlGeometry.h"

namespace engine {

class Mesh;
class SkinnedMeshRenderer;

// The mesh's own vertices (normals recalculated when it has none).
void restVertices(const Mesh& mesh, std::vector<DrawVertex>& out);

// The renderer's mesh with its weights and bones applied. True when the
// result is in world space (bones and bone weights present); false when it
// stays in the mesh's space and goes through the object's transform.
bool deformedVertices(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::vector<DrawVertex>& out);

}  // namespace engine
