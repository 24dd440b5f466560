// The outline and the zones of the front-view body figure (view box 660.46 × 1206.46).
export const BODY_VIEW_WIDTH = 660.46;
export const BODY_VIEW_HEIGHT = 1206.46;

type Point = readonly [number, number];

const mirror = ([x, y]: Point): Point => [BODY_VIEW_WIDTH - x, y];
const f = (value: number) => value.toFixed(1);

/** A closed smooth curve through the points (Catmull-Rom turned into cubic Béziers). */
export function smoothClosedPath(points: readonly Point[]): string {
  const n = points.length;
  const at = (i: number) => points[(i + n) % n];
  let path = `M${f(points[0][0])} ${f(points[0][1])}`;
  for (let i = 0; i < n; i++) {
    const [p0, p1, p2, p3] = [at(i - 1), at(i), at(i + 1), at(i + 2)];
    const c1: Point = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2: Point = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    path += ` C${f(c1[0])} ${f(c1[1])} ${f(c2[0])} ${f(c2[1])} ${f(p2[0])} ${f(p2[1])}`;
  }
  return `${path} Z`;
}

/** A shape symmetric about the centre line, from its left half drawn top to bottom. */
const symmetric = (left: readonly Point[]) => smoothClosedPath([...left, ...[...left].reverse().map(mirror)]);
const leftAndRight = (left: readonly Point[]) => [smoothClosedPath(left), smoothClosedPath(left.map(mirror))];

export const BODY_OUTLINE: readonly string[] = [
  symmetric([
    [292, 196],
    [246, 214],
    [196, 232],
    [180, 282],
    [192, 372],
    [214, 462],
    [236, 548],
    [226, 622],
    [230, 700],
    [300, 728],
  ]),
  ...leftAndRight([
    [192, 236],
    [160, 262],
    [146, 330],
    [138, 430],
    [118, 520],
    [102, 640],
    [92, 716],
    [106, 752],
    [130, 744],
    [140, 660],
    [160, 548],
    [180, 456],
    [196, 370],
  ]),
  ...leftAndRight([
    [232, 690],
    [226, 790],
    [238, 896],
    [244, 990],
    [258, 1116],
    [244, 1178],
    [300, 1190],
    [310, 1120],
    [318, 1000],
    [322, 900],
    [326, 780],
    [328, 728],
  ]),
];

export const BODY_HEAD = { cx: BODY_VIEW_WIDTH / 2, cy: 104, rx: 60, ry: 78 };
export const BODY_NECK = { x: BODY_VIEW_WIDTH / 2 - 34, y: 168, width: 68, height: 48 };

export const BODY_ZONES = ["bicep", "forearm", "chest", "waist", "hips", "quadriceps", "calf"] as const;
export type BodyZone = (typeof BODY_ZONES)[number];

/** Each zone's shapes; paired zones are drawn on both sides. */
export const ZONE_PATHS: Readonly<Record<BodyZone, readonly string[]>> = {
  bicep: leftAndRight([
    [176, 262],
    [154, 300],
    [148, 380],
    [152, 440],
    [172, 438],
    [184, 372],
    [190, 300],
  ]),
  forearm: leftAndRight([
    [142, 486],
    [124, 540],
    [110, 620],
    [106, 662],
    [128, 664],
    [142, 600],
    [158, 520],
  ]),
  chest: [
    symmetric([
      [318, 258],
      [262, 252],
      [214, 270],
      [206, 330],
      [228, 390],
      [290, 404],
      [322, 380],
    ]),
  ],
  waist: [
    symmetric([
      [300, 430],
      [238, 436],
      [222, 480],
      [236, 540],
      [262, 560],
    ]),
  ],
  hips: [
    symmetric([
      [290, 584],
      [246, 586],
      [232, 630],
      [236, 690],
      [300, 716],
    ]),
  ],
  quadriceps: leftAndRight([
    [246, 730],
    [238, 800],
    [248, 880],
    [282, 898],
    [314, 876],
    [320, 800],
    [312, 738],
  ]),
  calf: leftAndRight([
    [254, 940],
    [248, 1000],
    [262, 1076],
    [290, 1088],
    [310, 1040],
    [314, 970],
    [300, 934],
  ]),
};
