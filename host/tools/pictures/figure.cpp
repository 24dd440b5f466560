/*
 * Turns a resolved skeleton into flat shapes in the scene and paints the marked muscles onto them.
 * add_figure describes the trunk and limb parts as tapered segments, and add_segment projects each
 * one, wraps the projected points in a convex hull and adds the result. On the way, add_segment
 * looks up the marked muscles in the region table, and region_polygon cuts out the patch that
 * faces the camera. Head, hands and feet are drawn separately and carry no marks. The scene's
 * camera has to be in place first, because projection and visibility are worked out while the
 * figure is being added.
 */
#include "figure.h"

#include <algorithm>

namespace pictures {
namespace {

enum class Part { Hips, Abdomen, Chest, Neck, UpperArm, Forearm, Thigh, Shin };

// A muscle's place on a body part: a stretch along it (t0..t1, 0 at the upper joint) and an
// angle around it (degrees: 0 front, 90 outward, 180 back, -90 toward the midline).
struct Region {
  // For Hips and the limbs t grows downward, but Abdomen, Chest and Neck segments start at their
  // lower end, so there it grows upward: latissimus_dorsi at 0.55..1.0 on Abdomen lies in its
  // upper half.
  Part part;
  // t may run below 0 or above 1 to overlap the neighbouring part. The width is a half width:
  // biceps_brachii with angle 0 and width 52 spans at most -52 to 52 degrees.
  double t0, t1, angle, width;
};

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. A muscle can own several regions, even two on one part, as brachialis does on either side
// of the arm.
const std::map<std::string, std::vector<Region>>& muscle_regions() {
  static const std::map<std::string, std::vector<Region>> regions{
      {"abductors", {{Part::Hips, 0.1, 1.0, 100, 32}, {Part::Thigh, 0.0, 0.45, 85, 38}}},
      {"adductors", {{Part::Thigh, 0.02, 0.66, -75, 48}}},
      {"anterior_deltoid", {{Part::UpperArm, -0.05, 0.38, 20, 50}}},
      {"biceps_brachii", {{Part::UpperArm, 0.3, 0.92, 0, 52}}},
      {"brachialis", {{Part::UpperArm, 0.5, 1.0, 75, 35}, {Part::UpperArm, 0.5, 1.0, -75, 35}}},
      {"brachioradialis", {{Part::Forearm, -0.05, 0.62, 80, 48}}},
      {"erector_spinae", {{Part::Abdomen, -0.05, 1.05, 162, 16}, {Part::Chest, 0.0, 0.5, 165, 14}}},
      {"forearms", {{Part::Forearm, 0.04, 0.72, 0, 180}}},
      {"forearm_extensors", {{Part::Forearm, 0.04, 0.68, 180, 70}}},
      {"forearm_flexors", {{Part::Forearm, 0.04, 0.68, 0, 70}}},
      {"gastrocnemius", {{Part::Shin, 0.04, 0.55, 180, 75}}},
      {"gluteus_maximus", {{Part::Hips, 0.12, 1.15, 148, 48}, {Part::Thigh, -0.02, 0.14, 175, 60}}},
      {"gluteus_medius", {{Part::Hips, -0.1, 0.55, 115, 38}}},
      {"hamstrings", {{Part::Thigh, 0.12, 0.92, 180, 55}}},
      {"hip_flexors", {{Part::Hips, 0.35, 1.0, 35, 22}, {Part::Thigh, 0.0, 0.25, 5, 40}}},
      {"lateral_deltoid", {{Part::UpperArm, -0.05, 0.42, 90, 45}}},
      {"latissimus_dorsi", {{Part::Chest, 0.1, 0.82, 135, 32}, {Part::Abdomen, 0.55, 1.0, 148, 22}}},
      {"quadratus_lumborum", {{Part::Abdomen, 0.05, 0.95, 130, 18}}},
      {"obliques", {{Part::Abdomen, -0.05, 1.0, 72, 28}, {Part::Chest, 0.0, 0.35, 72, 24}}},
      {"pectoralis_major", {{Part::Chest, 0.52, 0.95, 36, 34}}},
      {"posterior_deltoid", {{Part::UpperArm, -0.05, 0.38, 160, 48}}},
      {"quadriceps", {{Part::Thigh, 0.08, 0.93, 12, 62}}},
      {"rectus_abdominis", {{Part::Abdomen, -0.05, 1.05, 11, 11}, {Part::Chest, 0.0, 0.42, 11, 11}}},
      {"rhomboids", {{Part::Chest, 0.55, 0.86, 166, 13}}},
      {"serratus_anterior", {{Part::Chest, 0.3, 0.72, 76, 22}}},
      {"supraspinatus", {{Part::Chest, 0.86, 1.02, 140, 22}, {Part::UpperArm, -0.05, 0.2, 90, 35}}},
      {"soleus", {{Part::Shin, 0.42, 0.86, 180, 100}}},
      {"transverse_abdominis", {{Part::Abdomen, 0.0, 0.85, 40, 38}}},
      {"trapezius", {{Part::Chest, 0.6, 1.03, 180, 42}, {Part::Neck, 0.0, 1.0, 180, 60}}},
      {"triceps_brachii", {{Part::UpperArm, 0.18, 0.9, 180, 60}}},
  };
  return regions;
}

struct Ball {
  Vec3 centre;
  double r;
};

// add_figure fills this by position, so moving or inserting a field would shift values between
// neighbouring doubles without a compile error. A region's t is 0 at p0 and 1 at p1.
struct Segment {
  Part part;
  bool both_sides;  // a trunk part: regions are drawn on the right and mirrored to the left
  Vec3 p0, p1;
  double a0, b0, a1, b1;  // half sizes across (outward) and deep (front) at each end
  Vec3 front, outward;
  Rgb fill;
  std::vector<Ball> balls;
  double bias = 0;
};

// Removes the part of v that runs along axis and rescales the rest to length 1. The axis must
// already be a unit vector, and v must not be parallel to it, or no direction is left.
Vec3 square(const Vec3& v, const Vec3& axis) { return normalized(v - axis * dot(v, axis)); }

// Samples the region in eight rows along the segment, finds the left and right edge angle of each
// row, and joins the edges into one outline. A mirror of -1 flips the angle, which moves a trunk
// region to the other side.
Polygon region_polygon(const Scene& scene, const Segment& s, const Region& r, double mirror, Rgb colour) {
  const Vec3 axis = normalized(s.p1 - s.p0);
  const Vec3 f = square(s.front, axis);
  const Vec3 o = square(s.outward, axis);
  const Vec3 view = scene.camera().toward_viewer();
  const double A = dot(f, view), B = dot(o, view);
  // When the camera looks almost straight along the segment, the direction toward the viewer
  // around it is ill-defined, so clipping is switched off.
  const bool clip = std::hypot(A, B) > 0.08;
  // The angle around the segment that faces the viewer. The loops below bring it within half a
  // turn of the region's centre so the two can be compared: with centre -170, a phi of 170 becomes
  // -190, which is 20 degrees away instead of 340.
  double phi = std::atan2(B, A) * 180 / kPi;
  const double centre = r.angle * mirror;
  while (phi - centre > 180) phi -= 360;
  while (centre - phi > 180) phi += 360;
  std::vector<Vec3> left, right;
  const int steps = 7;
  for (int i = 0; i <= steps; ++i) {
    const double u = static_cast<double>(i) / steps;
    const double t = r.t0 + (r.t1 - r.t0) * u;
    const double across = 2 * u - 1;
    // Rounds off the patch: the ends get 45% of the width and the middle nearly all of it, so a
    // width of 52 starts at 23.4 degrees. Widths of 179 and up go all the way round without a
    // taper.
    const double w = r.width >= 179 ? 180 : r.width * (0.45 + 0.55 * std::sqrt(std::max(0.0, 1 - across * across)));
    double lo = centre - w, hi = centre + w;
    if (clip) {
      // Stops just short of the silhouette at 90 degrees, so the patch does not wrap onto the
      // hidden side.
      lo = std::max(lo, phi - 88);
      hi = std::min(hi, phi + 88);
    }
    // The row lies wholly on the far side. Seen from the front (phi 0), hamstrings at centre 180
    // have lo of at least 125 while hi is cut to 88, so every row is dropped.
    if (hi <= lo) continue;
    // Only the thickness is clamped. The position uses the raw t, so an overlapping region
    // continues past the joint with the end's half sizes instead of extrapolating the taper.
    const double tc = std::clamp(t, 0.0, 1.0);
    const Vec3 c = lerp(s.p0, s.p1, t);
    const double a = s.a0 + (s.a1 - s.a0) * tc, b = s.b0 + (s.b1 - s.b0) * tc;
    auto at = [&](double deg) { return c + f * (b * std::cos(rad(deg))) + o * (a * std::sin(rad(deg))); };
    left.push_back(at(lo));
    right.push_back(at(hi));
  }
  Polygon p;
  p.fill = colour;
  // One row encloses no area. The empty polygon returned here is discarded by the point count test
  // in add_segment.
  if (left.size() < 2) return p;
  for (const auto& v : left) p.points.push_back(scene.project(v));
  // The right edge is walked backwards so that the outline closes as a ring instead of crossing
  // itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.points.push_back(scene.project(*it));
  return p;
}

// Builds the outline from both end ellipses, the round caps and any extra balls, then attaches the
// muscle patches as details of the same shape.
void add_segment(Scene& scene, const Segment& s, const MuscleMarks& marks) {
  const Vec3 axis = normalized(s.p1 - s.p0);
  const Vec3 f = square(s.front, axis), o = square(s.outward, axis);
  std::vector<P2> pts = scene.ellipse(s.p0, f * s.b0, o * s.a0, 24);
  std::vector<P2> end = scene.ellipse(s.p1, f * s.b1, o * s.a1, 24);
  pts.insert(pts.end(), end.begin(), end.end());
  // Adds a circle after projection, one point every 15 degrees, so the joint looks round from any
  // view. The radius is used directly in projected units.
  auto cap = [&](const Vec3& c, double r) {
    P2 p = scene.project(c);
    for (int i = 0; i < 24; ++i) pts.push_back({p.x + r * std::cos(kPi * i / 12), p.y + r * std::sin(kPi * i / 12)});
  };
  // The smaller half size is taken so that the cap does not bulge beyond the narrow direction of a
  // flattened part such as the chest.
  cap(s.p0, std::min(s.a0, s.b0));
  cap(s.p1, std::min(s.a1, s.b1));
  for (const auto& b : s.balls) cap(b.centre, b.r);
  Shape shape;
  shape.outline = convex_hull(std::move(pts));
  shape.fill = s.fill;
  shape.stroke = hex(0x56606e);
  // One depth stands for the whole segment. The bias separates parts that meet at a joint and
  // would otherwise have nearly equal depths.
  shape.depth = (scene.depth(s.p0) + scene.depth(s.p1)) / 2 + s.bias;
  // Secondary muscles first, so a primary one sharing the place stays visible.
  for (Emphasis level : {Emphasis::Secondary, Emphasis::Primary}) {
    for (const auto& [muscle, emphasis] : marks) {
      if (emphasis != level) continue;
      // Keys missing from the table are skipped silently; known_muscle lets a caller test for that
      // beforehand.
      auto found = muscle_regions().find(muscle);
      if (found == muscle_regions().end()) continue;
      const Rgb colour = level == Emphasis::Primary ? palette::primary : palette::secondary;
      for (const Region& r : found->second) {
        if (r.part != s.part) continue;
        // Trunk parts have a single outward vector, pointing right, so their regions need a second
        // pass for the left. Each limb brings its own outward vector.
        for (double mirror : s.both_sides ? std::vector<double>{1, -1} : std::vector<double>{1}) {
          Polygon p = region_polygon(scene, s, r, mirror, colour);
          if (p.points.size() >= 3) shape.details.push_back(std::move(p));
        }
      }
    }
  }
  scene.add(std::move(shape));
}

void add_head(Scene& scene, const Skeleton& k) {
  const double r = Body::headRadius;
  Shape& head = scene.sphere(k.headCentre, r, palette::body, 0.002);
  head.stroke = hex(0x56606e);
  const Vec3 view = scene.camera().toward_viewer();
  // Near 1 when the face points at the viewer, 0 in profile and -1 from behind.
  const double facing = dot(k.head.fwd, view);
  const P2 c = scene.project(k.headCentre);
  const P2 f = scene.project(k.headCentre + k.head.fwd);
  const P2 u = scene.project(k.headCentre + k.head.up);
  P2 fd{f.x - c.x, f.y - c.y}, ud{u.x - c.x, u.y - c.y};
  // The hair is a disc slightly larger than the head. Seen from behind (beyond roughly 110
  // degrees) it is not shifted and covers the whole head; otherwise it slides backward to uncover
  // the face.
  double shift_f = facing < -0.35 ? 0 : -0.85 * r;
  // The lift grows from 0.38 r in profile to 0.88 r face on, where the projected forward vector
  // shrinks to nothing and only the upward shift can still clear the face.
  double shift_u = facing < -0.35 ? 0 : (0.38 + 0.5 * std::max(0.0, facing)) * r;
  P2 hc{c.x + fd.x * shift_f + ud.x * shift_u, c.y + fd.y * shift_f + ud.y * shift_u};
  Polygon hair;
  hair.fill = palette::hair;
  for (int i = 0; i < 32; ++i)
    hair.points.push_back({hc.x + r * 1.02 * std::cos(kPi * i / 16), hc.y + r * 1.02 * std::sin(kPi * i / 16)});
  head.details.push_back(std::move(hair));
}

}  // namespace

bool known_muscle(const std::string& key) { return muscle_regions().count(key) != 0; }

void add_figure(Scene& scene, const Skeleton& k, const MuscleMarks& marks) {
  const Rgb skin = palette::body;
  const double centre_depth = scene.depth(k.waist);
  // Limbs whose root depth is below the waist's by more than 0.02 get the shaded tone. The margin
  // keeps left and right alike when their depths are nearly equal.
  auto tone = [&](const Vec3& root) { return scene.depth(root) < centre_depth - 0.02 ? skin.shade(0.9) : skin; };

  add_segment(scene,
              {Part::Hips,
               true,
               k.pelvis.origin + k.pelvis.up * 0.03,
               k.pelvis.origin - k.pelvis.up * 0.1,
               0.155,
               0.105,
               0.165,
               0.11,
               k.pelvis.fwd,
               k.pelvis.right,
               skin,
               {},
               0},
              marks);
  add_segment(scene,
              {Part::Abdomen,
               true,
               k.pelvis.origin,
               k.waist,
               0.15,
               0.105,
               0.14,
               0.1,
               k.abdomen.fwd,
               k.abdomen.right,
               skin,
               {},
               0.001},
              marks);
  const Vec3 chest_top = k.neck - k.chest.up * 0.035;
  // The two balls stretch the hull out to the shoulders, so the arms join the trunk without a gap
  // however the shoulders are placed.
  add_segment(scene,
              {Part::Chest,
               true,
               k.waist,
               chest_top,
               0.14,
               0.1,
               0.15,
               0.09,
               k.chest.fwd,
               k.chest.right,
               skin,
               {{k.arms[0].shoulder, 0.06}, {k.arms[1].shoulder, 0.06}},
               0.002},
              marks);
  add_segment(scene,
              {Part::Neck,
               true,
               k.neck - k.head.up * 0.03,
               k.neck + k.head.up * 0.075,
               0.048,
               0.048,
               0.045,
               0.045,
               k.head.fwd,
               k.head.right,
               skin,
               {},
               0.001},
              marks);
  add_head(scene, k);

  for (Side s : {Side::Right, Side::Left}) {
    const ArmJoints& a = k.arm(s);
    const Rgb arm_tone = tone(a.shoulder);
    add_segment(scene,
                {Part::UpperArm,
                 false,
                 a.shoulder,
                 a.elbow,
                 0.05,
                 0.05,
                 0.039,
                 0.039,
                 a.upperFront,
                 a.outward,
                 arm_tone,
                 {},
                 0.003},
                marks);
    add_segment(scene,
                {Part::Forearm,
                 false,
                 a.elbow,
                 a.wrist,
                 0.039,
                 0.039,
                 0.028,
                 0.028,
                 a.foreFront,
                 a.outward,
                 arm_tone,
                 {},
                 0.004},
                marks);
    // Runs 40% of the wrist-to-hand distance beyond the hand joint, since that joint is the
    // gripping point and not the fingertips.
    Shape& hand = scene.capsule(a.wrist, 0.03, a.hand + (a.hand - a.wrist) * 0.4, 0.034, arm_tone, 0.005);
    hand.stroke = hex(0x56606e);

    const LegJoints& l = k.leg(s);
    const Rgb leg_tone = tone(l.hip);
    add_segment(
        scene,
        {Part::Thigh, false, l.hip, l.knee, 0.078, 0.078, 0.052, 0.052, l.thighFront, l.outward, leg_tone, {}, 0},
        marks);
    add_segment(
        scene,
        {Part::Shin, false, l.knee, l.ankle, 0.052, 0.052, 0.034, 0.034, l.shinFront, l.outward, leg_tone, {}, 0.001},
        marks);
    Shape& foot = scene.capsule(l.heel, 0.03, l.toe, 0.022, leg_tone, 0.002);
    foot.stroke = hex(0x56606e);
  }
}

}  // namespace pictures
