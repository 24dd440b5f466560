// Renders the three kinds of pictures onto cairo surfaces.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog_source.h"
#include "plan.h"

namespace pictures {

constexpr int kPictureSize = 320;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface blank_surface(int w, int h);

// The start and peak pictures of an exercise (one picture for a "main" plan), framed alike.
std::vector<Surface> render_exercise(const PlannedExercise& e, const Plan& plan);

// The body from the front and from behind with the muscles marked.
Surface render_muscle(const std::vector<std::string>& muscles);

// One kind of equipment, drawn as the first exercise that uses it shows it.
struct EquipmentSource {
  const PlannedExercise* exercise = nullptr;
  Plan plan;
};
Surface render_equipment(const std::string& key, const EquipmentSource& source);

}  // namespace pictures
