// Draws a resolved skeleton as a clean figure with its working muscles marked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scene.h"
#include "skeleton.h"

namespace pictures {

enum class Emphasis { Primary, Secondary };
using MuscleMarks = std::map<std::string, Emphasis>;  // muscle key -> how strongly it is marked

// True when the muscle key is one the figure knows how to mark.
bool known_muscle(const std::string& key);

void add_figure(Scene& scene, const Skeleton& skeleton, const MuscleMarks& marks);

namespace palette {
inline constexpr Rgb background = hex(0xffffff);
inline constexpr Rgb floor = hex(0xe3e7ec);
inline constexpr Rgb body = hex(0xdfe3e8);
inline constexpr Rgb hair = hex(0x4b5563);
inline constexpr Rgb primary = hex(0xe4472f);
inline constexpr Rgb secondary = hex(0xf6a45c);
inline constexpr Rgb steel = hex(0x8b95a1);
inline constexpr Rgb iron = hex(0x39414d);
inline constexpr Rgb rubber = hex(0x262b33);
inline constexpr Rgb pad = hex(0x3e6a9e);
inline constexpr Rgb frame = hex(0xa9b3bf);
inline constexpr Rgb wood = hex(0xc89b6d);
inline constexpr Rgb band = hex(0x2fa36b);
inline constexpr Rgb ball = hex(0x6a4fb3);
inline constexpr Rgb cable = hex(0x59626e);
}  // namespace palette

}  // namespace pictures
