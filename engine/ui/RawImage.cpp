/*
 * Draws the chosen part of a texture as a single quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void RawImage::populateMesh(UIMesh& mesh) const { mesh.addQuad(rectTransform().rect(), uvRect_, color()); }

}  // namespace eng
