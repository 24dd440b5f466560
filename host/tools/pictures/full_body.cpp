// Olympic lifts, complexes, throws, jumps, carries, sleds, crawls and cardio.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Start position with the load near the floor. half is each hand's distance from the midline and
// bar_y the hand height, which callers lower to 0.09 for a dumbbell or raise to 0.27 for a
// kettlebell.
Pose floor_pull(double half, double bar_y = 0.225) {
  Pose p = stand(0.14);
  p.pelvis = {-0.3, 0.66, 0};
  p.tilt = 40;
  p.neck = -20;
  feet(p, {0.02, kAnkle, 0.14}, {1, 0, 0.3});
  hands(p, {0.06, bar_y, half}, {-1, 0, 0.3});
  return p;
}

// Start position with the load hanging from nearly straight arms: the hips are at 0.88 instead of
// 0.66 and the tilt is 62 instead of 40. hang_arms takes an offset from the shoulder, so 0.17 is
// taken off the midline distance.
Pose hang_pull(double half) {
  Pose p = stand(0.14);
  p.pelvis = {-0.15, 0.88, 0};
  p.tilt = 62;
  p.neck = -15;
  feet(p, {0.02, kAnkle, 0.14}, {1, 0, 0.3});
  hang_arms(p, half - 0.17, 0.04);
  return p;
}

// The hands are placed in chest space, so they stay at the shoulders when the squat lowers the
// pelvis and changes the tilt. World targets would be left behind at standing height.
Pose front_rack(double half, bool squat) {
  Pose p = stand(0.16);
  if (squat) {
    p.pelvis = {-0.25, 0.5, 0};
    p.tilt = 72;
    feet(p, {0, kAnkle, 0.18}, {1, 0, 0.4});
  }
  hands(p, {0.19, 0.4, half}, {1, -0.1, 0.3}, Space::Chest);
  return p;
}

// Arms locked out above the shoulders, standing, squatting or in a split. The split block runs
// second and would replace the squat's pelvis and feet; no caller asks for both.
Pose overhead(double half, bool squat, bool split = false) {
  Pose p = stand(0.16);
  if (squat) {
    p.pelvis = {-0.22, 0.48, 0};
    p.tilt = 78;
    feet(p, {0, kAnkle, 0.2}, {1, 0, 0.5});
  }
  if (split) {
    p.pelvis = {0, 0.72, 0};
    foot(p, R, {0.45, kAnkle, 0.15});
    foot(p, L, {-0.5, 0.12, 0.12}, {0.4, -1, 0});
    // Index 1 is the left leg, here the rear one, which rests on its toes with a foot angle of its
    // own.
    p.footMode[1] = FootMode::Shin;
    p.foot[1] = 10;
  }
  // The offset starts at the shoulder, so 0.18 is subtracted from the midline distance: a half of
  // 0.42 puts each hand 0.24 outside its shoulder, a half of 0.24 only 0.06.
  reach_from_shoulders(p, {-0.02, 0.58, half - 0.18}, {0, 0, 1});
  return p;
}

}  // namespace

// Picks a start and a peak pose from the words in the exercise name, adjusts both for one-handed
// work and grip, then attaches the load. The order of the branches matters, because a name can
// match several of them and the first match wins.
Plan olympic_lift(const PlannedExercise& e) {
  Plan plan;
  plan.family = "olympic lift";
  plan.camera = {14, 8};
  const Held held = held_of(e);
  const bool snatch = e.has("snatch");
  const bool hang = e.has("hang");
  const bool power = e.has("power");
  const bool pull = e.has("pull");
  const bool jerk = e.has("jerk");
  const bool split = e.has("split") || (jerk && e.has("clean"));
  const bool thruster = e.has("thruster");
  const bool kettle = held == Held::Kettlebells || held == Held::OneKettlebell;
  const bool dumbbell = held == Held::Dumbbells || held == Held::OneDumbbell;
  // A snatch with dumbbells or kettlebells counts as one-handed even when the name does not say
  // so.
  const bool single = (snatch && (dumbbell || kettle)) || e.has("single");
  const bool landmine = e.uses("landmine");
  // Only a two-handed snatch gets the wide 0.42 grip. A dumbbell snatch is single, so it falls
  // through to 0.2, and a barbell clean gets 0.24.
  const double half = snatch && !single ? 0.42 : dumbbell || kettle ? 0.2 : 0.24;
  Pose start, peak;
  if (thruster) {
    start = front_rack(half, true);
    peak = overhead(half, false);
  } else if (e.has("push") && e.has("press")) {
    // Push press: the start is the dip, with the hips 0.12 below standing and the feet held on the
    // floor so that the knees bend.
    start = front_rack(half, false);
    start.pelvis = {-0.08, Body::standingPelvis - 0.12, 0};
    feet(start, {0, kAnkle, 0.16}, kForward);
    peak = overhead(half, false);
  } else if (jerk && !e.has("clean")) {
    start = front_rack(half, false);
    peak = overhead(half, false, split);
    // Without a split the bar is caught with bent knees, the hips 0.14 below standing.
    if (!split) {
      peak.pelvis = {-0.1, Body::standingPelvis - 0.14, 0};
      feet(peak, {0, kAnkle, 0.18}, kForward);
    }
  } else if (pull) {
    // Tested before the clean and snatch branches, so a "clean pull" or "snatch pull" ends tall
    // with the load still hanging, not racked or overhead.
    start = floor_pull(half);
    peak = stand(0.14);
    peak.foot = {35, 35};
    // Hips and ankles rise by the same 0.07, so the legs keep their length while the lifter goes
    // up on the toes.
    peak.pelvis.y += 0.07;
    feet(peak, {0.02, kAnkle + 0.07, 0.14}, kForward);
    peak.tilt = 98;
    peak.shrug = 0.07;
    hang_arms(peak, half - 0.17, 0.06);
  } else if (e.has("clean") && e.has("press")) {
    start = hang ? hang_pull(half) : floor_pull(half, dumbbell ? 0.09 : kettle ? 0.27 : 0.225);
    // Dumbbells and kettlebells start from the hang whether or not the name says so.
    if (dumbbell || kettle) start = hang_pull(half);
    peak = overhead(half, false);
  } else if (e.has("clean") && jerk) {
    start = floor_pull(half);
    peak = overhead(half, false, true);
  } else if (snatch) {
    start = hang ? hang_pull(half) : floor_pull(half, single && dumbbell ? 0.09 : 0.225);
    // A half of 0.06 is less than the 0.17 shoulder offset, so the hand swings inward and holds
    // the bell near the midline.
    if (single && kettle) start = hang_pull(0.06);
    // Power and one-handed snatches are caught standing, the rest in a deep squat.
    peak = overhead(half, !power && !single);
  } else {
    // Cleans: into the front rack, caught in a squat unless "power" or "hang power".
    start = hang ? hang_pull(half) : floor_pull(half, kettle ? 0.27 : 0.225);
    if (kettle || dumbbell) start = hang_pull(half);
    // Kettlebell and dumbbell cleans are also caught standing.
    peak = front_rack(half, !power && !kettle && !dumbbell);
  }
  if (single) {
    // Runs on the local poses before they are copied into the plan. The free left arm is held out
    // to the side, and a racked right hand moves to 0.2 from the midline; a target outside chest
    // space keeps its z.
    for (Pose* p : {&start, &peak}) {
      arm(*p, L, 20, 90, 10);
      p->arm(R).target.z = p->arm(R).space == Space::Chest ? 0.2 : p->arm(R).target.z;
    }
  }
  // Has to follow the branches above, since each of them assigns whole poses and would wipe out an
  // earlier grip.
  if (dumbbell || kettle) {
    grip(start, {1, 0, 0});
    grip(peak, {0, 0, 1});
  }
  plan.start = start;
  plan.peak = peak;
  if (landmine) {
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::landmine(s, {-1.2, 0.02, 0}, k.handsMid());
    });
  } else if (kettle) {
    // The drawing callback is stored in the plan and can run after this function has returned, so
    // it captures by value.
    plan.prop("kettlebell", [single](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        if (single && side == L) continue;
        const ArmJoints& a = k.arm(side);
        // A hand above its elbow means the bell is racked or overhead, which turns it the other
        // way from a hanging one.
        const bool up = a.hand.y > a.elbow.y;
        kettlebell_in(s, a, up);
      }
    });
  } else {
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.225);
  }
  return plan;
}

// Pairs a plank with a second pose that depends on the name: overhead for a devil, racked for a
// man maker, a jump for a burpee and a low squat for a squat thrust.
Plan complex_lift(const PlannedExercise& e) {
  Plan plan;
  plan.family = "complex";
  plan.camera = {18, 8};
  const bool man_maker = e.has("man");
  const bool devil = e.has("devil");
  const bool burpee = e.has("burpee") || (e.has("squat") && e.has("thrust"));
  Pose a = plank(false);
  if (man_maker || devil) {
    // The hands are raised to 0.1 because they rest on the weights instead of the floor.
    for (Side s : {R, L}) a.arm(s).target.y = 0.1;
    grip(a, {1, 0, 0});
  }
  Pose b = devil ? overhead(0.2, false) : man_maker ? front_rack(0.22, false) : stand(0.14);
  if (burpee && e.has("burpee")) {
    b = stand(0.14);
    // Airborne: the hips rise by 0.25 and the feet by 0.22, so the legs stretch slightly compared
    // with plain standing.
    b.pelvis.y += 0.25;
    feet(b, {0, kAnkle + 0.22, 0.14}, kForward);
    b.foot = {40, 40};
    reach_from_shoulders(b, {0.05, 0.58, 0.05}, {0, 0, 1});
  }
  if (e.has("squat") && e.has("thrust")) {
    b = stand(0.14);
    b.pelvis = {-0.2, 0.45, 0};
    b.tilt = 55;
    hands(b, {0.35, 0.04, 0.18}, {-1, 0, 0.3});
  }
  // A squat thrust goes from the squat out to the plank, the others from the plank up to the
  // second pose. The burpee test below comes last, so a burpee starts in the plank even if its
  // name also mentions a squat.
  plan.start = e.has("squat") ? b : a;
  plan.peak = e.has("squat") ? a : b;
  if (e.has("burpee")) {
    plan.start = a;
    plan.peak = b;
  }
  if (man_maker || devil) hold(plan, e);
  return plan;
}

// Sets the two ends of the throw and hangs the ball on the hands. A name that matches none of the
// variants keeps two plain standing poses.
Plan throw_ball(const PlannedExercise& e) {
  Plan plan;
  plan.family = "ball throw";
  plan.camera = {20, 8};
  const bool wall_ball = e.has("wall");
  const bool slam = e.has("slam");
  const bool overhead_throw = e.has("overhead") && e.has("throw");
  const bool shoulder = e.has("shoulder");
  Pose a = stand(0.16), b = stand(0.16);
  if (wall_ball) {
    a.pelvis = {-0.25, 0.5, 0};
    a.tilt = 75;
    feet(a, {0, kAnkle, 0.18}, {1, 0, 0.4});
    hands(a, {0.24, 0.3, 0.1}, {0, -1, 0.3}, Space::Chest);
    reach_from_shoulders(b, {0.12, 0.55, -0.05}, {0, 0, 1});
  } else if (slam) {
    // The shoulder variant runs the other way round: it starts bent over with the ball low and
    // ends with it at the shoulder, while the plain slam starts overhead and ends low.
    if (shoulder) {
      a.pelvis = {-0.3, 0.7, 0};
      a.tilt = 30;
      reach_from_shoulders(a, {0.25, -0.55, -0.12}, {-1, 0, 0.2});
      hands(b, {0.05, 0.6, 0.2}, {0, -1, 0.4}, Space::Chest);
      b.twist = 30;
    } else {
      reach_from_shoulders(a, {0.05, 0.58, -0.08}, {0, 0, 1});
      a.foot = {20, 20};
      b.pelvis = {-0.3, 0.7, 0};
      b.tilt = 35;
      reach_from_shoulders(b, {0.35, -0.5, -0.1}, {-1, 0, 0.2});
    }
  } else if (overhead_throw) {
    reach_from_shoulders(a, {-0.1, 0.52, -0.08}, {0, 0, 1});
    a.bend = -12;
    reach_from_shoulders(b, {0.45, 0.35, -0.08}, {0, 0, 1});
    b.tilt = 82;
    // Both poses get the same staggered foot, so it does not slide between the two pictures.
    foot(a, R, {0.2, kAnkle, 0.14});
    foot(b, R, {0.2, kAnkle, 0.14});
  }
  plan.start = a;
  plan.peak = b;
  const bool slam_ball = e.uses("slam_ball");
  plan.prop(slam_ball ? "slam_ball" : "medicine_ball",
            [slam_ball, wall_ball](Scene& s, const Skeleton& k, const Skeleton&) {
              // The ball sits 0.1 beyond the midpoint of the hands, along the direction of the
              // right forearm, so it follows the arms from overhead to the floor.
              const Vec3 c = k.handsMid() + normalized(k.arm(R).hand - k.arm(R).elbow) * 0.1;
              props::ball(s, c, wall_ball ? 0.16 : 0.13, slam_ball ? hex(0x2f3640) : palette::ball, 0.05);
            });
  if (wall_ball) {
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, 0.65, 3.2); });
  }
  return plan;
}

// A depth jump steps off a box and lands in front of it; any other jump starts on the floor and
// lands on the box. Both landings begin as a copy of the crouch and override only what differs.
Plan jump(const PlannedExercise& e) {
  Plan plan;
  plan.family = "jump";
  plan.camera = {22, 8};
  const bool depth = e.has("depth");
  Pose crouch = stand(0.14);
  crouch.pelvis = {-0.25, 0.62, 0};
  crouch.tilt = 50;
  feet(crouch, {0, kAnkle, 0.14}, {1, 0, 0.3});
  arms(crouch, 40, 180, 15);
  Pose land = crouch;
  const double box = 0.55;
  if (depth) {
    Pose top = stand(0.14);
    // Standing height is measured from the box top, for the pelvis here and for the feet below.
    top.pelvis = {-0.45, box + Body::standingPelvis, 0};
    feet(top, {-0.45, box + kAnkle, 0.14}, kForward);
    arms(top, 10, 90, 10);
    land.pelvis = {0.2, 0.6, 0};
    feet(land, {0.45, kAnkle, 0.14}, {1, 0, 0.3});
    arms(land, 40, 0, 15);
    plan.start = top;
    plan.peak = land;
  } else {
    // Keeps the crouch's 0.62 between pelvis and supporting surface, now counted from the box top
    // at 0.55, so the knees stay bent on landing.
    land.pelvis = {0.35, box + 0.62, 0};
    feet(land, {0.6, box + kAnkle, 0.14}, {1, 0, 0.3});
    arms(land, 70, 0, 20);
    plan.start = crouch;
    plan.peak = land;
  }
  plan.prop("plyo_box", [depth, box](Scene& s, const Skeleton&, const Skeleton&) {
    // The box stands under the feet that use it: at -0.45 below the starting feet, or at 0.62
    // below the landing feet at 0.6.
    props::plyo_box(s, {depth ? -0.45 : 0.62, 0, 0}, 0.55, box, 0.6);
  });
  return plan;
}

// Shows one mid-stride picture, so start and peak hold the same pose. The rear left foot is lifted
// by 0.03 and angled to suggest walking.
Plan carry(const PlannedExercise& e) {
  Plan plan;
  plan.family = "carry";
  plan.single = true;
  plan.camera = {25, 8};
  Pose p = stand(0.12);
  foot(p, R, {0.3, kAnkle, 0.12});
  foot(p, L, {-0.3, kAnkle + 0.03, 0.12});
  p.foot[1] = 25;
  hang_arms(p, 0.1);
  grip(p, {1, 0, 0});
  plan.start = p;
  plan.peak = p;
  hold(plan, e);
  return plan;
}

// Draws one pose for pushing, for walking backward against the strap, or, for other names, for
// pulling the sled from behind.
Plan sled(const PlannedExercise& e) {
  Plan plan;
  plan.family = "sled";
  plan.single = true;
  plan.camera = {20, 8};
  const bool push = e.has("push");
  const bool backward = e.has("backward");
  Pose p = stand(0.12);
  if (push) {
    p.tilt = 40;
    p.pelvis = {-0.2, 0.8, 0};
    foot(p, R, {0.15, kAnkle, 0.12});
    foot(p, L, {-0.55, kAnkle + 0.05, 0.12}, {0.4, -1, 0});
    // The driving leg stretches out behind, so its foot follows the shin instead of lying flat.
    p.footMode[1] = FootMode::Shin;
    hands(p, {0.62, 1.05, 0.2}, {-1, 0, 0.3});
  } else if (backward) {
    p.tilt = 100;
    p.pelvis = {0, 0.78, 0};
    foot(p, R, {0.25, kAnkle, 0.14});
    foot(p, L, {-0.2, kAnkle, 0.14});
    reach_from_shoulders(p, {0.45, -0.35, -0.1}, {-1, -0.3, 0.2});
  } else {
    p.tilt = 65;
    p.pelvis = {0, 0.85, 0};
    foot(p, R, {0.35, kAnkle, 0.14});
    foot(p, L, {-0.35, kAnkle + 0.03, 0.14}, {0.4, -1, 0});
    reach_from_shoulders(p, {-0.2, -0.5, -0.05}, {-1, 0, 0.2});
  }
  plan.start = p;
  plan.peak = p;
  plan.prop("sled", [push, backward](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 h = k.handsMid();
    // The sled is placed from the hands, so changing the pose moves it too. Pushing with the hands
    // at x 0.62 puts it at 0.92; walking backward puts it 1.3 ahead of the hands, and forward
    // pulling 1.5 behind them.
    const double x = push ? h.x + 0.3 : backward ? h.x + 1.3 : h.x - 1.5;
    s.box({x, 0.05, 0}, {0.45, 0, 0}, {0, 0.04, 0}, {0, 0, 0.35}, palette::iron, -0.2);
    props::post(s, {x - 0.3, 0.08, 0}, {x - 0.3, 0.5, 0}, 0.03, -0.1);
    props::plate(s, {x, 0.12, 0}, kUp, 0.225);
    props::plate(s, {x, 0.17, 0}, kUp, 0.225);
    if (push) {
      // The push posts start at x - 0.3, which is exactly below the hands, and rise to hand
      // height.
      for (double z : {0.2, -0.2}) props::post(s, {x - 0.3, 0.1, z}, {h.x - 0.05, h.y, z}, 0.025, 0.01);
    } else {
      // The strap ends on the side of the sled that faces the athlete: -0.4 when it is ahead, 0.4
      // when it is behind.
      s.line({h, {x + (backward ? -0.4 : 0.4), 0.1, 0}}, 0.015, palette::band);
    }
  });
  plan.prop("plates", [push, backward](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 h = k.handsMid();
    // Must stay the same formula as in the sled callback, or this plate would come off the sled.
    const double x = push ? h.x + 0.3 : backward ? h.x + 1.3 : h.x - 1.5;
    props::plate(s, {x, 0.12, 0}, kUp, 0.225);
  });
  return plan;
}

// A bear crawl is built on the quadruped pose; any other name gets the crab walk, which replaces
// that pose entirely.
Plan crawl(const PlannedExercise& e) {
  Plan plan;
  plan.family = "crawl";
  plan.single = true;
  plan.camera = {25, 10};
  Pose p = quadruped();
  if (e.has("bear")) {
    p.pelvis.y = 0.68;
    p.tilt = 8;
    feet(p, {-0.25, kAnkle + 0.02, 0.14}, {1, 0, 0});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {30, 30};
    // Overrides the left foot after feet has placed both. It comes 0.2 forward together with the
    // right hand, giving the diagonal step of a crawl.
    foot(p, L, {-0.05, kAnkle + 0.05, 0.14}, {1, 0, 0});
    hand(p, R, {0.75, 0.04, 0.18}, {-1, 0, 0.2});
  } else {
    // Crab walk: hands behind, hips up, facing the ceiling.
    p = supine(0, 0);
    p.tilt = 170;
    p.pelvis = {0, 0.52, 0};
    p.neck = 25;
    feet(p, {0.42, kAnkle, 0.16}, {0, 1, 0.2});
    foot(p, L, {0.55, kAnkle + 0.05, 0.16}, {0, 1, 0.2});
    hands(p, {-0.45, 0.04, 0.2}, {1, 0, 0.3});
  }
  plan.start = p;
  plan.peak = p;
  return plan;
}

// Shows one moment of the lift: sitting up with the right foot planted, the left hand on the floor
// behind and the right arm holding the weight up.
Plan turkish_get_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "get-up";
  plan.single = true;
  plan.camera = {40, 10};
  Pose p = kit::seated(0.0, 0);
  p.pelvis = {0, 0.1, 0};
  p.tilt = 115;
  leg(p, L, 85, 10, 0);
  foot(p, R, {0.4, kAnkle, 0.15}, {0, 1, 0.3});
  p.footMode[1] = FootMode::Shin;
  hand(p, L, {-0.35, 0.04, -0.3}, {1, 0, 0});
  // A target's z counts outward on its own side, so a positive value puts the left hand on the
  // left. This is the position that stands.
  p.arm(L).target = {-0.35, 0.04, 0.3};
  arm(p, R, 160, 80, 0);
  plan.start = p;
  plan.peak = p;
  plan.prop(e.uses("kettlebell") ? "kettlebell" : "dumbbell",
            [](Scene& s, const Skeleton& k, const Skeleton&) { kettlebell_in(s, k.arm(R), true); });
  return plan;
}

// Shows the bell hanging from the right hand between the legs in a wide half squat.
Plan figure_eight(const PlannedExercise&) {
  Plan plan;
  plan.family = "kettlebell figure eight";
  plan.single = true;
  plan.camera = {40, 8};
  Pose p = stand(0.22);
  p.pelvis = {-0.22, 0.8, 0};
  p.tilt = 40;
  feet(p, {0, kAnkle, 0.24}, {1, 0, 0.5});
  // The inward 0.18 cancels the shoulder's distance from the midline, which brings the hand
  // between the knees.
  reach_from_shoulders(p, {0.0, -0.55, -0.18}, {-1, 0, 0.3});
  // Has to come after the reach, which places both arms; only the left one is then sent to the
  // receiving position behind the leg.
  hand(p, L, {-0.1, 0.35, -0.05}, {-1, 0, 0.3});
  plan.start = p;
  plan.peak = p;
  plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) { kettlebell_in(s, k.arm(R), false); });
  return plan;
}

// Chooses one pose and, where a machine or rope is involved, one prop from the words in the name.
// Branches are tried in order, and a name that matches none keeps the running pose prepared first.
Plan cardio(const PlannedExercise& e) {
  Plan plan;
  plan.family = "cardio";
  plan.single = true;
  plan.camera = {22, 8};
  const auto has = [&](const char* w) { return e.has(w); };
  Pose run = stand(0.1);
  run.tilt = 82;
  run.pelvis = {0, Body::standingPelvis - 0.04, 0};
  // Right leg and right arm get opposite directions (0 and 180), and the left arm goes the other
  // way, as in a natural stride.
  leg(run, R, 55, 0, 85);
  foot(run, L, {-0.35, kAnkle + 0.1, 0.1}, {0.3, -1, 0});
  run.footMode[1] = FootMode::Shin;
  run.foot[1] = 35;
  arm(run, R, 35, 180, 85);
  arm(run, L, 40, 0, 90);
  Pose p = run;
  std::string key;
  // An incline walk counts as treadmill work even when no treadmill is named.
  if (has("treadmill") || (has("incline") && has("walk"))) {
    key = "treadmill";
    if (has("walk")) {
      p = stand(0.1);
      foot(p, R, {0.28, kAnkle + 0.08, 0.1});
      foot(p, L, {-0.25, kAnkle, 0.1});
      p.pelvis.y += 0.02;
      arm(p, R, 20, 180, 30);
      arm(p, L, 20, 0, 30);
      // Lifts each foot by the slope of the deck: the rear foot at x -0.25 gains 0.05, the front
      // one at 0.28 gains 0.103. The 0.1 per unit has to match the deck drawn below.
      for (Side s : {R, L}) p.leg(s).target.y += 0.05 + 0.1 * (p.leg(s).target.x + 0.25);
      p.pelvis.y += 0.08;
    } else {
      p.pelvis.y += 0.12;
      foot(p, L, {-0.35, kAnkle + 0.2, 0.1}, {0.3, -1, 0});
    }
    const bool incline = has("walk");
    plan.prop(key, [incline](Scene& s, const Skeleton&, const Skeleton&) {
      const double rise = incline ? 0.1 : 0.0;
      // With the incline the deck climbs 0.16 over a length of 1.65, close to the 0.1 slope used
      // for the feet. For running it is level.
      const Vec3 a{-0.85, 0.1, 0}, b{0.8, 0.1 + rise * 1.6, 0};
      props::pad(s, a, b, 0.6, 0.1, kUp, palette::iron, -0.2);
      for (double z : {0.33, -0.33}) props::post(s, {0.75, 0.12 + rise * 1.5, z}, {0.55, 1.15, z}, 0.03, -0.1);
      s.box({0.55, 1.2, 0}, {0.08, 0, 0}, {0, 0.08, 0}, {0, 0, 0.35}, palette::frame, -0.1);
    });
  } else if (has("running")) {
    // Outdoors: nothing under the feet.
  } else if (has("rowing")) {
    key = "rower";
    p = kit::seated(0.25, -25);
    p.pelvis = {0, 0.35, 0};
    feet(p, {0.85, 0.33, 0.12}, {0.3, 1, 0});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {-20, -20};
    // Chest space keeps the handle in front of the body at whatever angle the trunk leans.
    hands(p, {0.12, 0.15, 0.15}, {-1, -0.3, 0.3}, Space::Chest);
    plan.prop(key, [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::pad(s, {-0.6, 0.25, 0}, {1.0, 0.25, 0}, 0.12, 0.05, kUp, palette::frame, -0.2);
      // Seat, footplate, cable and handle are all placed from the skeleton, so they stay attached
      // if the pose is changed; the rail, flywheel and legs are fixed.
      s.box({k.pelvis.origin.x, 0.27, 0}, {0.15, 0, 0}, {0, 0.03, 0}, {0, 0, 0.15}, palette::iron, -0.05);
      const Vec3 f = k.feetMid();
      s.box({f.x + 0.05, f.y, 0}, {0.02, 0, 0}, {0, 0.12, 0}, {0, 0, 0.2}, palette::iron, -0.05);
      s.disc({1.15, 0.45, 0}, {0, 0, 1}, 0.28, 0.2, palette::iron, -0.2);
      s.line({k.handsMid(), {1.0, 0.45, 0}}, 0.008, palette::cable);
      s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.016, palette::rubber);
      for (double x : {-0.55, 0.95}) props::post(s, {x, 0.02, 0}, {x, 0.22, 0}, 0.03, -0.3);
    });
  } else if (has("cycling") || has("air")) {
    key = has("air") ? "air_bike" : "stationary_bike";
    p = kit::seated(0.85, -20);
    p.pelvis = {0, 0.98, 0};
    foot(p, R, {0.42, 0.5, 0.12}, {1, 0.3, 0});
    foot(p, L, {0.3, 0.22, 0.12}, {1, 0.3, 0});
    hands(p, {0.6, 1.05, 0.22}, {-1, -0.3, 0.3});
    if (has("air")) hands(p, {0.5, 1.1, 0.22}, {-1, -0.3, 0.3});
    const bool fan = has("air");
    plan.prop(key, [fan](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The saddle is placed from the first skeleton instead of the one being drawn, so it would
      // not move with the rider.
      const Vec3 hip = first.pelvis.origin;
      props::pad(s, {hip.x - 0.12, hip.y - 0.12, 0}, {hip.x + 0.12, hip.y - 0.12, 0}, 0.18, 0.05, kUp, palette::rubber);
      props::post(s, {hip.x, hip.y - 0.15, 0}, {0.35, 0.36, 0}, 0.03, -0.2);
      // The midpoint of the two foot targets, (0.42, 0.5) and (0.3, 0.22), so the cranks point in
      // opposite directions. Moving a foot means moving this too.
      const Vec3 crank{0.36, 0.36, 0};
      for (Side side : {R, L}) {
        const Vec3 pedal = k.leg(side).toe * 0.5 + k.leg(side).heel * 0.5;
        s.line({crank, pedal}, 0.02, palette::iron);
      }
      props::post(s, crank, {0.55, 1.0, 0}, 0.03, -0.2);
      const Vec3 h = k.handsMid();
      // The fan bike has a separate lever for each hand, the plain one a single bar across at the
      // height of the hands.
      if (fan) {
        s.disc({0.8, 0.5, 0}, {0, 0, 1}, 0.35, 0.15, palette::frame, -0.3);
        for (Side side : {R, L}) props::post(s, k.arm(side).hand, {0.6, 0.5, k.arm(side).hand.z * 0.5}, 0.02);
      } else {
        s.disc({0.7, 0.45, 0}, {0, 0, 1}, 0.22, 0.08, palette::iron, -0.3);
        s.cylinder({h.x, h.y, 0.25}, {h.x, h.y, -0.25}, 0.018, palette::iron);
      }
      s.box({0.35, 0.02, 0}, {0.55, 0, 0}, {0, 0.02, 0}, {0, 0, 0.25}, palette::frame.shade(0.85), -0.6);
    });
  } else if (has("elliptical")) {
    key = "elliptical";
    p = stand(0.12);
    p.pelvis.y += 0.3;
    foot(p, R, {0.2, kAnkle + 0.35, 0.12});
    foot(p, L, {-0.2, kAnkle + 0.25, 0.12});
    hand(p, R, {0.45, 1.45, 0.25}, {-1, -0.3, 0.3});
    hand(p, L, {0.3, 1.3, 0.25}, {-1, -0.3, 0.3});
    plan.prop(key, [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        const LegJoints& l = k.leg(side);
        // The pedal sits 0.04 under the middle of the foot, and the lever then runs through a
        // fixed pivot to the hand on the same side.
        const Vec3 pedal = lerp(l.heel, l.toe, 0.5) - Vec3{0, 0.04, 0};
        props::pad(s, pedal - Vec3{0.15, 0, 0}, pedal + Vec3{0.15, 0, 0}, 0.12, 0.03, kUp, palette::rubber);
        s.line({pedal + Vec3{0.1, 0, 0}, {0.7, 0.6, pedal.z}, k.arm(side).hand}, 0.025, palette::frame);
      }
      s.disc({0.75, 0.5, 0}, {0, 0, 1}, 0.28, 0.2, palette::iron, -0.3);
      s.box({0.1, 0.03, 0}, {0.9, 0, 0}, {0, 0.03, 0}, {0, 0, 0.25}, palette::frame.shade(0.85), -0.6);
    });
  } else if (has("stair")) {
    key = "stair_climber";
    p = stand(0.12);
    p.tilt = 84;
    p.pelvis = {0.0, 0.3 + Body::standingPelvis - 0.05, 0};
    foot(p, R, {0.1, 0.55, 0.12});
    foot(p, L, {-0.15, 0.35, 0.12});
    hands(p, {0.35, 1.35, 0.28}, {-1, -0.3, 0.3});
    plan.prop(key, [](Scene& s, const Skeleton&, const Skeleton&) {
      for (int i = 0; i < 4; ++i)
        s.box({0.15 - i * 0.25, 0.1 + i * 0.2, 0}, {0.13, 0, 0}, {0, 0.1 + i * 0.2, 0}, {0, 0, 0.35}, palette::iron,
              -0.3 - i * 0.01);
      for (double z : {0.32, -0.32}) props::post(s, {0.5, 0.02, z}, {0.4, 1.35, z}, 0.025, -0.2);
      s.box({0.55, 1.0, 0}, {0.05, 0, 0}, {0, 1.0, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
    });
  } else if (has("rope") && !has("battle")) {
    key = "jump_rope";
    p = stand(0.1);
    // Hips and feet rise by the same 0.12, which lifts the whole body clear of the rope without
    // bending the legs.
    p.pelvis.y += 0.12;
    feet(p, {0, kAnkle + 0.12, 0.1}, kForward);
    p.foot = {35, 35};
    arms(p, 25, 90, 50);
    const bool double_under = has("double");
    plan.prop(key, [double_under](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 r = k.arm(R).hand, l = k.arm(L).hand;
      std::vector<Vec3> loop;
      for (int i = 0; i <= 16; ++i) {
        const double t = kPi * i / 16;
        const double z = std::cos(t) * (r.z - l.z) / 2 + (r.z + l.z) / 2;
        // Half a turn from the right hand to the left, dipping to 0.02 below the floor in the
        // middle; the clamp in the next step keeps it at 0.01, under the raised feet. The right
        // hand's height is used for both ends.
        const double y = r.y - std::sin(t) * (r.y + 0.02);
        loop.push_back({r.x - std::sin(t) * 0.15 + (double_under ? 0.1 : 0), std::max(0.01, y), z * 1.1});
      }
      s.line(loop, 0.01, hex(0x2b2f36));
      for (const Vec3& h : {r, l}) s.cylinder(h - Vec3{0, 0.06, 0}, h + Vec3{0, 0.06, 0}, 0.02, palette::band, 0.01);
    });
  } else if (has("battle")) {
    key = "battle_rope";
    p = stand(0.2);
    p.pelvis = {-0.18, 0.72, 0};
    p.tilt = 65;
    feet(p, {0.1, kAnkle, 0.22}, {1, 0, 0.4});
    const bool slams = has("slams");
    if (slams)
      reach_from_shoulders(p, {0.2, 0.45, -0.05}, {0, 0, 1});
    else {
      // The hands differ by 0.2 in height, which shows the alternating wave; for slams both arms
      // go up together.
      hand(p, R, {0.45, 0.05, 0.15}, {-1, -0.3, 0.3}, Space::Chest);
      hand(p, L, {0.45, -0.15, 0.15}, {-1, -0.3, 0.3}, Space::Chest);
    }
    plan.prop(key, [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        std::vector<Vec3> wave;
        for (int i = 0; i <= 12; ++i) {
          const double t = i / 12.0;
          // The rope runs 1.9 forward while sinking from hand height to the floor. The wave fades
          // from 0.12 to 0.048, the left rope is shifted by 1.5 radians so the two do not move in
          // step, and both close in to 30% of their width near the anchor.
          wave.push_back(
              {h.x + t * 1.9,
               std::max(0.03, h.y * (1 - t) + 0.12 * std::sin(t * 9 + (side == R ? 0 : 1.5)) * (1 - t * 0.6)),
               h.z * (1 - t * 0.7)});
        }
        props::rope(s, wave, 0.035);
      }
      s.box({k.handsMid().x + 1.95, 0.1, 0}, {0.05, 0, 0}, {0, 0.1, 0}, {0, 0, 0.1}, palette::iron, -0.2);
    });
  } else if (has("jumping") && has("jacks")) {
    // Arms and legs spread sideways, so the camera is turned much further round than the default
    // 22 to show it.
    plan.camera = {80, 8};
    p = stand(0.35);
    feet(p, {0, kAnkle + 0.08, 0.38}, {1, 0, 0.4});
    p.pelvis.y += 0.05;
    p.foot = {25, 25};
    arms(p, 160, 90, 10);
  } else if (has("high") && has("knees")) {
    p = stand(0.1);
    leg(p, R, 95, 0, 100);
    p.pelvis.y += 0.05;
    feet(p, {0, kAnkle + 0.05, 0.1}, kForward);
    // Has to follow feet, which gives both legs a floor target; without this call the right knee
    // would stay down.
    leg(p, R, 95, 0, 100);
    p.foot = {30, 30};
    arm(p, R, 40, 180, 80);
    arm(p, L, 50, 0, 90);
  } else if (has("butt")) {
    p = stand(0.1);
    p.pelvis.y += 0.04;
    feet(p, {0, kAnkle + 0.04, 0.1}, kForward);
    // Set after feet for the same reason. The leg swings back (180), so the right arm goes forward
    // and the left one back.
    leg(p, R, 10, 180, 140);
    p.foot = {25, 25};
    arm(p, R, 40, 0, 80);
    arm(p, L, 40, 180, 80);
  } else if (has("shadow")) {
    plan.camera = {50, 8};
    p = stand(0.15);
    foot(p, R, {-0.25, kAnkle, 0.15});
    foot(p, L, {0.3, kAnkle, 0.12});
    p.foot[0] = 30;
    p.twist = 30;
    // The left hand punches far out while the right stays close as a guard. Both are in chest
    // space, so they turn with the twist.
    hand(p, L, {0.7, 0.45, 0.0}, {0, -1, 0.5}, Space::Chest);
    hand(p, R, {0.2, 0.5, 0.05}, {0, -1, 0.5}, Space::Chest);
  }
  // One pose serves as both ends of the movement, in keeping with the single flag set at the top.
  plan.start = p;
  plan.peak = p;
  return plan;
}

}  // namespace pictures
