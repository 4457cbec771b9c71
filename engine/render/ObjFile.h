#pragma once

#include <istream>
#include <string>

#include "engine/render/MeshData.h"

namespace Engine {

// Reads a Wavefront OBJ mesh through tinyobjloader: positions (v), texture coordinates (vt), normals (vn)
// and polygon faces (f, fanned into triangles, indices 1-based or negative from the end). Each `usemtl`
// that is followed by faces starts a new sub-mesh, so material slots follow the file's material groups in
// order; material libraries are not read. Faces without normals get their face's normal. Other
// statements are ignored, and a number that cannot be read counts as 0. A face naming a missing vertex is
// reported (file and face number) and skipped; `name` is the file for messages. Returns false, with one
// log line, when no face could be read.
bool ReadObj(std::istream& in, const std::string& name, MeshData& out);

}  // namespace Engine
