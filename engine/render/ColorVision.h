#pragma once

#include <glm/vec3.hpp>

namespace Engine {

enum class ColorVision { Normal, Protanopia, Deuteranopia, Tritanopia };

// How an sRGB colour looks with the given dichromacy: Machado, Oliveira and Fernandes (2009),
// severity 1, applied in linear light. Returns sRGB.
glm::vec3 SimulateColorVision(const glm::vec3& srgb, ColorVision vision);

// CIE 1976 L*a*b* of an sRGB colour (D65 white).
glm::vec3 SrgbToLab(const glm::vec3& srgb);

// CIE76 colour difference of two sRGB colours: about 2.3 is just noticeable, 20 reads at once.
float DeltaE(const glm::vec3& a, const glm::vec3& b);

}  // namespace Engine
