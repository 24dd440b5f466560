// Pull-ups, pulldowns, rows and shrugs.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Turns planned pull-ups, pulldowns, rows, shrugs and rope climbs into plans that can be drawn. A
// builder reads the exercise's words and equipment into flags, poses a start figure, copies it for
// the peak and then changes the copy, so whatever is set before the copy is shared by both.
// Equipment is added as callbacks given the scene and two skeletons: parts that stay put are
// placed from `first` or from constants, and parts that move with the figure from `k`. Variant
// blocks overwrite earlier settings, so their order decides which wins when an exercise matches
// several.
constexpr double kBar = 2.25;  // pull-up bar height

Pose hanging(double half, bool chin) {
  Pose p;
  // The pelvis height is worked down from the bar so that nearly straight arms just reach it: 2.25
  // - 0.04 - 0.05 - 0.5 - 0.12 leaves 1.54 m, less the upper arm and forearm. Changing kBar
  // therefore moves the whole body with the bar.
  p.pelvis = {-0.05, kBar - 0.04 - (Body::upperArm + Body::forearm + 0.05) - 0.5 - 0.12, 0};
  p.tilt = 94;
  p.neck = 5;
  legs(p, 12, 0, 45);
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {45, 45};
  hands(p, {0.0, kBar, half}, {-0.3, -1, 0.8});
  p.shrug = chin ? 0 : 0.02;
  return p;
}

}  // namespace

// Builds the dead hang first and derives the top from it. The variant blocks then edit one or both
// poses, and the load or band is added on top of the bar, rings or machine.
Plan pull_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "pull-up";
  plan.camera = {58, 6};
  const bool chin = e.has("chin");
  const bool wide = e.has("wide");
  const bool neutral = e.has("neutral") || e.has("commando");
  const bool commando = e.has("commando");
  const bool rings = e.uses("rings") && !e.uses("pull_up_bar");
  const bool assisted = e.uses("assisted_pullup_machine");
  const bool band = e.uses("resistance_band");
  const bool muscle_up = e.has("muscle");
  const bool scapular = e.has("scapular");
  const bool hang = e.has("hang");
  // The first match wins, so a wide neutral grip gets 0.42 and not 0.17. The value is half the
  // distance between the hands.
  const double half = wide ? 0.42 : chin || neutral ? 0.17 : rings ? 0.25 : 0.28;
  Pose low = hanging(half, chin);
  Pose high = low;
  // The hand targets stay at bar height while the pelvis rises 0.5 m, and that is what makes the
  // elbows bend.
  high.pelvis.y += 0.5;
  high.tilt = 98;
  hands(high, {0.0, kBar, half}, {-0.6, -1, 0.8});
  high.neck = -5;
  // The hands go one in front of the other on the centre line, at x 0.08 and -0.08, which replaces
  // the spread given by `half`. Both poses get the same turn so the body does not spin between
  // them.
  if (commando) {
    hand(low, R, {0.08, kBar, 0.0}, {-0.3, -1, 0.8});
    hand(low, L, {-0.08, kBar, -0.0}, {-0.3, -1, 0.8});
    hand(high, R, {0.08, kBar, 0.0}, {-0.3, -1, 0.8});
    hand(high, L, {-0.08, kBar, -0.0}, {-0.3, -1, 0.8});
    high.turn = 50;
    low.turn = 50;
    high.pelvis.z = 0.12;
  }
  // Starting again from `low` throws away the 0.5 m pull. Just 0.07 m of lift and the shoulder
  // change from 0.06 to -0.04 remain, so the arms stay almost straight.
  if (scapular) {
    high = low;
    high.pelvis.y += 0.07;
    low.shrug = 0.06;
    high.shrug = -0.04;
  }
  // The peak has the pelvis at 2.25 - 0.35 = 1.90 m and the hands at 2.27 m, so the trunk ends up
  // above the bar. This comes after the scapular block and would override its peak.
  if (muscle_up) {
    high.pelvis = {0.05, kBar - 0.35, 0};
    high.tilt = 88;
    hands(high, {0.1, kBar + 0.02, half}, {-1, 0, 0.3});
  }
  if (assisted) {
    // Both poses need the bent legs, because the knee pad is drawn under the knees in each of
    // them.
    for (Pose* p : {&low, &high}) {
      legs(*p, 90, 0, 90);
      p->footMode = {FootMode::Shin, FootMode::Shin};
      p->foot = {60, 60};
    }
  }
  // A hang is one still picture, but start and peak are both filled with the same pose; the raised
  // pose is dropped.
  if (hang) {
    plan.single = true;
    low.shrug = 0.05;
    plan.start = low;
    plan.peak = low;
  } else {
    plan.start = low;
    plan.peak = high;
  }
  if (rings) {
    plan.prop("rings", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.handsMid().x, kBar + 0.6, 0}, {k.arm(R).hand, k.arm(L).hand}, true);
    });
  } else if (assisted) {
    plan.prop("assisted_pullup_machine", [half](Scene& s, const Skeleton& k, const Skeleton&) {
      // The pad follows the current knees, so the platform rises and sinks with the body while the
      // upright and the bar stay where they are.
      const Vec3 knee = lerp(k.leg(R).knee, k.leg(L).knee, 0.5);
      props::pad(s, {knee.x - 0.22, knee.y - 0.07, 0}, {knee.x + 0.1, knee.y - 0.07, 0}, 0.4, 0.07, kUp);
      props::post(s, {knee.x - 0.2, knee.y - 0.1, 0}, {-0.5, 0.6, 0}, 0.025);
      // The centre height and the vertical extent are the same number here and in the other
      // machine uprights. Change both together, or the column leaves the floor.
      s.box({-0.55, 1.25, 0}, {0.07, 0, 0}, {0, 1.25, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      props::post(s, {-0.55, kBar, 0}, {0.0, kBar, 0}, 0.03, -0.2);
      props::pull_up_bar(s, {0.0, kBar, 0}, half + 0.15, false);
      s.box({-0.2, 0.03, 0}, {0.55, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
    });
  } else {
    plan.prop("pull_up_bar", [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::pull_up_bar(s, {first.handsMid().x, kBar, 0}, 0.7, true);
    });
  }
  if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 knee = k.leg(R).knee;
      props::band(s, {k.arm(R).hand, knee + Vec3{0, -0.05, 0}, k.arm(L).hand});
    });
  }
  if (e.uses("plates")) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The chain is a V from the two sides of the pelvis to this point. The plate's centre is
      // 0.13 m lower with a radius of 0.16 m, so its rim overlaps the chain by 0.03 m and the two
      // look joined.
      const Vec3 hang = k.pelvis.at({0.1, -0.35, 0});
      s.line({k.pelvis.at({0.1, 0, 0.14}), hang, k.pelvis.at({0.1, 0, -0.14})}, 0.01, palette::iron);
      props::plate(s, hang - Vec3{0, 0.13, 0}, k.pelvis.right, 0.16);
    });
  }
  return plan;
}

// Starts with the arms up and peaks with them down. Straight-arm work swings the hands about the
// shoulders, while the other forms draw them in to the chest.
Plan pulldown(const PlannedExercise& e) {
  Plan plan;
  plan.family = "pulldown";
  plan.camera = {20, 8};
  const bool kneeling = e.has("kneeling");
  const bool single = e.has("single");
  const bool close = e.has("close");
  const bool reverse = e.has("reverse");
  const bool straight = e.has("straight") || e.has("pullover");
  const double half = close ? 0.06 : reverse ? 0.18 : 0.38;
  Pose base = kneeling ? kit::kneeling() : straight ? stand(0.14) : kit::seated(0.48, -10);
  if (straight) {
    base.pelvis = {-0.1, Body::standingPelvis - 0.05, 0};
    base.tilt = 70;
    feet(base, {0.05, kAnkle, 0.14}, kForward);
  }
  Pose up = base, down = base;
  if (straight) {
    const double w = e.has("rope") ? -0.08 : 0.05;
    reach_from_shoulders(up, {0.45, 0.35, w}, {-1, 0, 0.2});
    reach_from_shoulders(down, {0.15, -0.55, w}, {-1, 0, 0.2});
  } else {
    // This helper measures from the shoulder, while `hands` below measures from the middle of the
    // chest, hence the 0.18 taken off. The usual 0.38 becomes 0.20 outward and the close 0.06
    // becomes 0.12 inward.
    reach_from_shoulders(up, {0.1, 0.58, half - 0.18}, {0, 0, 1});
    hands(down, {0.16, 0.44, half}, {-0.6, -1, 0.6}, Space::Chest);
  }
  // The left arm is set last because the calls above placed both arms.
  if (single) {
    arm(up, L, 10, 90, 10);
    arm(down, L, 10, 90, 10);
  }
  plan.start = up;
  plan.peak = down;
  // A band is drawn only when neither machine is listed. An exercise that names none of the three
  // falls through to the cable.
  const bool band = e.uses("resistance_band") && !e.uses("cable") && !e.uses("lat_pulldown_machine");
  if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // Taken from `first` so the anchor stays still while the band stretches between it and the
      // moving hands.
      const Vec3 anchor = first.handsMid() + Vec3{0.3, 0.6, 0};
      props::band(s, {k.arm(R).hand, anchor, k.arm(L).hand});
      s.box(anchor + Vec3{0.05, 0, 0}, {0.05, 0, 0}, {0, 0.04, 0}, {0, 0, 0.3}, palette::frame);
    });
  } else if (e.uses("lat_pulldown_machine")) {
    plan.prop("lat_pulldown_machine", [close](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.2, 0.48, 0}, {0.3, 0.48, 0}, 0.42, 0.08, kUp);
      // The thigh roller belongs to the machine, so it keeps the place of the first skeleton's
      // knee.
      const Vec3 knee = first.leg(R).knee;
      s.cylinder({knee.x - 0.05, knee.y + 0.1, 0.22}, {knee.x - 0.05, knee.y + 0.1, -0.22}, 0.045, palette::pad);
      props::post(s, {knee.x - 0.05, knee.y + 0.1, 0}, {0.35, 0.1, 0}, 0.025);
      s.box({0.45, 1.2, 0}, {0.07, 0, 0}, {0, 1.2, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      props::post(s, {0.45, 2.35, 0}, {0.0, 2.4, 0}, 0.04, -0.3);
      s.disc({0.0, 2.4, 0}, {0, 0, 1}, 0.06, 0.03, palette::iron, -0.2);
      const Vec3 mid = k.handsMid();
      s.line({{0.0, 2.4, 0}, mid}, 0.008, palette::cable);
      if (close) {
        s.line({k.arm(R).hand, mid + Vec3{0, 0.08, 0}, k.arm(L).hand}, 0.02, palette::iron);
      } else {
        const Vec3 axis = normalized(k.arm(R).hand - k.arm(L).hand);
        // The points run from the left end to the right end in order, since the line would double
        // back otherwise. The bar is 1.2 m long about the hands, with its ends 0.05 m above the
        // grips.
        s.line({mid - axis * 0.6 + Vec3{0, 0.05, 0}, k.arm(L).hand, k.arm(R).hand, mid + axis * 0.6 + Vec3{0, 0.05, 0}},
               0.022, palette::steel);
      }
      props::post(s, {0.2, 0.02, 0}, {0.2, 0.44, 0}, 0.04);
      s.box({0.2, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
    });
  } else {
    const bool rope = e.has("rope");
    plan.prop("cable", [single, straight, rope](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The pulley is set ahead of the first hand position and stays there. Straight-arm pulls use
      // 0.6 m, not 0.15 m, so that the cable clears the outstretched arms.
      const Vec3 top{first.handsMid().x + (straight ? 0.6 : 0.15), 2.3, 0};
      if (single) {
        props::cable_tower(s, top, {k.arm(R).hand});
      } else {
        props::cable_tower(s, top, {k.handsMid()}, rope);
        if (!rope) s.cylinder(k.arm(L).hand, k.arm(R).hand, 0.015, palette::steel);
      }
    });
  }
  return plan;
}

// Three groups leave early with their own body position: inverted rows, renegade rows, and seated
// or cable rows. What is left shares one bent-over base that the later blocks adapt, so a new
// variant has to be placed before or after those returns with care.
Plan row(const PlannedExercise& e) {
  Plan plan;
  plan.family = "row";
  plan.camera = {18, 8};
  const Held held = held_of(e);
  const bool seated = e.has("seated") || (e.uses("cable") && !e.has("high") && !e.has("single")) ||
                      (e.has("band") && e.uses("resistance_band"));
  const bool single_cable = e.uses("cable") && e.has("single");
  const bool high_cable = e.has("high") && e.uses("cable");
  const bool one_arm = (e.has("dumbbell") && e.has("row") && e.uses("flat_bench")) || e.has("kroc");
  const bool incline = e.uses("incline_bench");
  const bool seal = e.has("seal");
  const bool inverted = e.has("inverted") || e.uses("rings") || e.uses("suspension_trainer");
  const bool renegade = e.has("renegade");
  const bool meadows = e.has("meadows");
  const bool t_bar = e.has("t");
  const bool gorilla = e.has("gorilla");
  const bool smith = e.uses("smith_machine");
  const bool underhand = e.has("underhand");
  const bool wide = e.has("wide");
  if (inverted) {
    Pose low;
    low.tilt = 152;
    low.pelvis = {-0.35, 0.55, 0};
    low.neck = 20;
    feet(low, {-1.2, kAnkle, 0.12}, {0, 1, 0});
    low.footMode = {FootMode::Shin, FootMode::Shin};
    low.foot = {-20, -20};
    Pose high = low;
    high.tilt = 165;
    high.pelvis = {-0.2, 0.82, 0};
    const double bar_y = 1.2;
    // Both poses hold the same point, 1.2 m up, while the pelvis rises from 0.55 to 0.82 m, so the
    // body moves to the bar. The feet keep their target through the copy.
    hands(low, {0.25, bar_y, 0.26}, {0, -1, 0.5});
    hands(high, {0.25, bar_y, 0.26}, {-1, -0.3, 1});
    plan.start = low;
    plan.peak = high;
    if (e.uses("rings") || e.uses("suspension_trainer")) {
      const bool ring = e.uses("rings");
      plan.prop(ring ? "rings" : "suspension_trainer", [ring](Scene& s, const Skeleton& k, const Skeleton& first) {
        props::straps(s, {first.handsMid().x + 0.1, 2.4, 0}, {k.arm(R).hand, k.arm(L).hand}, ring);
      });
    } else {
      plan.prop("smith_machine", [bar_y](Scene& s, const Skeleton&, const Skeleton& first) {
        props::smith_frame(s, first.handsMid().x);
        // A plate radius of zero asks for a bare bar, and the hands of `first` keep it still while
        // the body rises.
        props::barbell(s, first.arm(L).hand, first.arm(R).hand, 0.0);
        (void)bar_y;
      });
    }
    return plan;
  }
  if (renegade) {
    Pose low = plank();
    Pose high = low;
    // Only the right hand leaves the floor; the left keeps its plank target and carries the turned
    // trunk.
    hand(high, R, {0.12, 0.3, 0.2}, {-1, 0.3, 0.4}, Space::Chest);
    high.turn = 18;
    grip(low, {1, 0, 0});
    grip(high, {1, 0, 0});
    plan.start = low;
    plan.peak = high;
    hold(plan, e);
    return plan;
  }
  if (seated || single_cable || high_cable) {
    const bool band = e.uses("resistance_band") && !e.uses("cable");
    Pose base = kit::seated(0.0, 0);
    // The seated pose is lowered to the floor, with the feet braced 0.82 m ahead and 0.2 m up.
    // High and single-arm cables replace this base below.
    base.pelvis = {0, 0.12, 0};
    feet(base, {0.82, 0.2, 0.14}, {0.3, 1, 0});
    base.footMode = {FootMode::Shin, FootMode::Shin};
    base.foot = {0, 0};
    if (high_cable) {
      base = kit::kneeling();
      base.tilt = 88;
    }
    // This runs after the high-cable block, so a high single-arm row stands but keeps the high arm
    // path chosen further down.
    if (single_cable) {
      base = stand(0.14);
      foot(base, R, {-0.25, kAnkle, 0.14});
      foot(base, L, {0.25, kAnkle, 0.14});
      base.tilt = 80;
    }
    Pose out = base, in = base;
    // Leaning back only in the outstretched pose gives the trunk some movement; the high cable row
    // moves the arms alone.
    if (!high_cable) out.tilt = 102;
    const double half = wide ? 0.3 : 0.06;
    if (high_cable) {
      reach_from_shoulders(out, {0.4, 0.4, 0.0}, {0, -1, 0.4});
      hands(in, {0.12, 0.38, 0.22}, {-1, -0.6, 0.6}, Space::Chest);
    } else {
      hands(out, {0.62, 0.1, half}, {-1, -0.3, 0.3}, Space::Chest);
      hands(in, {0.14, 0.12, half + 0.06}, {-1, -0.3, 0.2}, Space::Chest);
    }
    if (single_cable) {
      hand(out, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
      hand(in, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    }
    grip(out, {0, 1, 0});
    grip(in, {0, 1, 0});
    plan.start = out;
    plan.peak = in;
    plan.prop(band ? "resistance_band" : "cable", [band, high_cable](Scene& s, const Skeleton& k,
                                                                     const Skeleton& first) {
      if (band) {
        const Vec3 f = first.feetMid();
        // The band goes from the right hand round the right and left sides of the feet to the left
        // hand. Keeping that order stops the two strands from crossing.
        props::band(s, {k.arm(R).hand, {f.x + 0.05, f.y + 0.05, 0.1}, {f.x + 0.05, f.y + 0.05, -0.1}, k.arm(L).hand});
        return;
      }
      const Vec3 h = first.handsMid();
      props::cable_tower(s, {h.x + 0.8, high_cable ? 2.0 : 0.25, 0}, {k.handsMid()}, false);
    });
    return plan;
  }
  // Bent over (free weights), chest supported, or one hand and knee on a bench.
  Pose base = stand(0.15);
  base.pelvis = {-0.28, 0.86, 0};
  // A smaller angle is closer to level: 5 puts the trunk almost parallel to the floor, 22 is the
  // usual lean, and 30 is the more upright underhand row.
  base.tilt = underhand ? 30 : e.has("pendlay") ? 5 : 22;
  base.neck = -25;
  feet(base, {0.02, kAnkle, 0.15}, kForward);
  if (one_arm) {
    // The base is replaced as a whole, so the lean chosen above does not apply. The right foot
    // stands on the floor while the left foot and left hand are set at 0.5 m for the bench drawn
    // later.
    base = quadruped();
    base.pelvis = {-0.2, 0.92, 0};
    base.tilt = 8;
    foot(base, R, {-0.3, kAnkle, 0.22}, kForward);
    base.footMode[0] = FootMode::Flat;
    foot(base, L, {-0.55, 0.5, 0.08}, {0, -1, 0});
    hand(base, L, {0.45, 0.5, 0.12}, {-1, 0, 0.2});
  }
  if (incline || seal) {
    // The chest-supported base also replaces everything before it. The incline version puts the
    // feet back on the floor; the seal row lies level with the pelvis at 1.0 m and keeps the legs
    // that `prone` gave it.
    base = prone(0, 0);
    base.tilt = incline ? 35 : 0;
    base.pelvis = incline ? Vec3{0, 0.85, 0} : Vec3{-0.1, 1.0, 0};
    base.neck = -10;
    if (incline) {
      feet(base, {-0.45, kAnkle, 0.15}, kForward);
      base.footMode = {FootMode::Flat, FootMode::Flat};
    }
  }
  if (meadows) {
    foot(base, R, {0.25, kAnkle, 0.2});
    foot(base, L, {-0.25, kAnkle, 0.15});
    hand(base, L, {0.0, 0.1, 0.15}, {-1, 0, 0.4}, Space::Pelvis);
  }
  if (t_bar) {
    base.pelvis.x = -0.35;
    feet(base, {0.0, kAnkle, 0.22}, {1, 0, 0.4});
  }
  if (gorilla) {
    base.pelvis = {-0.3, 0.75, 0};
    base.tilt = 15;
    feet(base, {0.0, kAnkle, 0.33}, {1, 0, 0.5});
  }
  Pose low = base, high = base;
  // Half the grip width, first match first: a wide T-bar row takes 0.38, a plain one 0.06, and
  // other bars 0.26.
  const double half = wide ? 0.38 : t_bar ? 0.06 : held == Held::Barbell || smith ? 0.26 : 0.2;
  // Hangs the hands about 0.6 m under the shoulders. The shoulder position comes from resolving
  // the pose, so the pelvis and tilt must be final before this is called.
  auto hang = [&](Pose& p) {
    const Skeleton k = resolve(p);
    for (Side s : {R, L}) {
      if ((one_arm || meadows) && s == L) continue;
      if (gorilla && s == L) {
        const Vec3 sh = k.arm(s).shoulder;
        // Hand targets count z outward on either side, while a resolved left shoulder has a
        // negative z. Flipping the sign turns -0.18 into 0.18, and 0.03 more gives 0.21.
        hand(p, s, {sh.x + 0.02, 0.26, sh.z * -1 + 0.03}, {-1, 0, 0.3});
        continue;
      }
      const Vec3 sh = k.arm(s).shoulder;
      hand(p, s, {sh.x + 0.04, sh.y - 0.6 + (seal ? -0.05 : 0), half}, {-1, 0, 0.3});
    }
  };
  hang(low);
  for (Side s : {R, L}) {
    // A supporting left hand already has its place from the base pose, and rowing it as well would
    // lift it off its support.
    if ((one_arm || meadows || gorilla) && s == L) continue;
    hand(high, s, {-0.02, 0.1, half + 0.02}, {-1, -0.3, 0.2}, Space::Chest);
  }
  // `hang` touched only the low pose, so the left hand's resting place is repeated here. Without
  // it the idle arm would move between the pictures.
  if (gorilla) {
    const Skeleton k = resolve(low);
    const Vec3 sh = k.arm(L).shoulder;
    hand(high, L, {sh.x + 0.02, 0.26, -sh.z + 0.03}, {-1, 0, 0.3});
  }
  if (held == Held::Dumbbells || held == Held::OneDumbbell || held == Held::Kettlebells) {
    grip(low, {1, 0, 0});
    grip(high, {1, 0, 0});
  }
  plan.start = low;
  plan.peak = high;
  if (e.uses("landmine")) {
    plan.prop("landmine", [meadows](Scene& s, const Skeleton& k, const Skeleton& first) {
      const Vec3 h = meadows ? k.arm(R).hand : k.handsMid();
      // The Meadows row pivots 1.3 m to the left of the hand, so the bar lies across the body.
      // Otherwise the pivot is 1.3 m behind, on the centre line.
      props::landmine(s, {first.handsMid().x + (meadows ? 0.0 : -1.3), 0.02, meadows ? -1.3 : 0}, h);
      if (!meadows) s.cylinder(k.arm(R).hand, k.arm(L).hand, 0.015, palette::iron);
    });
  } else if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else if (gorilla || (held == Held::Kettlebells && !one_arm)) {
    plan.prop("kettlebell", [gorilla](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        if (!gorilla && side == L) continue;
        kettlebell_in(s, k.arm(side), false);
      }
    });
  } else {
    hold(plan, e, one_arm || meadows ? Held::OneDumbbell : Held::Auto, 0.2);
  }
  if (one_arm) {
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
      const double x = first.arm(L).hand.x;
      // The bench is fitted to the supporting limbs, from 0.2 m behind the left knee to 0.15 m
      // past the left hand, so it follows changes to that pose.
      props::flat_bench(s, first.leg(L).knee.x - 0.2, x + 0.15, 0.45);
    });
  }
  if (incline || seal) {
    plan.prop(incline ? "incline_bench" : "flat_bench", [incline](Scene& s, const Skeleton&, const Skeleton& first) {
      const Vec3 hip = first.pelvis.origin;
      if (incline) {
        // The figure faces down, so the pad runs along the front of the chest, at +0.14 in the
        // chest's own frame.
        props::pad(s, {hip.x - 0.1, hip.y - 0.08, 0}, first.chest.at({0.14, 0.42, 0}), 0.3, 0.07, {-1, 1, 0});
        props::post(s, {hip.x - 0.1, 0.02, 0}, {hip.x - 0.05, hip.y - 0.2, 0}, 0.03);
        props::feet_bar(s, {hip.x - 0.1, 0, 0}, 0.22);
      } else {
        s.box({hip.x + 0.2, 0.45, 0}, {0.6, 0, 0}, {0, 0.05, 0}, {0, 0, 0.16}, palette::pad, -0.2);
        for (double x : {hip.x - 0.3, hip.x + 0.7}) props::post(s, {x, 0.02, 0}, {x, 0.85, 0}, 0.03, -0.3);
        props::pad(s, {hip.x - 0.4, 0.9, 0}, {hip.x + 0.8, 0.9, 0}, 0.32, 0.08, kUp);
      }
    });
  }
  return plan;
}

// The arms get the same offsets in both poses, so the movement comes from `shrug` alone, from
// -0.02 up to 0.07.
Plan shrug(const PlannedExercise& e) {
  Plan plan;
  plan.family = "shrug";
  plan.camera = {28, 8};
  const Held held = held_of(e);
  const bool behind = e.has("behind");
  const bool overhead = e.has("overhead");
  const bool seated = e.has("seated");
  const bool machine = e.uses("shrug_machine");
  const bool cable = e.uses("cable");
  const bool smith = e.uses("smith_machine");
  Pose low = seated ? kit::seated(0.45) : stand(0.14);
  Pose high = low;
  high.shrug = 0.07;
  low.shrug = -0.02;
  const double half = held == Held::Dumbbells || held == Held::TrapBar || machine || cable ? 0.05 : 0.08;
  for (Pose* p : {&low, &high}) {
    // An overhead shrug ignores the behind-the-back offset.
    if (overhead)
      reach_from_shoulders(*p, {0, 0.58, 0.2}, {0, 0, 1});
    else
      hang_arms(*p, half, behind ? -0.12 : 0.05);
  }
  if (held == Held::Dumbbells) {
    grip(low, {1, 0, 0});
    grip(high, {1, 0, 0});
  }
  plan.start = low;
  plan.peak = high;
  if (machine) {
    plan.prop("shrug_machine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        s.cylinder(h - Vec3{0.1, 0, 0}, h + Vec3{0.1, 0, 0}, 0.022, palette::iron);
        // Handles and their arms follow the current hands at the same height, so they slide up the
        // upright as the shoulders rise.
        props::post(s, h + Vec3{0.1, 0, 0}, {0.5, h.y, h.z}, 0.025);
      }
      s.box({0.55, 0.9, 0}, {0.07, 0, 0}, {0, 0.9, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      props::pad(s, {0.45, 1.4, 0}, {0.45, 1.6, 0}, 0.4, 0.06, {-1, 0, 0});
      s.box({0.2, 0.03, 0}, {0.45, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
    });
  } else if (cable) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // Two low pulleys stand 0.75 m out on either side, one per hand, so the cables do not cross
      // the legs.
      props::cable_tower(s, {0.05, 0.12, 0.75}, {k.arm(R).hand});
      props::cable_tower(s, {0.05, 0.12, -0.75}, {k.arm(L).hand});
    });
  } else if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else {
    hold(plan, e, Held::Auto, 0.2);
  }
  if (seated) {
    // The bench top of 0.45 matches the seat height given to `seated` above; change them together.
    plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton&) { props::flat_bench(s, -0.45, 0.3, 0.45); });
  }
  return plan;
}

// Face down on the floor, with the pelvis at the same height in both poses. The reach goes from
// 0.04 to -0.05 while the arms open slightly.
Plan scapular_retraction(const PlannedExercise&) {
  Plan plan;
  plan.family = "scapular retraction";
  plan.camera = {40, 16};
  Pose a = prone(0, 0);
  a.pelvis = {0, 0.11, 0};
  arms(a, 80, 90, 85, 0);
  a.reach = 0.04;
  Pose b = a;
  b.reach = -0.05;
  arms(b, 95, 110, 85, 0);
  plan.start = a;
  plan.peak = b;
  return plan;
}

// One still picture, so start and peak are the same pose.
Plan rope_climb(const PlannedExercise&) {
  Plan plan;
  plan.family = "rope climb";
  plan.single = true;
  plan.camera = {25, 6};
  Pose p;
  p.pelvis = {-0.05, 1.3, 0};
  p.tilt = 95;
  // The hands grip 0.25 m apart in height on the centre line, with the right one on top, so both
  // meet the rope.
  hand(p, R, {0.02, 2.55, 0.0}, {-0.3, -1, 0.5});
  hand(p, L, {0.02, 2.3, 0.0}, {-0.3, -1, 0.5});
  leg(p, R, 60, 0, 90);
  leg(p, L, 40, 0, 80);
  p.footMode = {FootMode::Shin, FootMode::Shin};
  p.foot = {40, 40};
  plan.start = p;
  plan.peak = p;
  plan.prop("climbing_rope", [](Scene& s, const Skeleton& k, const Skeleton&) {
    const Vec3 x = k.handsMid();
    // The rope takes its x from the hands and so passes through the grip. Its lower end drifts 0.1
    // m forward to look slack.
    props::rope(s, {{x.x, 3.1, 0}, {x.x, 2.0, 0}, {x.x + 0.02, 1.0, 0}, {x.x + 0.1, 0.02, 0.05}}, 0.04);
  });
  return plan;
}

}  // namespace pictures
