// Squats, lunges, step-ups, leg machines and calf raises.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Where a bar or weight rides during a squat.
enum class Rack { Back, Front, Goblet, Sides, Overhead, Zercher, Landmine, Hips, Free, Straps };

Rack rack_of(const PlannedExercise& e) {
  if (e.has("zercher")) return Rack::Zercher;
  if (e.has("overhead")) return Rack::Overhead;
  if (e.uses("landmine")) return Rack::Landmine;
  if (e.uses("suspension_trainer")) return Rack::Straps;
  if (any_of(e, {"goblet", "sumo"}) || (e.has("heel") && !e.uses("barbell"))) return Rack::Goblet;
  if (e.has("front")) return Rack::Front;
  if (e.uses("barbell") || e.uses("smith_machine")) return e.has("hack") ? Rack::Hips : Rack::Back;
  if (e.uses("dumbbell") || e.uses("kettlebell")) return Rack::Sides;
  return Rack::Free;
}

void place_load(Pose& p, Rack rack) {
  switch (rack) {
    case Rack::Back:
      hands(p, {-0.08, 0.36, 0.3}, {-0.4, -1, 0.4}, Space::Chest);
      break;
    case Rack::Front:
      hands(p, {0.19, 0.38, 0.2}, {1, -0.1, 0.3}, Space::Chest);
      grip(p, {0, 0, 1});
      break;
    case Rack::Goblet:
      hands(p, {0.22, 0.26, 0.05}, {0, -1, 0.2}, Space::Chest);
      grip(p, {0, 1, 0});
      break;
    case Rack::Zercher:
      for (Side s : {R, L}) arm(p, s, 40, 10, 120, -20);
      break;
    case Rack::Landmine:
      hands(p, {0.24, 0.3, 0.04}, {0, -1, 0.3}, Space::Chest);
      break;
    case Rack::Overhead:
      reach_from_shoulders(p, {-0.03, 0.56, 0.3}, {-0.2, 0, 1});
      break;
    case Rack::Sides:
      hang_arms(p, 0.05);
      grip(p, {1, 0, 0});
      break;
    case Rack::Hips:
      hang_arms(p, 0.06, -0.08);
      break;
    case Rack::Straps:
      reach_from_shoulders(p, {0.45, 0.05, 0.0}, {0, -1, 0.2});
      break;
    case Rack::Free:
      hands(p, {0.4, 0.3, 0.12}, {0, -1, 0.2}, Space::Chest);
      break;
  }
}

void draw_rack_load(Plan& plan, const PlannedExercise& e, Rack rack) {
  if (rack == Rack::Zercher) {
    plan.prop("barbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::barbell(s, k.arm(L).elbow + k.arm(L).upperFront * 0.03, k.arm(R).elbow + k.arm(R).upperFront * 0.03, 0.2);
    });
    return;
  }
  if (rack == Rack::Landmine) {
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::landmine(s, {first.handsMid().x + 1.45, 0.02, 0}, k.handsMid());
    });
    return;
  }
  if (rack == Rack::Straps) {
    plan.prop("suspension_trainer", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.handsMid().x + 0.9, 2.3, 0}, {k.arm(R).hand, k.arm(L).hand}, false);
    });
    return;
  }
  if (rack == Rack::Goblet && e.uses("dumbbell") && !e.uses("kettlebell")) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::dumbbell(s, k.handsMid() + k.chest.up * 0.02, k.chest.up, 1.15);
    });
    return;
  }
  if ((rack == Rack::Goblet || rack == Rack::Front) && e.uses("kettlebell")) {
    const bool two = e.has("double");
    plan.prop("kettlebell", [two](Scene& s, const Skeleton& k, const Skeleton&) {
      if (two) {
        for (Side side : {R, L}) kettlebell_in(s, k.arm(side), true);
      } else {
        props::kettlebell(s, k.handsMid() + k.chest.up * 0.03, k.chest.up * -1.0, k.chest.right, 1.1);
      }
    });
    return;
  }
  if (rack == Rack::Front && e.uses("dumbbell")) {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) props::dumbbell(s, k.arm(side).hand, k.chest.right);
    });
    return;
  }
  if (e.uses("smith_machine")) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
    return;
  }
  hold(plan, e);
}

}  // namespace

Plan squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "squat";
  plan.camera = {22, 8};
  const bool sumo = e.has("sumo");
  const bool wide = sumo || e.has("wide");
  const double stance = wide ? 0.3 : 0.14;
  Rack rack = rack_of(e);
  if (sumo && e.uses("dumbbell")) rack = Rack::Sides;
  const double heel = e.has("heel") ? 0.04 : 0;

  Pose top = stand(stance);
  feet(top, {0, kAnkle + heel, stance}, {1, 0, wide ? 0.8 : 0.25});
  top.pelvis = {-0.02, Body::standingPelvis + heel - 0.01, 0};
  top.foot = {heel > 0 ? 12.0 : 0.0, heel > 0 ? 12.0 : 0.0};
  Pose bottom = top;
  const double lean = rack == Rack::Back ? (e.has("low") ? 45 : 36)
                      : rack == Rack::Front || rack == Rack::Goblet || rack == Rack::Overhead || rack == Rack::Zercher
                          ? 18
                          : 30;
  bottom.pelvis = {wide ? -0.22 : -0.3, wide ? 0.5 : 0.5 + heel, 0};
  bottom.tilt = 90 - lean;
  bottom.neck = -lean * 0.6;
  if (e.has("box") || e.has("pin")) bottom.pelvis.y += 0.06;
  if (rack == Rack::Sides && sumo) {
    // Held between the legs with both hands.
    for (Pose* p : {&top, &bottom}) {
      reach_from_shoulders(*p, {0.02, -0.6, -0.15}, {-1, 0, 0.4});
      grip(*p, {0, 1, 0});
    }
  } else {
    place_load(top, rack);
    place_load(bottom, rack);
  }
  plan.start = top;
  plan.peak = bottom;
  if (rack == Rack::Sides && sumo) {
    const bool kb = e.uses("kettlebell") && !e.uses("dumbbell");
    plan.prop(kb ? "kettlebell" : "dumbbell", [kb](Scene& s, const Skeleton& k, const Skeleton&) {
      if (kb)
        props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.2);
      else
        props::dumbbell(s, k.handsMid() + Vec3{0, -0.08, 0}, {0, 1, 0}, 1.2);
    });
  } else {
    draw_rack_load(plan, e, rack);
  }
  if (e.has("box")) {
    plan.prop("plyo_box", [](Scene& s, const Skeleton&, const Skeleton&) {
      props::plyo_box(s, {-0.42, 0, 0}, 0.45, 0.42, 0.45);
    });
  }
  if (e.has("pin")) {
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::rack_pins(s, first.handsMid().x, 0.98, 0.6);
    });
    plan.peak.pelvis.y = 0.62;
  }
  if (heel > 0) {
    plan.prop("plates", [stance](Scene& s, const Skeleton&, const Skeleton&) {
      for (double z : {stance, -stance}) props::plate(s, {-0.05, 0.02, z}, kUp, 0.12);
    });
  }
  return plan;
}

Plan jump_squat(const PlannedExercise& e) {
  Plan plan = squat(e);
  plan.family = "jump squat";
  Pose air = stand(0.14);
  air.pelvis.y += 0.3;
  feet(air, {0, kAnkle + 0.26, 0.14});
  air.foot = {40, 40};
  arms(air, 30, 180, 10);
  // Start in the squat, peak in the air.
  plan.start = plan.peak;
  arms(plan.start, 40, 160, 20);
  plan.peak = air;
  return plan;
}

Plan pistol_squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "single-leg squat";
  plan.camera = {25, 8};
  const bool skater = e.has("skater");
  Pose top = stand(0.1);
  top.pelvis.y -= 0.01;
  if (skater)
    foot(top, L, {-0.3, 0.35, 0.1}, {1, 0, 0});
  else
    leg(top, L, 25, 0, 10);
  arms(top, 80, 0, 5);
  Pose bottom = top;
  bottom.pelvis = {-0.3, skater ? 0.55 : 0.42, 0};
  bottom.tilt = skater ? 50 : 62;
  if (skater)
    foot(bottom, L, {-0.5, 0.12, 0.1}, {0, -1, 0});
  else
    leg(bottom, L, 85, 5, 0);
  if (skater) bottom.footMode[1] = FootMode::Shin;
  arms(bottom, 85, 0, 0);
  plan.start = top;
  plan.peak = bottom;
  hold(plan, e);
  return plan;
}

Plan sissy_squat(const PlannedExercise&) {
  Plan plan;
  plan.family = "sissy squat";
  plan.camera = {20, 8};
  Pose top = stand(0.12);
  arms(top, 30, 0, 60);
  Pose bottom = stand(0.12);
  bottom.pelvis = {0.12, 0.6, 0};
  bottom.tilt = 128;
  bottom.neck = 25;
  bottom.foot = {40, 40};
  feet(bottom, {0.05, kAnkle + 0.1, 0.12}, {1, 0.2, 0});
  arms(bottom, 70, 0, 40);
  plan.start = top;
  plan.peak = bottom;
  return plan;
}

Plan cossack_squat(const PlannedExercise& e) {
  Plan plan;
  plan.family = "cossack squat";
  plan.camera = {80, 8};
  Pose top = stand(0.45);
  feet(top, {0, kAnkle, 0.45}, {1, 0, 0.6});
  top.pelvis.y = 0.86;
  hands(top, {0.25, 0.25, 0.05}, {0, -1, 0.2}, Space::Chest);
  Pose bottom = top;
  bottom.pelvis = {-0.05, 0.42, -0.25};
  bottom.tilt = 72;
  foot(bottom, R, {0, kAnkle, 0.45}, {1, 0, 0.5});
  foot(bottom, L, {0.0, kAnkle + 0.05, 0.5}, {0, 1, 0});
  bottom.footMode[1] = FootMode::Shin;
  bottom.foot[1] = -70;
  plan.start = top;
  plan.peak = bottom;
  if (e.uses("kettlebell") || e.uses("dumbbell")) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::kettlebell(s, k.handsMid(), kDown, {0, 0, 1}, 1.1);
    });
  }
  return plan;
}

Plan wall_sit(const PlannedExercise&) {
  Plan plan;
  plan.family = "wall sit";
  plan.single = true;
  plan.camera = {25, 8};
  Pose p = stand(0.14);
  p.pelvis = {-0.02, 0.5, 0};
  feet(p, {0.45, kAnkle, 0.14});
  arms(p, 10, 80, 15);
  plan.start = p;
  plan.peak = p;
  plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, -0.26, 1.9); });
  return plan;
}

Plan deep_squat_hold(const PlannedExercise&) {
  Plan plan;
  plan.family = "deep squat hold";
  plan.single = true;
  plan.camera = {30, 8};
  Pose p = stand(0.2);
  feet(p, {0, kAnkle, 0.2}, {1, 0, 0.6});
  p.pelvis = {-0.22, 0.3, 0};
  p.tilt = 70;
  hands(p, {0.38, 0.12, 0.03}, {0, -1, 0.5}, Space::Chest);
  plan.start = p;
  plan.peak = p;
  return plan;
}

namespace {

// A split stance: front foot at `front`, rear ankle at `rear`; `depth` 0 straight, 1 bottom.
Pose split(double front, double rear, double rear_y, double depth, double front_y = kAnkle) {
  Pose p = stand(0.11);
  const double bottom_y = 0.5 + (front_y - kAnkle);
  const double top_y = Body::standingPelvis - 0.06 + (front_y - kAnkle) * 0.5;
  p.pelvis = {(front + rear) / 2 - 0.02 + depth * 0.02, top_y + (bottom_y - top_y) * depth, 0};
  foot(p, R, {front, front_y, 0.12});
  foot(p, L, {rear, rear_y, 0.1}, {0.4, -1, 0});
  p.footMode[1] = FootMode::Shin;
  p.foot[1] = 10;
  return p;
}

}  // namespace

Plan lunge(const PlannedExercise& e) {
  Plan plan;
  plan.family = "lunge";
  plan.camera = {25, 8};
  const bool walking = e.has("walking");
  const bool reverse = e.has("reverse") || e.has("deficit") || e.has("curtsy");
  const bool split_squat = e.has("split");
  const bool bulgarian = e.has("bulgarian");
  const bool front_elevated = e.has("elevated") || e.has("deficit");
  const double front_y = front_elevated ? kAnkle + 0.08 : kAnkle;
  Pose top, bottom;
  if (bulgarian) {
    top = split(0.2, -0.55, 0.5, 0.0);
    bottom = split(0.2, -0.55, 0.5, 0.9);
    bottom.pelvis = {-0.22, 0.55, 0};
  } else if (split_squat) {
    top = split(0.35, -0.55, 0.12, 0.0, front_y);
    bottom = split(0.35, -0.55, 0.12, 1.0, front_y);
  } else if (walking) {
    top = split(0.35, -0.55, 0.12, 1.0);
    bottom = split(1.25, 0.35, kAnkle, 1.0);
    // The other leg leads in the peak picture.
    std::swap(bottom.legs[0], bottom.legs[1]);
    bottom.legs[0].target.z = 0.12;
    bottom.legs[1].target.z = 0.1;
    std::swap(bottom.footMode[0], bottom.footMode[1]);
    std::swap(bottom.foot[0], bottom.foot[1]);
    bottom.leg(L).target = {1.25, kAnkle, 0.1};
    bottom.leg(L).pole = kForward;
    bottom.leg(R).target = {0.35, 0.12, 0.12};
    bottom.leg(R).pole = {0.4, -1, 0};
  } else {
    top = stand(0.11);
    if (reverse) {
      bottom = split(0, -0.85, 0.12, 1.0, front_y);
      feet(top, {0, front_y, 0.11});
      top.pelvis.y += front_y - kAnkle;
    } else {
      bottom = split(0.75, -0.1, 0.12, 1.0);
    }
  }
  if (e.has("curtsy")) {
    plan.camera = {60, 8};
    bottom.leg(L).target = {-0.45, 0.12, -0.3};
  }
  Rack rack = rack_of(e);
  if (rack == Rack::Free && !e.uses("suspension_trainer")) {
    // Hands on the hips.
    for (Pose* p : {&top, &bottom}) hands(*p, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  } else {
    place_load(top, rack);
    place_load(bottom, rack);
  }
  if (walking) {
    plan.start = top;
    plan.peak = bottom;
  } else {
    plan.start = top;
    plan.peak = bottom;
  }
  draw_rack_load(plan, e, rack);
  if (bulgarian) {
    plan.prop("flat_bench",
              [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.95, -0.45, 0.45); });
  }
  if (front_elevated) {
    const bool plates = e.uses("plates");
    plan.prop(plates ? "plates" : "plyo_box", [plates](Scene& s, const Skeleton&, const Skeleton& first) {
      const Vec3 f = first.leg(R).ankle;
      if (plates)
        props::plate(s, {f.x + 0.05, 0.025, f.z}, kUp, 0.225);
      else
        props::plyo_box(s, {f.x + 0.05, 0, f.z}, 0.4, 0.05, 0.35);
    });
  }
  return plan;
}

Plan lateral_lunge(const PlannedExercise& e) {
  Plan plan;
  plan.family = "lateral lunge";
  plan.camera = {75, 8};
  Pose top = stand(0.12);
  hands(top, {0.22, 0.26, 0.05}, {0, -1, 0.2}, Space::Chest);
  Pose bottom = stand(0.12);
  bottom.pelvis = {-0.12, 0.58, 0.3};
  bottom.tilt = 65;
  foot(bottom, R, {0, kAnkle, 0.75}, {1, 0, 0.5});
  foot(bottom, L, {0, kAnkle, 0.12}, {1, 0, -0.3});
  hands(bottom, {0.26, 0.24, 0.05}, {0, -1, 0.2}, Space::Chest);
  if (e.uses("dumbbell")) {
    for (Pose* p : {&top, &bottom}) grip(*p, {0, 1, 0});
  }
  plan.start = top;
  plan.peak = bottom;
  if (e.uses("dumbbell")) {
    plan.prop("dumbbell",
              [](Scene& s, const Skeleton& k, const Skeleton&) { props::dumbbell(s, k.handsMid(), k.chest.up, 1.1); });
  }
  return plan;
}

Plan step_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "step-up";
  const bool lateral = e.has("lateral");
  plan.camera = lateral ? Camera{75, 8} : Camera{25, 8};
  const double box_h = 0.45;
  Pose start = stand(0.11);
  Pose peak = stand(0.11);
  if (lateral) {
    start.pelvis = {0, Body::standingPelvis - 0.05, -0.05};
    foot(start, R, {0, box_h + kAnkle, 0.4}, {1, 0.3, 0});
    foot(start, L, {0, kAnkle, 0.1});
    start.pelvis.y -= 0.08;
    peak.pelvis = {0, box_h + Body::standingPelvis - 0.02, 0.3};
    foot(peak, R, {0, box_h + kAnkle, 0.4 - 0.3}, {1, 0, 0});
    foot(peak, L, {0.02, box_h + kAnkle + 0.06, 0.1 + 0.3}, {1, 0, 0});
  } else {
    start.pelvis = {-0.08, Body::standingPelvis - 0.08, 0};
    foot(start, R, {0.38, box_h + kAnkle, 0.11});
    foot(start, L, {-0.1, kAnkle, 0.11});
    peak.pelvis = {0.34, box_h + Body::standingPelvis - 0.01, 0};
    foot(peak, R, {0.38, box_h + kAnkle, 0.11});
    leg(peak, L, 80, 0, 95);
  }
  Rack rack = rack_of(e);
  if (rack == Rack::Free) {
    arms(start, 20, 0, 80);
    arm(peak, R, 35, 180, 60);
    arm(peak, L, 45, 0, 80);
  } else {
    place_load(start, rack);
    place_load(peak, rack);
  }
  plan.start = start;
  plan.peak = peak;
  draw_rack_load(plan, e, rack);
  plan.prop("plyo_box", [lateral, box_h](Scene& s, const Skeleton&, const Skeleton&) {
    if (lateral)
      props::plyo_box(s, {0, 0, 0.35}, 0.5, box_h, 0.5);
    else
      props::plyo_box(s, {0.45, 0, 0}, 0.5, box_h, 0.6);
  });
  return plan;
}

}  // namespace pictures
