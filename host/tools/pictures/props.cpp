/*
 * Draws gym equipment and scenery by adding boxes, cylinders, discs, spheres and lines to a Scene
 * at 3D points the caller gives. Bigger pieces are put together from smaller ones: bars combine
 * rod() and plate(), and benches combine pad(), post() and feet_bar(). Nothing is kept between
 * calls, and a shape that needs retouching is changed through the returned reference before the
 * next shape is added. The floor is y = 0, and frames and walls get a lower bias than the parts
 * they stand behind or hold up.
 */
#include "props.h"

#include <algorithm>

#include "figure.h"

namespace pictures::props {
namespace {

// Pure black stands for "no colour given", so pad() cannot be asked for a black pad.
bool unset(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// A long cylinder cut into pieces, so each piece sorts by its own depth.
void rod(Scene& s, const Vec3& a, const Vec3& b, double r, Rgb colour, double piece = 0.22, double bias = 0) {
  // Rounds to the nearest number of pieces: a length of 1.64 gives 1.64 / 0.22 + 0.5 = 7.95, so 7
  // pieces of about 0.234. The max keeps one piece for very short rods and avoids a division by
  // zero.
  const int n = std::max(1, static_cast<int>(length(b - a) / piece + 0.5));
  for (int i = 0; i < n; ++i) {
    Shape& sh =
        s.cylinder(lerp(a, b, static_cast<double>(i) / n), lerp(a, b, static_cast<double>(i + 1) / n), r, colour, bias);
    // The cylinder's own details are dropped and the outline is set to one width, so the pieces
    // read as a single rod.
    sh.details.clear();
    sh.stroke_px = 1.0;
  }
}

// The cross product with the vertical is level and at right angles to the axis. It vanishes for a
// vertical axis, where x is used instead.
Vec3 horizontal_across(const Vec3& axis) {
  Vec3 a = cross(axis, {0, 1, 0});
  return length(a) < 1e-6 ? Vec3{1, 0, 0} : normalized(a);
}

}  // namespace

// The points a and b lie on the middle line of the pad's top face, and the thickness goes below
// it, so a body resting on that line touches the surface.
void pad(Scene& s, const Vec3& a, const Vec3& b, double width, double thick, const Vec3& up, Rgb colour, double bias) {
  const Vec3 along = b - a;
  // Removes the part of up that runs along the pad, leaving the face direction at right angles to
  // it.
  Vec3 u = up - normalized(along) * dot(up, normalized(along));
  // When up runs almost along the pad, too little is left to give a direction, so the face is
  // taken from the z axis. A pad rising straight up gets (0,1,0) x (0,0,1) = (1,0,0) and faces +x.
  u = length(u) < 0.1 ? normalized(cross(along, {0, 0, 1})) : normalized(u);
  // The fallback face points downward when the pad leans toward +x, so it is turned over. The
  // length is worked out again because u has been overwritten.
  if (u.y < 0 && length(up - normalized(along) * dot(up, normalized(along))) < 0.1) u = -u;
  const Vec3 side = normalized(cross(along, u));
  s.box(lerp(a, b, 0.5) - u * (thick / 2), along * 0.5, u * (thick / 2), side * (width / 2),
        unset(colour) ? palette::pad : colour, bias);
}

void post(Scene& s, const Vec3& a, const Vec3& b, double r, double bias) {
  Shape& sh = s.capsule(a, r, b, r, palette::frame, bias);
  sh.stroke = palette::frame.shade(0.6);
}

// The bottom point is the middle of the underside and the sizes are full ones, while box() takes a
// centre and half extents. With bottom.y 0 and dy 0.5, the block spans 0 to 0.5.
void block(Scene& s, const Vec3& bottom, double dx, double dy, double dz, Rgb colour, double bias) {
  s.box(bottom + Vec3{0, dy / 2, 0}, {dx / 2, 0, 0}, {0, dy / 2, 0}, {0, 0, dz / 2}, colour, bias);
}

// Only x and z of the point count; the bar always lies on the floor, 0.04 high.
void feet_bar(Scene& s, const Vec3& at, double half, double bias) {
  s.box({at.x, 0.02, at.z}, {0.03, 0, 0}, {0, 0.02, 0}, {0, 0, half}, palette::frame.shade(0.85), bias);
}

// The two points set only the bar's middle and direction; its length depends on the kind. A
// plate_r of 0 leaves the bar without plates.
void barbell(Scene& s, const Vec3& left, const Vec3& right, double plate_r, Bar kind) {
  Vec3 axis = right - left;
  // Points closer than 0.05 give no dependable direction, so the bar then lies along z.
  axis = length(axis) < 0.05 ? Vec3{0, 0, 1} : normalized(axis);
  const Vec3 c = lerp(left, right, 0.5);
  // The bar ends at half, and its thick ends begin at sleeve: 1.1 and 0.82 for Olympic, 0.62 and
  // 0.44 for Ez, 0.75 and 0.57 otherwise.
  const double half = kind == Bar::Olympic ? 1.1 : kind == Bar::Ez ? 0.62 : 0.75;
  const double sleeve = kind == Bar::Olympic ? 0.82 : half - 0.18;
  if (kind == Bar::Ez) {
    // The cambered middle: a zig-zag between the collars.
    const Vec3 bend = normalized(cross(axis, horizontal_across(axis))) * 0.035;
    std::vector<Vec3> pts;
    // Paired by index: xs runs along the bar, ys counts bends of 0.035. The bar is straight from
    // -0.44 to -0.3, dips at -0.2, is back at -0.1, and mirrors this on the other side. On a level
    // bar the dips point down.
    const double xs[] = {-sleeve, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, sleeve};
    const double ys[] = {0, 0, 1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 8; ++i) pts.push_back(c + axis * xs[i] + bend * ys[i]);
    for (int i = 0; i + 1 < 8; ++i) s.line({pts[i], pts[i + 1]}, 0.024, palette::steel);
  } else {
    rod(s, c - axis * sleeve, c + axis * sleeve, 0.014, palette::steel);
  }
  for (double side : {-1.0, 1.0}) {
    // The last 0.3 is the piece length, not a bias. An Olympic end is 0.28 long, so it stays in
    // one piece.
    rod(s, c + axis * (side * sleeve), c + axis * (side * half), 0.026, palette::steel.shade(0.9), 0.3);
    s.disc(c + axis * (side * (sleeve + 0.01)), axis, 0.04, 0.025, palette::steel.shade(0.8));
    if (plate_r > 0) {
      plate(s, c + axis * (side * (sleeve + 0.06)), axis, plate_r);
      // Large plates are doubled, the second 0.05 further out. That clears the 0.045 thickness
      // plate() gives them, so they do not overlap.
      if (plate_r >= 0.2) plate(s, c + axis * (side * (sleeve + 0.11)), axis, plate_r);
    }
  }
}

void trap_bar(Scene& s, const Vec3& left_hand, const Vec3& right_hand, double plate_r) {
  const Vec3 c = lerp(left_hand, right_hand, 0.5);
  const Vec3 z{0, 0, 1}, x{1, 0, 0};
  const double hx = 0.32, hz = 0.34;
  // The corners go round in order, so joining each to the next, with % 6 for the last, closes the
  // hexagon. With these sizes its tips lie at z = 0.46 either side of the middle, where the
  // sleeves start.
  std::vector<Vec3> hex{c + x * hx + z * (hz - 0.1), c + z * (hz + 0.12), c - x * hx + z * (hz - 0.1),
                        c - x * hx - z * (hz - 0.1), c - z * (hz + 0.12), c + x * hx - z * (hz - 0.1)};
  for (int i = 0; i < 6; ++i) s.line({hex[i], hex[(i + 1) % 6]}, 0.026, palette::iron);
  for (const Vec3& h : {left_hand, right_hand}) s.line({h - x * 0.1, h + x * 0.1}, 0.026, palette::steel);
  for (double side : {-1.0, 1.0}) {
    const Vec3 root = c + z * (side * (hz + 0.12));
    rod(s, root, root + z * (side * 0.42), 0.026, palette::steel.shade(0.9));
    plate(s, root + z * (side * 0.18), z, plate_r);
  }
}

void dumbbell(Scene& s, const Vec3& centre, const Vec3& axis, double size) {
  const Vec3 a = normalized(axis);
  Shape& handle = s.cylinder(centre - a * (0.075 * size), centre + a * (0.075 * size), 0.016 * size, palette::steel);
  handle.details.clear();
  for (double side : {-1.0, 1.0}) {
    // The heads start at 0.07 while the handle reaches 0.075, so they overlap slightly and no gap
    // shows.
    s.cylinder(centre + a * (side * 0.07 * size), centre + a * (side * 0.15 * size), 0.058 * size, palette::iron);
  }
}

// The handle point is where the hand grips; the bell hangs 0.15 * size from it along down. across
// must not run parallel to down, or nothing is left to set the width of the handle.
void kettlebell(Scene& s, const Vec3& handle, const Vec3& down, const Vec3& across, double size) {
  const Vec3 d = normalized(down), w = normalized(across - d * dot(across, d));
  const Vec3 body = handle + d * (0.15 * size);
  Shape& bell = s.sphere(body, 0.1 * size, palette::iron);
  Polygon shine;
  shine.fill = palette::iron.mix({1, 1, 1}, 0.18);
  // The shine is a flat ellipse around a projected point, so it faces the viewer however the bell
  // is turned.
  const P2 c = s.project(body - d * (0.045 * size) - w * (0.03 * size));
  for (int i = 0; i < 16; ++i)
    shine.points.push_back({c.x + 0.028 * size * std::cos(kPi * i / 8), c.y + 0.02 * size * std::sin(kPi * i / 8)});
  bell.details.push_back(shine);
  std::vector<Vec3> arc;
  for (int i = 0; i <= 8; ++i) {
    const double t = kPi * i / 8;
    // At size 1 the arc's ends lie about 0.096 from the bell's centre, just inside its 0.1 radius,
    // so the handle joins the bell. Its top passes 0.01 beyond the grip point.
    arc.push_back(body - d * (0.06 * size) + w * (std::cos(t) * 0.075 * size) - d * (std::sin(t) * 0.1 * size));
  }
  s.line(arc, 0.022 * size, palette::iron);
}

void plate(Scene& s, const Vec3& centre, const Vec3& normal, double r, double bias) {
  Shape& p = s.disc(centre, normal, r, r > 0.18 ? 0.045 : 0.03, palette::rubber, bias);
  const Vec3 n = normalized(normal);
  const Vec3 u = perpendicular(n), v = cross(n, u);
  if (!p.details.empty()) p.details.front().fill = palette::rubber.mix({1, 1, 1}, 0.12);
  Polygon hub;
  hub.fill = palette::steel;
  // The hub goes on whichever face is turned to the viewer. Its offset of 0.025 is just more than
  // half the 0.045 thickness of a large plate.
  const double side = dot(n, s.camera().toward_viewer()) >= 0 ? 1 : -1;
  hub.points = s.ellipse(centre + n * (side * 0.025), u * (r * 0.22), v * (r * 0.22), 16);
  p.details.push_back(hub);
}

void ball(Scene& s, const Vec3& centre, double r, Rgb colour, double bias) {
  Shape& b = s.sphere(centre, r, colour, bias);
  Polygon shine;
  shine.fill = colour.mix({1, 1, 1}, 0.22);
  const P2 c = s.project(centre);
  for (int i = 0; i < 20; ++i)
    shine.points.push_back(
        {c.x - r * 0.35 + r * 0.28 * std::cos(kPi * i / 10), c.y + r * 0.38 + r * 0.2 * std::sin(kPi * i / 10)});
  // The shine's centre is about 0.52 r from the middle and it reaches at most 0.28 r further, so
  // it stays inside the ball's outline.
  b.details.push_back(shine);
}

void landmine(Scene& s, const Vec3& pivot, const Vec3& hands, double plate_r) {
  const Vec3 axis = normalized(hands - pivot);
  s.box(pivot + Vec3{0, 0.04, 0}, {0.12, 0, 0}, {0, 0.04, 0}, {0, 0, 0.12}, palette::iron, -0.01);
  rod(s, pivot, hands + axis * 0.12, 0.016, palette::steel);
  // The plate sits 0.22 back from the hands toward the pivot, and its thick sleeve ends 0.12 short
  // of them, leaving the bar free to grip.
  const Vec3 sleeve = hands - axis * 0.22;
  rod(s, sleeve - axis * 0.12, sleeve + axis * 0.1, 0.026, palette::steel.shade(0.9));
  plate(s, sleeve, axis, plate_r);
}

// top is the height of the lying surface. The legs stop 0.07 lower, under the pad: for a top of
// 0.45 they reach 0.38. They stand 0.12 in from each end, so x1 should exceed x0 by more than
// 0.24.
void flat_bench(Scene& s, double x0, double x1, double top, double bias) {
  pad(s, {x0, top, 0}, {x1, top, 0}, 0.3, 0.07, {0, 1, 0}, {}, bias);
  for (double x : {x0 + 0.12, x1 - 0.12}) {
    s.box({x, (top - 0.07) / 2, 0}, {0.025, 0, 0}, {0, (top - 0.07) / 2, 0}, {0, 0, 0.025}, palette::frame,
          bias - 0.01);
    feet_bar(s, {x, 0, 0}, 0.2, bias - 0.01);
  }
}

// Only the x of seat_back is used; its height is replaced by top, which is where seat and back pad
// meet.
void angled_bench(Scene& s, const Vec3& seat_back, double seat_len, const Vec3& back_top, double top, bool decline,
                  double bias) {
  // Seat: from seat_back forward (or, declined, toward the feet roller); back pad up to back_top.
  const Vec3 seat_front = seat_back + Vec3{seat_len, 0, 0};
  pad(s, {seat_back.x, top, 0}, {seat_front.x, top + (decline ? 0.05 : 0), 0}, 0.3, 0.07, {0, 1, 0}, {}, bias);
  pad(s, {seat_back.x, top, 0}, back_top, 0.3, 0.07, {0, 1, 0}, {}, bias);
  // On a decline the back pad drops below the seat, so the leg is measured from the lower of the
  // two. With top 0.6 and back_top.y 0.35 it ends at 0.28.
  const double low = std::min(top, back_top.y);
  s.box({seat_back.x, (low - 0.07) / 2, 0}, {0.025, 0, 0}, {0, (low - 0.07) / 2, 0}, {0, 0, 0.025}, palette::frame,
        bias - 0.01);
  post(s, {seat_back.x, 0.15, 0}, lerp(Vec3{seat_back.x, top, 0}, back_top, 0.6) - Vec3{0, 0.06, 0}, 0.02, bias - 0.01);
  feet_bar(s, {seat_back.x, 0, 0}, 0.2, bias - 0.01);
  feet_bar(s, {back_top.x, 0, 0}, 0.2, bias - 0.01);
  // The max keeps a short post standing when the end of the back pad is close to the floor.
  post(s, {back_top.x, 0.04, 0}, {back_top.x, std::max(0.1, back_top.y - 0.25), 0}, 0.02, bias - 0.01);
}

void plyo_box(Scene& s, const Vec3& b, double dx, double dy, double dz, double bias) {
  block(s, b, dx, dy, dz, palette::wood, bias);
}

void pull_up_bar(Scene& s, const Vec3& c, double half, bool uprights) {
  rod(s, c - Vec3{0, 0, half}, c + Vec3{0, 0, half}, 0.017, palette::steel);
  if (!uprights) return;
  for (double side : {-1.0, 1.0}) {
    // The uprights run from the floor to 0.08 above the bar; half of top.y serves as both centre
    // and half height.
    const Vec3 top = c + Vec3{0, 0.08, side * half};
    s.box({top.x, top.y / 2, top.z}, {0.035, 0, 0}, {0, top.y / 2, 0}, {0, 0, 0.035}, palette::frame, -0.02);
    feet_bar(s, {top.x, 0, top.z}, 0.03, -0.02);
    s.box({top.x, 0.02, top.z}, {0.4, 0, 0}, {0, 0.02, 0}, {0, 0, 0.04}, palette::frame.shade(0.85), -0.02);
  }
}

// Each hand gets its own bar at its own height, reaching 0.35 behind and 0.3 ahead along x, with a
// post to the floor at both ends.
void parallel_bars(Scene& s, const Vec3& right_hand, const Vec3& left_hand) {
  for (const Vec3& h : {right_hand, left_hand}) {
    const Vec3 a = h - Vec3{0.35, 0, 0}, b = h + Vec3{0.3, 0, 0};
    rod(s, a, b, 0.02, palette::steel);
    for (const Vec3& end : {a, b}) {
      post(s, end, {end.x, 0.02, end.z}, 0.022, -0.01);
    }
  }
}

void rack_pins(Scene& s, double x, double y, double half) {
  for (double side : {-1.0, 1.0}) {
    // The pin's top face ends 0.01 below y, so a bar centred at y appears to rest on it. The
    // uprights are 2.1 high whatever y is.
    s.box({x, y - 0.03, side * half}, {0.28, 0, 0}, {0, 0.02, 0}, {0, 0, 0.025}, palette::frame.shade(0.9));
    s.box({x - 0.25, 1.05, side * (half + 0.04)}, {0.03, 0, 0}, {0, 1.05, 0}, {0, 0, 0.03}, palette::frame, -0.02);
    s.box({x + 0.25, 1.05, side * (half + 0.04)}, {0.03, 0, 0}, {0, 1.05, 0}, {0, 0, 0.03}, palette::frame, -0.02);
  }
}

void smith_frame(Scene& s, double x, double half) {
  for (double side : {-1.0, 1.0}) {
    post(s, {x, 0.02, side * half}, {x, 2.15, side * half}, 0.022, -0.02);
    s.box({x, 0.02, side * half}, {0.35, 0, 0}, {0, 0.02, 0}, {0, 0, 0.04}, palette::frame.shade(0.85), -0.02);
  }
  // The crossbar spans 2.14 to 2.20 and so covers the tops of the posts at 2.15.
  s.box({x, 2.17, 0}, {0.04, 0, 0}, {0, 0.03, 0}, {0, 0, half + 0.04}, palette::frame, -0.03);
}

void wall(Scene& s, double x, double height) {
  // The face toward the person is exactly at x, with the thickness beyond it. The bias of -1.0 is
  // the lowest used here, so the wall ranks behind everything else.
  s.box({x + 0.05, height / 2, 0}, {0.05, 0, 0}, {0, height / 2, 0}, {0, 0, 0.6}, hex(0xeef0f3), -1.0);
}

void cable_tower(Scene& s, const Vec3& pulley, const std::vector<Vec3>& ends, bool rope_handle) {
  // The column stands behind the pulley, away from the person.
  Vec3 away{0, 0, 0};
  // Adding the directions from all ends to the pulley lets sideways parts cancel: hands at z 0.3
  // and -0.3 with the pulley at z 0 leave a direction along x only. If the ends hang straight
  // below, nothing is left and +x is used.
  for (const auto& e : ends) away += pulley - e;
  away.y = 0;
  away = length(away) < 1e-6 ? Vec3{1, 0, 0} : normalized(away);
  const Vec3 base = pulley + away * 0.09;
  const Rgb column = palette::frame.mix({1, 1, 1}, 0.35);
  s.box({base.x, 1.1, base.z}, {0.06, 0, 0}, {0, 1.1, 0}, {0, 0, 0.06}, column, -0.5);
  s.box({base.x, 0.02, base.z}, {0.2, 0, 0}, {0, 0.02, 0}, {0, 0, 0.2}, column.shade(0.9), -0.5);
  s.disc(pulley, {0, 0, 1}, 0.05, 0.03, palette::iron, -0.1);
  for (const auto& e : ends) {
    s.line({pulley, e}, 0.008, palette::cable, -0.02);
    // A rope handle shows two tails that drop 0.12 and spread 0.04 to either side; otherwise a
    // small ball marks the end of the cable.
    if (rope_handle) {
      s.line({e, e + Vec3{0, -0.12, 0.04}}, 0.022, hex(0x2b2f36));
      s.line({e, e + Vec3{0, -0.12, -0.04}}, 0.022, hex(0x2b2f36));
    } else {
      s.sphere(e, 0.03, palette::iron);
    }
  }
}

void band(Scene& s, const std::vector<Vec3>& points) { s.line(points, 0.022, palette::band); }

void loose_band(Scene& s) {
  std::vector<Vec3> path;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    // One full wave that flattens slightly toward the far end. The sine is zero at both ends, so
    // the grips added below lie at the same height of 0.05.
    path.push_back({-0.6 + 1.2 * t, 0.05 + 0.25 * std::sin(t * 2 * kPi) * (1 - t * 0.3), 0.2 * std::cos(t * kPi)});
  }
  band(s, path);
  for (const Vec3& end : {path.front(), path.back()})
    s.cylinder(end - Vec3{0, 0, 0.07}, end + Vec3{0, 0, 0.07}, 0.02, palette::rubber, 0.01);
}

void plate_pair(Scene& s) {
  // Both plates stand upright on the floor, because each centre is as high as its radius.
  plate(s, {0, 0.225, 0}, {0.5, 0, 0.85}, 0.225);
  plate(s, {0.25, 0.16, 0.32}, {0.5, 0, 0.85}, 0.16, 0.05);
}

void loop_band(Scene& s, const Vec3& a, const Vec3& b) {
  // A flat loop stretched between the two points.
  const Vec3 m = lerp(a, b, 0.5);
  // The loop reaches 0.03 past each point so that it wraps around them: points 0.4 apart give a
  // half length of 0.23.
  const Vec3 u = (b - a) * 0.5 + normalized(b - a) * 0.03;
  const Vec3 v = normalized(cross(b - a, {0, 0, 1})) * 0.035;
  std::vector<Vec3> loop;
  for (int i = 0; i <= 24; ++i) loop.push_back(m + u * std::cos(kPi * i / 12) + v * std::sin(kPi * i / 12));
  s.line(loop, 0.018, palette::band, 0.05);
}

void rope(Scene& s, const std::vector<Vec3>& points, double width) { s.line(points, width, hex(0xb89a6a)); }

void straps(Scene& s, const Vec3& anchor, const std::vector<Vec3>& ends, bool rings) {
  s.box(anchor + Vec3{0, 0.04, 0}, {0.05, 0, 0}, {0, 0.04, 0}, {0, 0, 0.4}, palette::frame, -0.3);
  for (const auto& e : ends) {
    const Vec3 top{e.x + (anchor.x - e.x) * 0.0, anchor.y, e.z};
    // Ring straps drop straight down at each ring's own x and z and end 0.1 above e, where they
    // meet the loop, whose top is at 0.02 + 0.09 = 0.11. The other kind runs from the one shared
    // anchor to each grip.
    if (rings) {
      s.line({top, e + Vec3{0, 0.1, 0}}, 0.016, hex(0x2b2f36));
      std::vector<Vec3> loop;
      for (int i = 0; i <= 16; ++i)
        loop.push_back(e + Vec3{0.09 * std::cos(kPi * i / 8), 0.02 + 0.09 * std::sin(kPi * i / 8), 0});
      s.line(loop, 0.022, palette::wood);
    } else {
      s.line({anchor, e + Vec3{0, 0.05, 0}}, 0.02, hex(0xe0b43a));
      s.line({e - Vec3{0, 0, 0.06}, e + Vec3{0, 0, 0.06}}, 0.03, hex(0x2b2f36), 0.01);
    }
  }
}

}  // namespace pictures::props
