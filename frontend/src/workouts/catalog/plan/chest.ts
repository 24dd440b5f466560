// Exercise structure, chest. Row format: see ../plan.ts.
export const PLAN_ROWS = `
bench-press | strength push compound beginner chest | pectoralis_major > anterior_deltoid triceps_brachii serratus_anterior | barbell flat_bench > smith_machine dumbbell chest_press_machine | weight_reps | pair | old: bench-press-barbell bench_press_barbell | hevy: 79D0BB3A
paused-bench-press | strength push compound intermediate chest | pectoralis_major > anterior_deltoid triceps_brachii | barbell flat_bench > smith_machine | weight_reps | pair=bench-press | old: paused-bench-press-barbell paused_bench_press_barbell
wide-grip-bench-press | strength push compound intermediate chest | pectoralis_major > anterior_deltoid triceps_brachii | barbell flat_bench > smith_machine | weight_reps | pair | old: wide-grip-bench-press-barbell wide_grip_bench_press_barbell
reverse-grip-bench-press | strength push compound advanced chest | pectoralis_major > anterior_deltoid triceps_brachii biceps_brachii | barbell flat_bench > smith_machine | weight_reps | pair | old: reverse-grip-bench-press-barbell reverse_grip_bench_press_barbell
incline-bench-press | strength push compound beginner chest | pectoralis_major anterior_deltoid > triceps_brachii serratus_anterior | barbell incline_bench > smith_machine dumbbell | weight_reps | pair | old: incline-bench-press-barbell incline_bench_press_barbell
decline-bench-press | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid | barbell decline_bench > smith_machine dumbbell | weight_reps | pair | old: decline-bench-press-barbell decline_bench_press_barbell
floor-press | strength push compound intermediate chest | pectoralis_major triceps_brachii > anterior_deltoid | barbell > dumbbell kettlebell | weight_reps | pair | old: floor-press-barbell floor_press_barbell
dumbbell-bench-press | strength push compound beginner chest | pectoralis_major > anterior_deltoid triceps_brachii serratus_anterior | dumbbell flat_bench > barbell chest_press_machine | weight_reps | pair | old: bench-press-dumbbell bench_press_dumbbell
incline-dumbbell-bench-press | strength push compound beginner chest | pectoralis_major anterior_deltoid > triceps_brachii | dumbbell incline_bench > barbell smith_machine | weight_reps | pair | old: incline-bench-press-dumbbell incline_bench_press_dumbbell | hevy: 07B38369
decline-dumbbell-bench-press | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid | dumbbell decline_bench > barbell | weight_reps | pair | old: decline-bench-press-dumbbell decline_bench_press_dumbbell
single-arm-dumbbell-bench-press | strength push compound intermediate chest | pectoralis_major > anterior_deltoid triceps_brachii obliques | dumbbell flat_bench > kettlebell | weight_reps | pair | old: single-arm-bench-press-dumbbell single_arm_bench_press_dumbbell
neutral-grip-dumbbell-bench-press | strength push compound beginner chest | pectoralis_major triceps_brachii > anterior_deltoid | dumbbell flat_bench | weight_reps | pair | old: neutral-grip-bench-press-dumbbell neutral_grip_bench_press_dumbbell
dumbbell-floor-press | strength push compound beginner chest | pectoralis_major triceps_brachii > anterior_deltoid | dumbbell > kettlebell barbell | weight_reps | pair | old: floor-press-dumbbell floor_press_dumbbell
dumbbell-squeeze-press | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid | dumbbell flat_bench | weight_reps | pair | old: squeeze-press-dumbbell squeeze_press_dumbbell
dumbbell-fly | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | dumbbell flat_bench > cable pec_deck | weight_reps | pair | old: fly-dumbbell fly_dumbbell
incline-dumbbell-fly | strength push isolation intermediate chest | pectoralis_major anterior_deltoid | dumbbell incline_bench > cable | weight_reps | pair | old: incline-fly-dumbbell incline_fly_dumbbell
decline-dumbbell-fly | strength push isolation intermediate chest | pectoralis_major > anterior_deltoid | dumbbell decline_bench > cable | weight_reps | pair | old: decline-fly-dumbbell decline_fly_dumbbell
dumbbell-pullover | strength pull compound intermediate chest | pectoralis_major latissimus_dorsi > triceps_brachii serratus_anterior | dumbbell flat_bench > ez_bar cable | weight_reps | pair | old: pullover-dumbbell pullover_dumbbell
cable-crossover | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | cable > pec_deck chest_fly_machine resistance_band | weight_reps | pair | old: crossover-cable crossover_cable | hevy: 651F844C
low-to-high-cable-fly | strength push isolation beginner chest | pectoralis_major anterior_deltoid | cable > resistance_band | weight_reps | pair | old: low-to-high-fly-cable low_to_high_fly_cable
single-arm-cable-fly | strength push isolation intermediate chest | pectoralis_major > anterior_deltoid obliques | cable > resistance_band | weight_reps | pair | old: single-arm-fly-cable single_arm_fly_cable
incline-cable-fly | strength push isolation intermediate chest | pectoralis_major anterior_deltoid | cable incline_bench | weight_reps | pair | old: incline-fly-cable incline_fly_cable
standing-cable-chest-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid transverse_abdominis | cable > resistance_band | weight_reps | pair | old: standing-chest-press-cable standing_chest_press_cable
pec-deck-fly | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | pec_deck > chest_fly_machine cable | weight_reps | pair | old: pec-deck-fly-machine pec_deck_fly_machine
machine-chest-fly | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | chest_fly_machine > pec_deck cable | weight_reps | pair | old: chest-fly-machine chest_fly_machine
machine-chest-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | chest_press_machine > smith_machine dumbbell | weight_reps | pair | old: chest-press-machine chest_press_machine
incline-machine-chest-press | strength push compound beginner chest | pectoralis_major anterior_deltoid > triceps_brachii | chest_press_machine > smith_machine | weight_reps | pair | old: incline-chest-press-machine incline_chest_press_machine
smith-machine-bench-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | smith_machine flat_bench > barbell | weight_reps | pair | old: bench-press-smith bench_press_smith
smith-machine-incline-bench-press | strength push compound beginner chest | pectoralis_major anterior_deltoid > triceps_brachii | smith_machine incline_bench > barbell dumbbell | weight_reps | pair | old: incline-bench-press-smith incline_bench_press_smith
smith-machine-decline-bench-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | smith_machine decline_bench > barbell | weight_reps | pair | old: decline-bench-press-smith decline_bench_press_smith
push-up | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid serratus_anterior rectus_abdominis | - | reps_only | pair | old: push-up-bodyweight push_up_bodyweight | hevy: 392887AA
incline-push-up | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | flat_bench > plyo_box smith_machine | reps_only | pair
decline-push-up | strength push compound intermediate chest | pectoralis_major anterior_deltoid > triceps_brachii serratus_anterior | flat_bench > plyo_box stability_ball | reps_only | pair
wide-grip-push-up | strength push compound beginner chest | pectoralis_major > anterior_deltoid triceps_brachii | - | reps_only | pair
knee-push-up | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | - | reps_only | pair
archer-push-up | strength push compound advanced chest | pectoralis_major > triceps_brachii anterior_deltoid obliques | - | reps_only | pair
weighted-push-up | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid | plates > resistance_band | weight_reps | pair
ring-push-up | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid serratus_anterior | rings > suspension_trainer | reps_only | pair
suspension-push-up | strength push compound intermediate chest | pectoralis_major > triceps_brachii serratus_anterior transverse_abdominis | suspension_trainer > rings | reps_only | pair
chest-dip | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid | dip_station > dip_machine rings | reps_only | pair
weighted-chest-dip | strength push compound advanced chest | pectoralis_major > triceps_brachii anterior_deltoid | dip_station plates | weight_reps | pair
svend-press | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | plates > dumbbell | weight_reps | pair
kettlebell-floor-press | strength push compound beginner chest | pectoralis_major triceps_brachii > anterior_deltoid | kettlebell > dumbbell | weight_reps | pair
band-chest-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | resistance_band > cable | reps_only | pair
band-chest-fly | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | resistance_band > cable | reps_only | pair
medicine-ball-chest-pass | strength push compound beginner chest | pectoralis_major triceps_brachii > anterior_deltoid | medicine_ball > slam_ball | weight_reps | pair
scapular-push-up | strength push isolation beginner chest | serratus_anterior > pectoralis_major rhomboids | - | reps_only | pair
clap-push-up | plyometrics push compound advanced chest | pectoralis_major triceps_brachii > anterior_deltoid | - | reps_only | pair
doorway-chest-stretch | stretching static isolation beginner chest | pectoralis_major > anterior_deltoid | - | duration | main
behind-back-chest-stretch | stretching static isolation beginner chest | pectoralis_major anterior_deltoid > biceps_brachii | - | duration | main
stability-ball-chest-stretch | stretching static isolation beginner chest | pectoralis_major > latissimus_dorsi anterior_deltoid | stability_ball | duration | main
landmine-chest-press | strength push compound beginner chest | pectoralis_major > anterior_deltoid triceps_brachii | landmine barbell | weight_reps | pair
spoto-press | strength push compound advanced chest | pectoralis_major > triceps_brachii anterior_deltoid | barbell flat_bench | weight_reps | pair
pin-press | strength push compound advanced chest | pectoralis_major triceps_brachii > anterior_deltoid | barbell flat_bench | weight_reps | pair
larsen-press | strength push compound advanced chest | pectoralis_major > triceps_brachii anterior_deltoid | barbell flat_bench | weight_reps | pair
stability-ball-dumbbell-bench-press | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid gluteus_maximus | dumbbell stability_ball > flat_bench | weight_reps | pair
incline-dumbbell-squeeze-press | strength push compound intermediate chest | pectoralis_major anterior_deltoid > triceps_brachii | dumbbell incline_bench | weight_reps | pair
barbell-pullover | strength pull compound intermediate chest | pectoralis_major latissimus_dorsi > triceps_brachii serratus_anterior | barbell flat_bench > ez_bar dumbbell | weight_reps | pair
single-arm-cable-chest-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid obliques | cable > resistance_band | weight_reps | pair
decline-machine-chest-press | strength push compound beginner chest | pectoralis_major > triceps_brachii anterior_deltoid | chest_press_machine > decline_bench | weight_reps | pair
dumbbell-floor-fly | strength push isolation beginner chest | pectoralis_major > anterior_deltoid | dumbbell > kettlebell | weight_reps | pair
deficit-push-up | strength push compound intermediate chest | pectoralis_major > triceps_brachii anterior_deltoid serratus_anterior | plates > dumbbell | reps_only | pair
pseudo-planche-push-up | strength push compound advanced chest | pectoralis_major anterior_deltoid > triceps_brachii serratus_anterior biceps_brachii | - | reps_only | pair
arm-swings | stretching dynamic compound beginner chest | pectoralis_major > anterior_deltoid posterior_deltoid | - | duration | main
`;
