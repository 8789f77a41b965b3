/*
 * Copies and stores the part that the figure kinds share. The order in SerializeBase is the file's
 * layout, and version is reset first so that a save writes the current one.
 */
#include "gantt/Shape.h"

#include "model/archive/StoredGeometry.h"
#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"

namespace tarnevo {

void CShape::CopyBaseFrom(const CShape& other) {
    color = other.color;
    position = other.position;
    scale = other.scale;
    outlined = other.outlined;
}

void CShape::SerializeBase(CArchive& ar) {
    version = kVersion;
    ar.Version(version, {kVersion}, "CShape");
    StoredPoint(ar, position);
    StoredPoint(ar, scale);
    ar.Int32(outlined);
    StoredColour(ar, color);
}

}  // namespace tarnevo
