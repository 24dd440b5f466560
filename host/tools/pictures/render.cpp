/*
 * Turns exercise plans, muscle names and equipment keys into square cairo pictures. Each render
 * function resolves its pose into a skeleton, collects the body and props in a Scene, lets fit()
 * choose one Framing for the scenes that share a scale, then paints the background before draw()
 * puts the shapes over it. Framing must come after the scenes are filled, because it is computed
 * from their bounds.
 */
#include "render.h"

#include <algorithm>

#include "figure.h"
#include "kit.h"
#include "props.h"

namespace pictures {
namespace {

// Share of the picture left free on each side: 0.07 of 320 pixels is 22.4.
constexpr double kMargin = 0.07;
constexpr double kMaxScale = 150;  // pixels per metre for figures

// Owns one cairo context. Copying is deleted because two owners would both destroy it.
struct Context {
  cairo_t* cr;
  explicit Context(cairo_surface_t* s) : cr(cairo_create(s)) {}
  ~Context() { cairo_destroy(cr); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};

// Fills from floor_px down to the bottom edge and draws the floor line on top of that fill. A
// floor at or below the bottom leaves plain background, and a negative one is clamped to the top
// edge.
void paint_background(cairo_t* cr, int w, int h, double floor_px) {
  cairo_set_source_rgb(cr, palette::background.r, palette::background.g, palette::background.b);
  cairo_paint(cr);
  if (floor_px >= h) return;
  floor_px = std::max(0.0, floor_px);
  cairo_rectangle(cr, 0, floor_px, w, h - floor_px);
  cairo_set_source_rgb(cr, 0.957, 0.965, 0.973);
  cairo_fill(cr);
  cairo_move_to(cr, 0, floor_px);
  cairo_line_to(cr, w, floor_px);
  cairo_set_source_rgb(cr, palette::floor.r, palette::floor.g, palette::floor.b);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

MuscleMarks marks_of(const PlannedExercise& e) {
  MuscleMarks marks;
  for (const auto& m : e.secondary) marks[m] = Emphasis::Secondary;
  // Written after the secondary muscles, so one that is in both lists ends up Primary.
  for (const auto& m : e.primary) marks[m] = Emphasis::Primary;
  return marks;
}

// k is the pose to show, while first stays the start pose, so a prop can refer to it in later
// pictures too. Null marks leave the body out.
Scene scene_of(const Plan& plan, const Skeleton& k, const Skeleton& first, const MuscleMarks* marks,
               const std::string& only_equipment = {}) {
  Scene scene(plan.camera);
  if (marks) add_figure(scene, k, *marks);
  for (const auto& prop : plan.props)
    if (only_equipment.empty() || prop.equipment == only_equipment) prop.draw(scene, k, first);
  return scene;
}

// The floor's height in pixels below a point of the scene.
double floor_px(const Scene& scene, const Framing& f, const Vec3& at) { return f.px(scene.project({at.x, 0, at.z})).y; }

}  // namespace

Surface blank_surface(int w, int h) { return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)); }

std::vector<Surface> render_exercise(const PlannedExercise& e, const Plan& plan) {
  const MuscleMarks marks = marks_of(e);
  const Skeleton first = resolve(plan.start);
  std::vector<Skeleton> poses{first};
  if (!plan.single) poses.push_back(resolve(plan.peak));
  std::vector<Scene> scenes;
  for (const auto& k : poses) scenes.push_back(scene_of(plan, k, first, &marks));
  std::vector<const Scene*> all;
  for (const auto& s : scenes) all.push_back(&s);
  // Fitting the poses together gives them one scale and offset, so the body does not jump or
  // change size between the start and peak pictures.
  const Framing framing = fit(all, kPictureSize, kPictureSize, kMargin, kMaxScale);
  std::vector<Surface> out;
  for (const auto& scene : scenes) {
    Surface surface = blank_surface(kPictureSize, kPictureSize);
    Context c(surface.get());
    // Measured under the start pelvis for each scene, which keeps the floor line at one height.
    paint_background(c.cr, kPictureSize, kPictureSize, floor_px(scene, framing, first.pelvis.origin));
    draw(c.cr, scene, framing);
    out.push_back(std::move(surface));
  }
  return out;
}

Surface render_muscle(const std::vector<std::string>& muscles) {
  MuscleMarks marks;
  for (const auto& m : muscles) marks[m] = Emphasis::Primary;
  Pose p = kit::stand(0.19);
  kit::arms(p, 18, 90, 12);
  const Skeleton k = resolve(p);
  Surface surface = blank_surface(kPictureSize, kPictureSize);
  Context c(surface.get());
  // The yaws differ by 180 degrees, so the two views look from opposite sides.
  std::vector<Scene> views{Scene(Camera{72, 6}), Scene(Camera{-108, 6})};
  std::vector<const Scene*> all;
  for (auto& v : views) {
    add_figure(v, k, marks);
    all.push_back(&v);
  }
  const int half = kPictureSize / 2;
  // Each view gets half the width, 160 pixels, and both share one scale.
  const Framing framing = fit(all, half, kPictureSize, 0.06, kMaxScale * 1.2);
  paint_background(c.cr, kPictureSize, kPictureSize, floor_px(views[0], framing, {}));
  for (int i = 0; i < 2; ++i) {
    cairo_save(c.cr);
    cairo_translate(c.cr, half * i, 0);
    draw(c.cr, views[i], framing);
    cairo_restore(c.cr);
  }
  return surface;
}

Surface render_equipment(const std::string& key, const EquipmentSource& source) {
  Plan plan = source.plan;
  plan.camera = Camera{32, 14};
  const Skeleton first = resolve(plan.start);
  Scene scene = scene_of(plan, first, first, nullptr, key);
  // These keys replace the scene built from the plan with the item on its own.
  if (key == "resistance_band" || key == "loop_band" || key == "plates") {
    scene = Scene(plan.camera);
    if (key == "plates")
      props::plate_pair(scene);
    else if (key == "resistance_band")
      props::loose_band(scene);
    else
      props::loop_band(scene, {-0.2, 0.05, -0.15}, {0.2, 0.05, 0.15});
  }
  const Framing framing = fit({&scene}, kPictureSize, kPictureSize, 0.1, kMaxScale * 4);
  Surface surface = blank_surface(kPictureSize, kPictureSize);
  Context c(surface.get());
  // A floor equal to the picture height makes paint_background stop before it draws any floor.
  paint_background(c.cr, kPictureSize, kPictureSize, kPictureSize);
  draw(c.cr, scene, framing);
  return surface;
}

}  // namespace pictures
