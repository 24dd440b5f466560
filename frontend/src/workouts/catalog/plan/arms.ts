// Exercise structure, arms and forearms. Row format: see ../plan.ts.
export const PLAN_ROWS = `
barbell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | barbell > ez_bar dumbbell cable | weight_reps | pair | old: curl-barbell curl_barbell
ez-bar-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | ez_bar > barbell cable | weight_reps | pair | old: curl-ez-bar curl_ez_bar
wide-grip-barbell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | barbell > ez_bar | weight_reps | pair | old: wide-grip-curl-barbell wide_grip_curl_barbell
close-grip-ez-bar-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | ez_bar > barbell | weight_reps | pair | old: close-grip-curl-ez-bar close_grip_curl_ez_bar
dumbbell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | dumbbell > cable resistance_band | weight_reps | pair | old: curl-dumbbell curl_dumbbell | hevy: 37FCC2BB
alternating-dumbbell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | dumbbell | weight_reps | pair=dumbbell-curl | old: alternating-curl-dumbbell alternating_curl_dumbbell
seated-dumbbell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | dumbbell flat_bench | weight_reps | pair | old: seated-curl-dumbbell seated_curl_dumbbell
incline-dumbbell-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis | dumbbell incline_bench | weight_reps | pair | old: incline-curl-dumbbell incline_curl_dumbbell | hevy: 8BAB2735
hammer-curl | strength pull isolation beginner upper_arms | brachialis brachioradialis > biceps_brachii | dumbbell > cable kettlebell | weight_reps | pair | old: hammer-curl-dumbbell hammer_curl_dumbbell | hevy: 7E3BC8B6
alternating-hammer-curl | strength pull isolation beginner upper_arms | brachialis brachioradialis > biceps_brachii | dumbbell | weight_reps | pair=hammer-curl | old: alternating-hammer-curl-dumbbell alternating_hammer_curl_dumbbell
cross-body-hammer-curl | strength pull isolation beginner upper_arms | brachialis brachioradialis > biceps_brachii | dumbbell | weight_reps | pair | old: cross-body-hammer-curl-dumbbell cross_body_hammer_curl_dumbbell
concentration-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | dumbbell flat_bench | weight_reps | pair | old: concentration-curl-dumbbell concentration_curl_dumbbell
spider-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis | dumbbell incline_bench > ez_bar | weight_reps | pair | old: spider-curl-dumbbell spider_curl_dumbbell
zottman-curl | strength pull isolation intermediate upper_arms | biceps_brachii brachioradialis > brachialis forearm_extensors | dumbbell | weight_reps | pair | old: zottman-curl-dumbbell zottman_curl_dumbbell
preacher-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | ez_bar flat_bench > barbell preacher_curl_machine | weight_reps | pair | old: preacher-curl-ez-bar preacher_curl_ez_bar
dumbbell-preacher-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | dumbbell flat_bench > preacher_curl_machine | weight_reps | pair | old: preacher-curl-dumbbell preacher_curl_dumbbell
machine-preacher-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | preacher_curl_machine > ez_bar | weight_reps | pair | old: preacher-curl-machine preacher_curl_machine
machine-bicep-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | bicep_curl_machine > cable | weight_reps | pair | old: bicep-curl-machine bicep_curl_machine
cable-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis brachioradialis | cable > ez_bar resistance_band | weight_reps | pair | old: curl-cable curl_cable
single-arm-cable-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | cable > dumbbell | weight_reps | pair | old: single-arm-curl-cable single_arm_curl_cable
bayesian-cable-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis | cable | weight_reps | pair | old: bayesian-curl-cable bayesian_curl_cable
high-cable-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis | cable | weight_reps | pair | old: high-curl-cable high_curl_cable
rope-hammer-curl | strength pull isolation beginner upper_arms | brachialis brachioradialis > biceps_brachii | cable > dumbbell | weight_reps | pair | old: rope-hammer-curl-cable rope_hammer_curl_cable
drag-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis posterior_deltoid | barbell > ez_bar | weight_reps | pair | old: drag-curl-barbell drag_curl_barbell
band-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | resistance_band > dumbbell | reps_only | pair | old: curl-band curl_band
kettlebell-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis forearm_flexors | kettlebell > dumbbell | weight_reps | pair | old: curl-kettlebell curl_kettlebell
suspension-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis posterior_deltoid | suspension_trainer > rings | reps_only | pair | old: curl-suspension curl_suspension
triceps-pushdown | strength push isolation beginner upper_arms | triceps_brachii | cable > resistance_band tricep_extension_machine | weight_reps | pair | old: triceps-pushdown-cable triceps_pushdown_cable | hevy: 93A552C6
rope-pushdown | strength push isolation beginner upper_arms | triceps_brachii | cable > resistance_band | weight_reps | pair | old: rope-pushdown-cable rope_pushdown_cable
reverse-grip-pushdown | strength push isolation beginner upper_arms | triceps_brachii > forearm_extensors | cable | weight_reps | pair | old: reverse-grip-pushdown-cable reverse_grip_pushdown_cable
single-arm-cable-pushdown | strength push isolation beginner upper_arms | triceps_brachii | cable | weight_reps | pair | old: single-arm-pushdown-cable single_arm_pushdown_cable
overhead-cable-triceps-extension | strength push isolation beginner upper_arms | triceps_brachii | cable > dumbbell ez_bar | weight_reps | pair | old: overhead-triceps-extension-cable overhead_triceps_extension_cable | hevy: 21310F5F
cable-triceps-kickback | strength push isolation beginner upper_arms | triceps_brachii > posterior_deltoid | cable > dumbbell | weight_reps | pair
skull-crusher | strength push isolation intermediate upper_arms | triceps_brachii | ez_bar flat_bench > barbell dumbbell | weight_reps | pair
dumbbell-skull-crusher | strength push isolation intermediate upper_arms | triceps_brachii | dumbbell flat_bench > ez_bar | weight_reps | pair | old: skull-crusher-dumbbell skull_crusher_dumbbell | hevy: 68F8A292
dumbbell-overhead-triceps-extension | strength push isolation beginner upper_arms | triceps_brachii | dumbbell > ez_bar cable | weight_reps | pair
seated-ez-bar-overhead-extension | strength push isolation intermediate upper_arms | triceps_brachii | ez_bar flat_bench > dumbbell | weight_reps | pair
dumbbell-kickback | strength push isolation beginner upper_arms | triceps_brachii > posterior_deltoid | dumbbell flat_bench > cable | weight_reps | pair
close-grip-bench-press | strength push compound intermediate upper_arms | triceps_brachii pectoralis_major > anterior_deltoid | barbell flat_bench > smith_machine ez_bar | weight_reps | pair
jm-press | strength push compound advanced upper_arms | triceps_brachii > pectoralis_major anterior_deltoid | barbell flat_bench > smith_machine | weight_reps | pair
tate-press | strength push isolation intermediate upper_arms | triceps_brachii | dumbbell flat_bench | weight_reps | pair
diamond-push-up | strength push compound intermediate upper_arms | triceps_brachii > pectoralis_major anterior_deltoid | - | reps_only | pair
bench-dip | strength push compound beginner upper_arms | triceps_brachii > anterior_deltoid pectoralis_major | flat_bench > plyo_box | reps_only | pair
triceps-dip | strength push compound intermediate upper_arms | triceps_brachii > pectoralis_major anterior_deltoid | dip_station > dip_machine rings | reps_only | pair
ring-dip | strength push compound advanced upper_arms | triceps_brachii pectoralis_major > anterior_deltoid serratus_anterior | rings > dip_station | reps_only | pair
machine-dip | strength push compound beginner upper_arms | triceps_brachii > pectoralis_major anterior_deltoid | dip_machine > assisted_pullup_machine | weight_reps | pair
machine-triceps-extension | strength push isolation beginner upper_arms | triceps_brachii | tricep_extension_machine > cable | weight_reps | pair
band-pushdown | strength push isolation beginner upper_arms | triceps_brachii | resistance_band > cable | reps_only | pair
suspension-triceps-extension | strength push isolation intermediate upper_arms | triceps_brachii > transverse_abdominis | suspension_trainer > rings | reps_only | pair
reverse-curl | strength pull isolation beginner lower_arms | brachioradialis > forearm_extensors biceps_brachii | barbell > ez_bar cable | weight_reps | pair
wrist-curl | strength pull isolation beginner lower_arms | forearm_flexors | barbell flat_bench > dumbbell cable | weight_reps | pair
reverse-wrist-curl | strength pull isolation beginner lower_arms | forearm_extensors | barbell flat_bench > dumbbell | weight_reps | pair
dumbbell-wrist-curl | strength pull isolation beginner lower_arms | forearm_flexors | dumbbell flat_bench | weight_reps | pair
behind-the-back-wrist-curl | strength pull isolation beginner lower_arms | forearm_flexors | barbell > smith_machine | weight_reps | pair
wrist-roller | strength pull isolation intermediate lower_arms | forearm_flexors forearm_extensors > anterior_deltoid | wrist_roller plates | weight_reps | main
wrist-flexor-stretch | stretching static isolation beginner lower_arms | forearm_flexors | - | duration | main
wrist-extensor-stretch | stretching static isolation beginner lower_arms | forearm_extensors | - | duration | main
overhead-triceps-stretch | stretching static isolation beginner upper_arms | triceps_brachii > latissimus_dorsi | - | duration | main
biceps-wall-stretch | stretching static isolation beginner upper_arms | biceps_brachii > pectoralis_major anterior_deltoid | - | duration | main
cable-preacher-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | cable flat_bench > preacher_curl_machine | weight_reps | pair
lying-cable-curl | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis | cable flat_bench | weight_reps | pair
incline-hammer-curl | strength pull isolation intermediate upper_arms | brachialis brachioradialis > biceps_brachii | dumbbell incline_bench | weight_reps | pair
barbell-21s | strength pull isolation intermediate upper_arms | biceps_brachii > brachialis brachioradialis | barbell > ez_bar | weight_reps | pair
waiter-curl | strength pull isolation beginner upper_arms | biceps_brachii > brachialis | dumbbell | weight_reps | pair
reverse-preacher-curl | strength pull isolation intermediate upper_arms | brachialis brachioradialis > biceps_brachii forearm_extensors | ez_bar flat_bench > preacher_curl_machine | weight_reps | pair
ez-bar-reverse-curl | strength pull isolation beginner lower_arms | brachioradialis > brachialis forearm_extensors | ez_bar > barbell | weight_reps | pair
cable-reverse-curl | strength pull isolation beginner lower_arms | brachioradialis > brachialis forearm_extensors | cable > ez_bar | weight_reps | pair
incline-skull-crusher | strength push isolation intermediate upper_arms | triceps_brachii | ez_bar incline_bench > dumbbell | weight_reps | pair
decline-skull-crusher | strength push isolation intermediate upper_arms | triceps_brachii | ez_bar decline_bench > dumbbell | weight_reps | pair
single-arm-overhead-cable-extension | strength push isolation beginner upper_arms | triceps_brachii | cable > dumbbell | weight_reps | pair
cable-lying-triceps-extension | strength push isolation intermediate upper_arms | triceps_brachii | cable flat_bench > ez_bar | weight_reps | pair
cross-body-cable-triceps-extension | strength push isolation intermediate upper_arms | triceps_brachii | cable | weight_reps | pair
v-bar-pushdown | strength push isolation beginner upper_arms | triceps_brachii | cable | weight_reps | pair
smith-machine-close-grip-bench-press | strength push compound beginner upper_arms | triceps_brachii pectoralis_major > anterior_deltoid | smith_machine flat_bench > barbell | weight_reps | pair
close-grip-dumbbell-press | strength push compound beginner upper_arms | triceps_brachii pectoralis_major > anterior_deltoid | dumbbell flat_bench | weight_reps | pair
rolling-triceps-extension | strength push isolation intermediate upper_arms | triceps_brachii > latissimus_dorsi | dumbbell flat_bench | weight_reps | pair
single-arm-dumbbell-overhead-extension | strength push isolation beginner upper_arms | triceps_brachii | dumbbell > kettlebell | weight_reps | pair
assisted-dip | strength push compound beginner upper_arms | triceps_brachii pectoralis_major > anterior_deltoid | assisted_pullup_machine > dip_machine resistance_band | weight_reps | pair
cable-wrist-curl | strength pull isolation beginner lower_arms | forearm_flexors | cable flat_bench > barbell | weight_reps | pair
dumbbell-reverse-wrist-curl | strength pull isolation beginner lower_arms | forearm_extensors | dumbbell flat_bench | weight_reps | pair
barbell-finger-curl | strength pull isolation intermediate lower_arms | forearm_flexors > forearms | barbell > dumbbell | weight_reps | pair
dumbbell-pronation-supination | strength dynamic isolation beginner lower_arms | forearms > brachioradialis | dumbbell | weight_reps | main
band-triceps-kickback | strength push isolation beginner upper_arms | triceps_brachii | resistance_band > cable | reps_only | pair
bodyweight-skull-crusher | strength push isolation intermediate upper_arms | triceps_brachii > transverse_abdominis | smith_machine > suspension_trainer barbell | reps_only | pair
reverse-prayer-stretch | stretching static isolation beginner lower_arms | forearm_extensors > posterior_deltoid | - | duration | main
`;
