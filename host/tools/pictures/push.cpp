// Presses lying and standing, flies, push-ups and dips.
#include "figure.h"
#include "kit.h"
#include "movements.h"

namespace pictures {
using namespace kit;

namespace {

// Turns planned presses, flies, push-ups and dips into plans that can be drawn. Lying movements
// first choose a support, which sets the body position and later the bench or ball drawn under it,
// so `lying` and `add_support` must agree on heights. Push-ups instead work the body angle out
// from the wanted shoulder height, and dips keep the hands still while the body sinks. In general
// the start pose is finished and copied before the peak is changed, and a call that places both
// arms comes before one that overrides the left. Equipment callbacks use `first` for things that
// stay put and `k` for things that move.
enum class Support { Flat, Incline, Decline, Floor, Ball };

// The order settles mixed descriptions: an incline press on a stability ball counts as Ball.
// Anything that names no support is treated as flat, whether or not a bench is listed.
Support support_of(const PlannedExercise& e) {
  if (e.uses("stability_ball")) return Support::Ball;
  if (e.has("incline") || e.uses("incline_bench")) return Support::Incline;
  if (e.has("decline") || e.uses("decline_bench")) return Support::Decline;
  if (e.has("floor")) return Support::Floor;
  return Support::Flat;
}

// Lying on a bench (or the floor, or a ball) with the feet on the floor.
Pose lying(Support support, bool legs_up = false) {
  // 0.45 is also the top height of the flat bench drawn in `add_support`, so the two have to
  // change together.
  const double top = support == Support::Floor ? 0.0 : 0.45;
  Pose p = supine(0, top);
  p.neck = 8;
  // Tilt is the direction from hips to head, with 180 lying level. At 142 the sine is about 0.62,
  // so the head is well above the hips; at 198 it is about -0.31, so the head is lower. Flat keeps
  // what `supine` gave.
  switch (support) {
    case Support::Incline:
      p.tilt = 142;
      p.pelvis = {0.05, 0.56, 0};
      break;
    case Support::Decline:
      p.tilt = 198;
      p.pelvis = {-0.05, 0.62, 0};
      break;
    case Support::Ball:
      p.tilt = 172;
      p.pelvis = {0.25, 0.52, 0};
      break;
    case Support::Floor:
      p.pelvis = {0, 0.11, 0};
      break;
    case Support::Flat:
      break;
  }
  if (support == Support::Floor) {
    // With `legs_up` the legs are left for the caller to set, as the Larsen press does. The
    // decline case below ignores the flag, because its feet are hooked at the end of the bench.
    if (!legs_up) feet(p, {p.pelvis.x + 0.45, kAnkle, 0.16}, {0, 1, 0.2});
  } else if (support == Support::Decline) {
    feet(p, {p.pelvis.x + 0.55, 0.42, 0.12}, {0.4, 1, 0.1});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {-20, -20};
  } else if (!legs_up) {
    // Foot targets are counted from the pelvis, because the cases above move it to different
    // places.
    feet(p, {p.pelvis.x + 0.62, kAnkle, 0.28}, {1, 0.6, 0.3});
  }
  return p;
}

void add_support(Plan& plan, Support support, const PlannedExercise& e) {
  switch (support) {
    case Support::Flat:
      // The bench appears only when the listed equipment implies one, so a flat exercise without
      // any of these is drawn with no support.
      if (e.uses("flat_bench") || e.uses("smith_machine") || e.uses("barbell") || e.uses("dumbbell") || e.uses("cable"))
        plan.prop("flat_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
          const double x = first.pelvis.origin.x;
          // The body lies with its head towards negative x, hence 0.85 m of bench behind the
          // pelvis and just 0.3 m in front.
          props::flat_bench(s, x - 0.85, x + 0.3, 0.45);
        });
      break;
    case Support::Incline:
      incline_bench_seat(plan);
      break;
    case Support::Decline:
      plan.prop("decline_bench", [](Scene& s, const Skeleton&, const Skeleton& first) {
        const Vec3 hip = first.pelvis.origin;
        // This point lies behind the chest, near the head. The pad and the head post are both
        // measured from it, so they follow the tilt chosen in `lying`.
        const Vec3 head = first.chest.at({-0.12, 0.45, 0});
        props::pad(s, {hip.x + 0.25, hip.y - 0.06, 0}, head, 0.3, 0.07, kUp);
        props::post(s, {hip.x, 0.02, 0}, {hip.x, hip.y - 0.15, 0}, 0.03);
        props::post(s, {head.x + 0.2, 0.02, 0}, {head.x + 0.2, head.y - 0.08, 0}, 0.03);
        const Vec3 knee = first.leg(R).knee;
        // The leg support is placed from the resolved knee, so that the roller ends up at the legs
        // whatever their length.
        props::post(s, {hip.x + 0.3, hip.y - 0.1, 0}, {knee.x + 0.12, knee.y - 0.12, 0}, 0.025);
        s.cylinder({knee.x + 0.12, knee.y - 0.1, 0.2}, {knee.x + 0.12, knee.y - 0.1, -0.2}, 0.045, palette::pad);
        props::feet_bar(s, {hip.x, 0, 0}, 0.22);
        props::feet_bar(s, {head.x + 0.2, 0, 0}, 0.22);
      });
      break;
    case Support::Ball:
      plan.prop("stability_ball", [](Scene& s, const Skeleton&, const Skeleton& first) {
        const Vec3 back = first.chest.at({-0.1, 0.25, 0});
        // Centre height and radius are both 0.32, so the ball rests on the floor, directly under
        // the upper back.
        props::ball(s, {back.x, 0.32, 0}, 0.32, hex(0x4f9bd9), -0.3);
      });
      break;
    case Support::Floor:
      break;
  }
}

}  // namespace

// Starts with the arms straight and peaks with the weight at the chest. Hand targets are in the
// chest's frame, where the first number is the distance out from the chest, so the same figures
// serve flat, incline and decline.
Plan bench_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "bench press";
  plan.camera = {12, 10};
  const Support support = support_of(e);
  const bool smith = e.uses("smith_machine");
  const Held held = held_of(e);
  const bool dumbbells = held == Held::Dumbbells || held == Held::OneDumbbell;
  const bool kettle = held == Held::Kettlebells;
  const bool single = e.has("single");
  const bool neutral = e.has("neutral") || e.has("squeeze");
  const bool squeeze = e.has("squeeze");
  const bool close = e.has("close");
  const bool wide = e.has("wide");
  const bool larsen = e.has("larsen");
  // Half the grip width, first match first. A close grip is 0.10 with dumbbells but 0.16 on a bar,
  // and a squeeze press brings the hands to 0.07 whatever else is asked for.
  const double half = squeeze ? 0.07 : close ? (dumbbells ? 0.1 : 0.16) : wide ? 0.42 : dumbbells ? 0.24 : 0.28;
  Pose top = lying(support, larsen);
  // The legs are set before the copy, so both poses hold them out straight.
  if (larsen) legs(top, 2, 90, 0);
  Pose bottom = top;
  hands(top, {0.62, 0.3, half}, {-1, -0.2, 0.5}, Space::Chest);
  // How far from the chest the weight stops: 0.13 normally, 0.2 for pin and Spoto presses that end
  // early, and 0.06 on the floor. Floor is tested first and beats the others.
  const double chest = support == Support::Floor ? 0.06 : e.has("pin") || e.has("spoto") ? 0.2 : 0.13;
  // Dumbbells travel outward as they come down, here from 0.24 to 0.30 on each side; a bar keeps
  // its grip width.
  hands(bottom, {chest, 0.27, half + (dumbbells ? 0.06 : 0)}, {-1, -0.3, close ? 0.3 : 1.0}, Space::Chest);
  if (single) {
    hands(top, {0.62, 0.3, half}, {-1, -0.2, 0.5}, Space::Chest);
    // The idle left arm gets the same pose in both pictures. This has to follow the `hands` calls,
    // which place both arms.
    arm(top, L, 30, 90, 80);
    arm(bottom, L, 30, 90, 80);
  }
  if (dumbbells || kettle) {
    // The grip direction turns the handle: along the body for a neutral grip, across it otherwise.
    // A bar does not need it.
    const Vec3 g = neutral ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    grip(top, g);
    grip(bottom, g);
  }
  plan.start = top;
  plan.peak = bottom;
  add_support(plan, support, e);
  if (smith) {
    plan.prop("smith_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::smith_frame(s, first.handsMid().x);
      props::barbell(s, k.arm(L).hand, k.arm(R).hand, 0.2);
    });
  } else if (kettle) {
    plan.prop("kettlebell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      for (Side side : {R, L}) kettlebell_in(s, k.arm(side), true);
    });
  } else {
    hold(plan, e, single ? Held::OneDumbbell : Held::Auto, 0.22);
  }
  if (e.has("pin")) {
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton& first) {
      // The pins sit 0.08 m above the chest of the first skeleton, level and still while the bar
      // comes down to them.
      props::rack_pins(s, first.handsMid().x, chest_point(first).y + 0.08, 0.6);
    });
  }
  return plan;
}

// The hands keep to a wide arc, from 0.1 to 0.62 out to the side, while their distance from the
// chest drops from 0.62 to 0.12. `cable_fly` also calls this for the incline bench, which is why
// cables are handled here.
Plan dumbbell_fly(const PlannedExercise& e) {
  Plan plan;
  plan.family = "fly";
  plan.camera = {35, 14};
  const Support support = support_of(e);
  Pose top = lying(support);
  Pose bottom = top;
  hands(top, {0.62, 0.3, 0.1}, {-0.3, 0, 1}, Space::Chest);
  hands(bottom, {0.12, 0.32, 0.62}, {-0.5, -0.2, 0.3}, Space::Chest);
  grip(top, {0, 1, 0});
  grip(bottom, {0, 1, 0});
  plan.start = top;
  plan.peak = bottom;
  add_support(plan, support, e);
  if (e.uses("cable")) {
    plan.prop("cable", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      // Both pulleys stand level with the chest, low down and 1.0 m out to either side, so the
      // cables pull the arms open.
      const double x = chest_point(first).x;
      props::cable_tower(s, {x, 0.15, 1.0}, {k.arm(R).hand});
      props::cable_tower(s, {x, 0.15, -1.0}, {k.arm(L).hand});
    });
  } else {
    hold(plan, e);
  }
  return plan;
}

// The support is flat whatever the exercise says. The hands move from above the chest to a point
// 0.92 along the trunk, which is past the head.
Plan pullover(const PlannedExercise& e) {
  Plan plan;
  plan.family = "pullover";
  plan.camera = {14, 10};
  const bool barbell = e.uses("barbell");
  Pose top = lying(Support::Flat);
  Pose back = top;
  // With a dumbbell the hands are almost together, 0.04 from the centre, because both hold the
  // same one.
  hands(top, {0.6, 0.3, barbell ? 0.2 : 0.04}, {-0.3, 0, 1}, Space::Chest);
  hands(back, {0.05, 0.92, barbell ? 0.2 : 0.04}, {1, 0.2, 0.6}, Space::Chest);
  if (!barbell) {
    grip(top, {1, 0, 0});
    grip(back, {1, 0, 0});
  }
  plan.start = top;
  plan.peak = back;
  add_support(plan, Support::Flat, e);
  if (barbell) {
    hold(plan, e, Held::Barbell, 0.15);
  } else {
    plan.prop("dumbbell", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // One dumbbell sits between the hands, pushed 0.03 m on from the wrist and lined up with the
      // right forearm. Taking both from the current pose lets it swing with the arms.
      props::dumbbell(s, k.handsMid() + normalized(k.arm(R).hand - k.arm(R).wrist) * 0.03,
                      normalized(k.arm(R).hand - k.arm(R).elbow), 1.15);
    });
  }
  return plan;
}

// Starts with the handles at the chest and peaks with the arms out, the reverse of `bench_press`.
Plan machine_chest_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "machine chest press";
  plan.camera = {20, 8};
  const double lift = e.has("incline") ? 0.2 : e.has("decline") ? -0.12 : 0;
  Pose back = kit::seated(0.48, -12);
  Pose out = back;
  hands(back, {0.1, 0.28 + lift, 0.26}, {-1, -0.2, 1}, Space::Chest);
  // The height offset grows by 1.6 on the way out, which slopes the path. An incline press goes
  // from 0.28 + 0.2 = 0.48 to 0.24 + 0.32 = 0.56, and a level one from 0.28 to 0.24.
  hands(out, {0.62, 0.24 + lift * 1.6, 0.24}, {-1, -0.2, 0.5}, Space::Chest);
  grip(back, {0, 1, 0});
  grip(out, {0, 1, 0});
  plan.start = back;
  plan.peak = out;
  plan.prop("chest_press_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
    props::pad(s, {-0.22, 0.48, 0}, {0.3, 0.48, 0}, 0.42, 0.08, kUp);
    const Vec3 top = first.chest.at({-0.14, 0.55, 0});
    props::pad(s, {-0.2, 0.56, 0}, top, 0.4, 0.08, {1, 0, 0});
    props::post(s, {-0.25, 0.02, 0}, {-0.25, 0.45, 0}, 0.04);
    s.box({-0.45, 0.8, 0}, {0.08, 0, 0}, {0, 0.8, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
    for (Side side : {R, L}) {
      const Vec3 h = k.arm(side).hand;
      // Multiplying the hand's z keeps its sign, so one formula puts either pivot outside its
      // hand: 0.26 becomes about 0.42.
      const Vec3 pivot{-0.45, 1.55, h.z * 1.6};
      props::post(s, pivot, h + Vec3{0, 0.08, 0}, 0.025, 0.02);
      s.cylinder(h - Vec3{0, 0.09, 0}, h + Vec3{0, 0.09, 0}, 0.02, palette::iron, 0.02);
    }
    s.box({-0.1, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.6}, palette::frame.shade(0.85), -0.6);
  });
  return plan;
}

// Covers the pec deck, the handle machine and the reverse fly. The three differ in hand path and
// in the side of the chest the pad is on, but share the seat and the frame.
Plan machine_fly(const PlannedExercise& e) {
  Plan plan;
  plan.family = "machine fly";
  plan.camera = {62, 12};
  const bool reverse = e.has("reverse");
  Pose p = kit::seated(0.48, reverse ? 15 : -8);
  // `open` is the start and `closed` the peak in every variant. In the reverse fly the hands
  // therefore begin together in `open`, at 0.08, and end spread in `closed`, at 0.62.
  Pose open = p, closed = p;
  if (e.uses("pec_deck") && !reverse) {
    // Forearms on the pads, elbows at shoulder height.
    hands(open, {0.1, 0.62, 0.55}, {-0.3, -1, 0.3}, Space::Chest);
    hands(closed, {0.45, 0.62, 0.1}, {0.3, -1, 0.3}, Space::Chest);
  } else if (reverse) {
    hands(open, {0.55, 0.33, 0.08}, {0, -0.3, 1}, Space::Chest);
    hands(closed, {-0.05, 0.33, 0.62}, {-0.3, -0.3, 0.5}, Space::Chest);
    // The reverse fly is seen from the other side, where the upper back shows.
    if (reverse) plan.camera = {-130, 14};
  } else {
    hands(open, {0.08, 0.33, 0.65}, {-0.5, -0.3, 0.3}, Space::Chest);
    hands(closed, {0.58, 0.33, 0.08}, {-0.3, -0.3, 1}, Space::Chest);
  }
  grip(open, {0, 1, 0});
  grip(closed, {0, 1, 0});
  plan.start = reverse ? open : open;
  plan.peak = reverse ? closed : closed;
  const std::string key = e.uses("pec_deck") ? "pec_deck" : "chest_fly_machine";
  plan.prop(key, [reverse](Scene& s, const Skeleton& k, const Skeleton& first) {
    props::pad(s, {-0.22, 0.48, 0}, {0.3, 0.48, 0}, 0.42, 0.08, kUp);
    // The pad changes sides with the direction: behind the back normally, against the front of the
    // chest in reverse. The lower end and the facing direction below must flip with it.
    const Vec3 top = first.chest.at({reverse ? 0.14 : -0.14, 0.5, 0});
    props::pad(s, {reverse ? 0.25 : -0.2, 0.6, 0}, top, 0.36, 0.08, {reverse ? -1.0 : 1.0, 0, 0});
    s.box({reverse ? 0.6 : -0.45, 0.85, 0}, {0.08, 0, 0}, {0, 0.85, 0}, {0, 0, 0.14},
          palette::frame.mix({1, 1, 1}, 0.3), -0.6);
    for (Side side : {R, L}) {
      const ArmJoints& a = k.arm(side);
      // The pivot comes from the shoulder of `first` and stays still, while the lever's other end
      // follows the current hand. That makes the lever swing.
      const Vec3 pivot = first.arm(side).shoulder + Vec3{reverse ? 0.1 : -0.1, 0.3, 0};
      props::post(s, pivot, a.hand + Vec3{0, 0.1, 0}, 0.022, 0.02);
      s.cylinder(a.hand - Vec3{0, 0.1, 0}, a.hand + Vec3{0, 0.1, 0}, 0.025, palette::pad, 0.02);
    }
    s.box({0, 0.03, 0}, {0.6, 0, 0}, {0, 0.03, 0}, {0, 0, 0.5}, palette::frame.shade(0.85), -0.6);
  });
  return plan;
}

// Stands in a split stance and brings the hands from the sides to the front. The height of the
// path depends on where the pull comes from.
Plan cable_fly(const PlannedExercise& e) {
  Plan plan;
  plan.family = "cable fly";
  plan.camera = {62, 10};
  const bool low_to_high = e.has("low");
  const bool single = e.has("single");
  const bool band = e.uses("resistance_band") && !e.uses("cable");
  const bool incline = e.uses("incline_bench");
  if (incline) {
    // On an incline bench the movement is the lying fly, so that builder makes the whole plan,
    // cables and camera included, and only the family name is replaced.
    Plan fly = dumbbell_fly(e);
    fly.family = "cable fly";
    return fly;
  }
  Pose open = stand(0.16);
  feet(open, {0.2, kAnkle, 0.14}, kForward);
  // `feet` places both feet, so the left is moved back afterwards to make the split stance.
  foot(open, L, {-0.2, kAnkle, 0.14}, kForward);
  open.tilt = 80;
  Pose closed = open;
  // Hand heights run against the pull: low pulleys go from 0.05 up to 0.45, high ones from 0.6
  // down to 0.15, and a band round the back stays level at 0.4.
  const double y_open = low_to_high ? 0.05 : band ? 0.4 : 0.6;
  const double y_closed = low_to_high ? 0.45 : band ? 0.4 : 0.15;
  hands(open, {-0.02, y_open, 0.7}, {-0.4, -0.5, 0.4}, Space::Chest);
  hands(closed, {0.55, y_closed, 0.06}, {-0.2, -0.6, 0.6}, Space::Chest);
  if (single) {
    arm(open, L, 10, 90, 20);
    arm(closed, L, 10, 90, 20);
  }
  plan.start = open;
  plan.peak = closed;
  // Must agree with the hand path above: pulleys near the floor for the rising fly, at 2.0 m for
  // the falling one.
  const double pulley_y = low_to_high ? 0.15 : 2.0;
  if (band) {
    plan.prop("resistance_band", [](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 back = k.chest.at({-0.13, 0.3, 0});
      // The band passes behind the back, 0.13 m from the chest's centre. Listing the right side
      // before the left keeps it from crossing itself.
      props::band(s, {k.arm(R).hand, back + k.chest.right * 0.2, back - k.chest.right * 0.2, k.arm(L).hand});
    });
  } else {
    plan.prop("cable", [single, pulley_y](Scene& s, const Skeleton& k, const Skeleton&) {
      props::cable_tower(s, {-0.1, pulley_y, 1.15}, {k.arm(R).hand});
      if (!single) props::cable_tower(s, {-0.1, pulley_y, -1.15}, {k.arm(L).hand});
    });
  }
  return plan;
}

// One stance serves a landmine, ball, plate, band or cable press. The equipment decides how close
// the hands are and what is drawn, and cables are the fallback when nothing else matches.
Plan standing_chest_press(const PlannedExercise& e) {
  Plan plan;
  plan.family = "standing chest press";
  plan.camera = {25, 8};
  const bool single = e.has("single");
  const bool landmine = e.uses("landmine");
  const bool ball = e.uses("medicine_ball") || e.uses("plates");
  Pose back = stand(0.14);
  foot(back, R, {0.25, kAnkle, 0.14});
  foot(back, L, {-0.25, kAnkle, 0.14});
  back.tilt = 82;
  Pose out = back;
  // `ball` also covers a plate, as both are held between the palms. The hands then start 0.12 from
  // the centre and close to 0.04.
  const double together = ball ? 0.04 : landmine ? 0.02 : 0.2;
  hands(back, {0.14, 0.3, together + (ball ? 0.08 : 0)}, {-1, -0.3, ball ? 0.3 : 1.0}, Space::Chest);
  // A landmine bar turns about a pivot on the floor, so its end rises as it is pushed away: the
  // hands finish at 0.45, not 0.3.
  hands(out, {0.62, landmine ? 0.45 : 0.3, together}, {-1, -0.3, 0.5}, Space::Chest);
  if (single) {
    hand(back, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
    hand(out, L, {0.02, 0.06, 0.2}, {-1, 0, 0.6}, Space::Pelvis);
  }
  plan.start = back;
  plan.peak = out;
  if (landmine) {
    plan.prop("landmine", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::landmine(s, {-1.2, 0.02, 0}, k.handsMid());
    });
  } else if (e.uses("medicine_ball")) {
    plan.prop("medicine_ball", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::ball(s, k.handsMid() + k.chest.fwd * 0.1, 0.12, palette::ball, 0.05);
    });
  } else if (e.uses("plates")) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      props::plate(s, k.handsMid() + k.chest.fwd * 0.02, k.chest.right, 0.16, 0.05);
    });
  } else if (e.uses("resistance_band") && !e.uses("cable")) {
    plan.prop("resistance_band", [single](Scene& s, const Skeleton& k, const Skeleton&) {
      const Vec3 back = k.chest.at({-0.13, 0.3, 0});
      // With one hand free, the far end of the band runs 0.6 m out behind the back, as if anchored
      // there.
      if (single)
        props::band(s, {k.arm(R).hand, back + k.chest.right * 0.2, back - k.chest.right * 0.2,
                        back - k.chest.right * 0.2 + k.chest.fwd * -0.6});
      else
        props::band(s, {k.arm(R).hand, back + k.chest.right * 0.2, back - k.chest.right * 0.2, k.arm(L).hand});
    });
  } else {
    plan.prop("cable", [single](Scene& s, const Skeleton& k, const Skeleton& first) {
      // The right shoulder gives the height and depth for both towers, as the two sides differ
      // only in z.
      const Vec3 sh = first.arm(R).shoulder;
      props::cable_tower(s, {sh.x - 0.75, sh.y - 0.05, 0.55}, {k.arm(R).hand});
      if (!single) props::cable_tower(s, {sh.x - 0.75, sh.y - 0.05, -0.55}, {k.arm(L).hand});
    });
  }
  return plan;
}

namespace {

// A straight body from the feet to the hands: `tilt` degrees above the floor, hands on a support
// `hand_y` high, arms straight (`bend` 0) or lowered.
Pose push_up_pose(double tilt, double feet_y, double lower, double half, bool knees = false) {
  Pose p;
  p.tilt = tilt;
  // Unit vector from the feet towards the head. The pelvis is put one leg length along it, which
  // keeps legs and trunk in one line.
  const Vec3 dir{std::cos(rad(tilt)), std::sin(rad(tilt)), 0};
  const Vec3 ankle{-0.95, feet_y + 0.1, 0};
  const double leg = Body::shin + Body::thigh + Body::hipDrop;
  // On the knees the leg line no longer sets the height, so the pelvis rises with the angle from
  // 0.2: a tilt of 30 gives 0.2 + 0.3 * 0.5 = 0.35 m. The x values here are provisional, as
  // `push_up` moves the body along afterwards.
  p.pelvis = knees ? Vec3{-0.15, 0.2 + 0.3 * std::sin(rad(tilt)), 0} : ankle + dir * leg;
  p.neck = -15;
  if (knees) {
    feet(p, {-0.62, 0.2, 0.1}, {0, -1, 0});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {70, 70};
  } else {
    feet(p, {ankle.x, ankle.y, 0.1}, {0, -1, 0});
    p.footMode = {FootMode::Shin, FootMode::Shin};
    p.foot = {-5, -5};
  }
  (void)lower;
  (void)half;
  return p;
}

}  // namespace

// Both ends of the movement come from one helper that is given a shoulder height. The variants
// then replace or adjust those poses, so they must come after the first two calls.
Plan push_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "push-up";
  plan.camera = {18, 8};
  const bool incline = e.has("incline");
  const bool decline = e.has("decline");
  const bool knees = e.has("knee");
  const bool wide = e.has("wide");
  const bool diamond = e.has("diamond");
  const bool clap = e.has("clap");
  const bool archer = e.has("archer");
  const bool planche = e.has("planche");
  const bool deficit = e.has("deficit");
  const bool rings = e.uses("rings") || e.uses("suspension_trainer");
  const bool scapular = e.has("scapular");
  // Height of the surface under the hands, first match first. It is added to the shoulder heights
  // below, so raising it raises the whole movement.
  const double hand_y = incline ? 0.45 : deficit ? 0.05 : rings ? 0.22 : 0.0;
  const double feet_y = decline ? 0.45 : 0.0;
  const double half = wide ? 0.36 : diamond ? 0.03 : archer ? 0.5 : 0.2;
  const double hand_x = planche ? -0.3 : 0.0;
  // Hands fixed at x = 0.45, the body swings about the feet.
  auto body = [&](double shoulder_h) {
    const double reach = shoulder_h - hand_y;
    (void)reach;
    const double total =
        Body::shin + Body::thigh + Body::hipDrop + Body::pelvisToWaist + Body::waistToNeck - Body::shoulderDrop;
    const double rise = shoulder_h - (feet_y + 0.1);
    // The body is the long side of a right triangle: a rise of half its length gives asin(0.5) =
    // 30 degrees. The clamp keeps a shoulder height beyond the body's length from giving a NaN;
    // the body then simply stands at 90.
    const double tilt = knees ? std::asin(std::clamp((shoulder_h - 0.22) / 0.95, -1.0, 1.0)) * 180 / kPi
                              : std::asin(std::clamp(rise / total, -1.0, 1.0)) * 180 / kPi;
    Pose p = push_up_pose(tilt, feet_y, 0, half, knees);
    const Vec3 dir{std::cos(rad(tilt)), std::sin(rad(tilt)), 0};
    // Put the shoulders over the hands.
    const Vec3 shoulder = p.pelvis + dir * (Body::pelvisToWaist + Body::waistToNeck - Body::shoulderDrop);
    const double shift = 0.45 + hand_x - shoulder.x;
    p.pelvis.x += shift;
    // Foot targets are in world positions, so they have to move by the same amount as the pelvis.
    // Otherwise the legs would bend or stretch.
    for (Side s : {R, L}) p.leg(s).target.x += shift;
    hands(p, {0.45, hand_y + 0.04, half}, {-0.6, 0.2, 1.0});
    if (planche) hands(p, {0.45, hand_y + 0.04, 0.22}, {-1, 0, 0.3});
    return p;
  };
  const double arm_len = Body::upperArm + Body::forearm + 0.03;
  Pose top = body(hand_y + arm_len);
  // With raised feet the angle turns negative: the shoulders are at 0.17 and the ankles at 0.45 +
  // 0.1, a rise of -0.38, so the head is lower than the feet.
  Pose bottom = body(hand_y + (diamond || planche ? 0.2 : 0.17));
  // The arms stay straight in both poses, and the shoulders move by only 0.02 m. The change shows
  // in the reach, from -0.05 to 0.06, and in the rounding of the back.
  if (scapular) {
    top = body(hand_y + arm_len - 0.02);
    top.reach = -0.05;
    top.bend = -6;
    bottom = body(hand_y + arm_len);
    bottom.reach = 0.06;
    bottom.bend = 10;
  }
  if (archer) {
    // The body shifts 0.12 m towards the right hand while the left stays far out, so one arm bends
    // and the other straightens.
    hand(bottom, L, {0.45, hand_y + 0.04, 0.55}, {0, 1, 0});
    bottom.pelvis.z = 0.12;
    plan.camera = {40, 16};
  }
  if (clap) {
    bottom = body(hand_y + arm_len + 0.12);
    hands(bottom, {0.25, 0.32, 0.02}, {-0.3, -1, 0.5}, Space::Chest);
    std::swap(top, bottom);
    top = body(hand_y + 0.18);
  }
  plan.start = top;
  plan.peak = bottom;
  if (incline || decline) {
    plan.prop("flat_bench", [incline](Scene& s, const Skeleton&, const Skeleton& first) {
      // The same box goes under the hands or under the feet. Its place comes from `first`, as
      // those contact points do not move.
      if (incline) {
        const double x = first.handsMid().x;
        s.box({x + 0.02, 0.2, 0}, {0.16, 0, 0}, {0, 0.2, 0}, {0, 0, 0.6}, palette::pad, -0.5);
      } else {
        const double x = first.feetMid().x;
        s.box({x - 0.05, 0.2, 0}, {0.16, 0, 0}, {0, 0.2, 0}, {0, 0, 0.6}, palette::pad, -0.5);
      }
    });
  }
  if (e.uses("plates")) {
    plan.prop("plates", [deficit](Scene& s, const Skeleton& k, const Skeleton& first) {
      // In a deficit push-up the plates lie flat under the hands, centred at half of the 0.05 m
      // hand height. Otherwise a single plate rides on the back and follows the moving chest.
      if (deficit) {
        for (Side side : {R, L}) {
          const Vec3 h = first.arm(side).hand;
          props::plate(s, {h.x, 0.025, h.z}, kUp, 0.225, -0.1);
        }
      } else {
        props::plate(s, k.chest.at({-0.15, 0.25, 0}), k.chest.fwd, 0.2, 0.05);
      }
    });
  }
  if (rings) {
    const bool ring = e.uses("rings");
    plan.prop(ring ? "rings" : "suspension_trainer", [ring](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.handsMid().x, 2.3, 0}, {k.arm(R).hand, k.arm(L).hand}, ring);
    });
  }
  return plan;
}

// Builds either a handstand against a wall or a pike with the hips high. In both the hands stay
// down and the body lowers towards them.
Plan pike_push_up(const PlannedExercise& e) {
  Plan plan;
  plan.family = "pike push-up";
  plan.camera = {18, 8};
  const bool handstand = e.has("handstand");
  Pose top, bottom;
  if (handstand) {
    // A tilt of -90 points from hips to head straight down. The pelvis then drops from 1.55 to
    // 1.28 m above still hands, and those 0.27 m are taken up by the elbows.
    top.tilt = -90;
    top.pelvis = {0.25, 1.55, 0};
    top.neck = 10;
    legs(top, 5, 0, 0);
    top.footMode = {FootMode::Shin, FootMode::Shin};
    top.foot = {50, 50};
    hands(top, {0.2, 0.04, 0.22}, {1, 0, 0.4});
    bottom = top;
    bottom.pelvis.y = 1.28;
    hands(bottom, {0.2, 0.04, 0.26}, {1, 0, 1});
    plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, 0.36, 2.4); });
  } else {
    top.tilt = -42;
    top.pelvis = {0, 1.0, 0};
    top.neck = 20;
    feet(top, {-0.55, kAnkle + 0.02, 0.12}, kForward);
    top.foot = {30, 30};
    hands(top, {0.42, 0.04, 0.22}, {0.5, 0, 1});
    bottom = top;
    bottom.pelvis = {-0.05, 0.9, 0};
    // Tilting from -42 to -60 while the hips sink 0.1 m brings the head down between the hands;
    // the feet keep their target through the copy.
    bottom.tilt = -60;
    hands(bottom, {0.42, 0.04, 0.25}, {0.5, 0, 1});
  }
  plan.start = top;
  plan.peak = bottom;
  return plan;
}

Plan wall_walk(const PlannedExercise&) {
  Plan plan;
  plan.family = "wall walk";
  plan.camera = {18, 8};
  Pose start = plank();
  // The whole plank moves back 0.3 m. Hand and foot targets need the same shift as the pelvis, or
  // the limbs would stretch to their old places.
  start.pelvis.x -= 0.3;
  for (Side s : {R, L}) {
    start.leg(s).target.x -= 0.3;
    start.arm(s).target.x -= 0.3;
  }
  Pose up;
  up.tilt = -80;
  // The feet are at x 0.05 and 1.75 m up, just short of the wall at 0.12, and the hands have
  // walked in to -0.3.
  up.pelvis = {-0.12, 1.5, 0};
  hands(up, {-0.3, 0.04, 0.22}, {1, 0, 0.4});
  feet(up, {0.05, 1.75, 0.1}, {0, 0, 1});
  up.footMode = {FootMode::Shin, FootMode::Shin};
  up.foot = {0, 0};
  plan.start = start;
  plan.peak = up;
  plan.prop("", [](Scene& s, const Skeleton&, const Skeleton&) { props::wall(s, 0.12, 2.3); });
  return plan;
}

// Bench and machine dips return early with poses of their own. The rest share an upright body
// between two handles, which the assisted, ring and weighted forms adapt.
Plan dip(const PlannedExercise& e) {
  Plan plan;
  plan.family = "dip";
  plan.camera = {18, 8};
  const bool chest = e.has("chest");
  const bool bench = e.has("bench");
  const bool rings = e.uses("rings");
  const bool machine = e.uses("dip_machine");
  const bool assisted = e.uses("assisted_pullup_machine");
  if (bench) {
    Pose top = kit::seated(0.45, 0);
    top.pelvis = {0.08, 0.6, 0};
    feet(top, {0.95, kAnkle, 0.12}, {0, 1, 0});
    top.footMode = {FootMode::Shin, FootMode::Shin};
    top.foot = {-10, -10};
    hands(top, {-0.12, 0.47, 0.2}, {-1, 0, 0.2});
    Pose bottom = top;
    // Only the pelvis moves, down from 0.6 to 0.33 m and slightly forward to clear the edge. Hands
    // and feet keep their targets, so the elbows do the bending.
    bottom.pelvis = {0.12, 0.33, 0};
    plan.start = top;
    plan.peak = bottom;
    plan.prop(e.uses("flat_bench") ? "flat_bench" : "plyo_box", [](Scene& s, const Skeleton&, const Skeleton&) {
      s.box({-0.18, 0.215, 0}, {0.16, 0, 0}, {0, 0.2, 0}, {0, 0, 0.55}, palette::pad, -0.5);
    });
    return plan;
  }
  if (machine) {
    Pose top = kit::seated(0.5, -5);
    hands(top, {-0.02, 0.7, 0.3}, {-1, 0, 0.4});
    Pose bottom = top;
    hands(bottom, {-0.05, 0.95, 0.3}, {-1, 0, 0.4});
    // The seat holds the body still and the hands move instead. The picture starts with them high,
    // at 0.95 m, and peaks with them pressed down to 0.7 m, so `bottom` is the start.
    plan.start = bottom;
    plan.peak = top;
    plan.prop("dip_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::pad(s, {-0.22, 0.5, 0}, {0.3, 0.5, 0}, 0.42, 0.08, kUp);
      props::pad(s, {-0.22, 0.56, 0}, first.chest.at({-0.14, 0.5, 0}), 0.4, 0.08, {1, 0, 0});
      s.box({-0.42, 0.8, 0}, {0.08, 0, 0}, {0, 0.8, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      for (Side side : {R, L}) {
        const Vec3 h = k.arm(side).hand;
        props::post(s, {-0.42, 1.2, h.z}, h, 0.025, 0.02);
        s.cylinder(h - Vec3{0.08, 0, 0}, h + Vec3{0.08, 0, 0}, 0.022, palette::iron, 0.02);
      }
      s.box({-0.05, 0.03, 0}, {0.5, 0, 0}, {0, 0.03, 0}, {0, 0, 0.55}, palette::frame.shade(0.85), -0.6);
    });
    return plan;
  }
  const double lean = chest ? 28 : 6;
  Pose top;
  // A chest dip leans forward 28 degrees, giving a tilt of 62, against 84 for an upright one. The
  // neck takes back 0.3 of the lean so the face stays up.
  top.tilt = 90 - lean;
  top.pelvis = {-0.05, 1.2 + 0.55 - 0.45, 0};
  top.neck = -lean * 0.3;
  legs(top, chest ? 35 : 20, 0, 75);
  top.footMode = {FootMode::Shin, FootMode::Shin};
  top.foot = {40, 40};
  // The kneeling legs are set before the copy, so both poses rest on the pad.
  if (assisted) {
    legs(top, 90, 0, 90);
    top.footMode = {FootMode::Flat, FootMode::Flat};
  }
  Pose bottom = top;
  // The pelvis goes from 1.30 down to 1.00 m with a further 8 degrees of lean. The hands are set
  // at 1.4 m in both poses below, so the drop turns into bent elbows.
  bottom.pelvis.y -= 0.3;
  bottom.pelvis.x -= 0.03;
  bottom.tilt -= 8;
  const double y = 1.4;
  hands(top, {0.12, y, 0.25}, {-1, 0, 0.3});
  hands(bottom, {0.12, y, 0.25}, {-1, 0, 0.5});
  plan.start = top;
  plan.peak = bottom;
  if (rings) {
    plan.prop("rings", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      props::straps(s, {first.handsMid().x, 2.6, 0}, {k.arm(R).hand, k.arm(L).hand}, true);
    });
  } else if (assisted) {
    plan.prop("assisted_pullup_machine", [](Scene& s, const Skeleton& k, const Skeleton& first) {
      for (Side side : {R, L}) {
        // The handles come from `first` and stay still, while the knee pad below uses the current
        // knees and sinks with the body.
        const Vec3 h = first.arm(side).hand;
        s.cylinder(h - Vec3{0.15, 0, 0}, h + Vec3{0.12, 0, 0}, 0.022, palette::iron);
        props::post(s, h - Vec3{0.15, 0, 0}, {-0.45, h.y, h.z}, 0.025);
      }
      const Vec3 knee = lerp(k.leg(R).knee, k.leg(L).knee, 0.5);
      props::pad(s, {knee.x - 0.2, knee.y - 0.07, 0}, {knee.x + 0.1, knee.y - 0.07, 0}, 0.4, 0.07, kUp);
      props::post(s, {knee.x - 0.2, knee.y - 0.1, 0}, {-0.45, 0.5, 0}, 0.025);
      s.box({-0.5, 1.2, 0}, {0.07, 0, 0}, {0, 1.2, 0}, {0, 0, 0.14}, palette::frame.mix({1, 1, 1}, 0.3), -0.6);
      s.box({-0.1, 0.03, 0}, {0.55, 0, 0}, {0, 0.03, 0}, {0, 0, 0.45}, palette::frame.shade(0.85), -0.6);
    });
  } else {
    const std::string key = e.uses("dip_station") ? "dip_station" : "";
    plan.prop(key, [](Scene& s, const Skeleton&, const Skeleton& first) {
      props::parallel_bars(s, first.arm(R).hand, first.arm(L).hand);
    });
  }
  if (e.uses("plates")) {
    plan.prop("plates", [](Scene& s, const Skeleton& k, const Skeleton&) {
      // The chain hangs in a V from the pelvis. The plate's centre is 0.12 m under its lowest
      // point with a radius of 0.15 m, so the rim covers the end of the chain.
      const Vec3 hang = k.pelvis.at({0.05, -0.3, 0});
      s.line({k.pelvis.at({0.1, 0, 0.12}), hang, k.pelvis.at({0.1, 0, -0.12})}, 0.01, palette::iron);
      props::plate(s, hang - Vec3{0, 0.12, 0}, k.pelvis.right, 0.15);
    });
  }
  return plan;
}

}  // namespace pictures
