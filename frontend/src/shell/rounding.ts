// Rounding of figures to a few decimal places.

/** Two decimal places. */
export const round2 = (value: number): number => Math.round(value * 100) / 100;

/** One decimal place. */
export const round1 = (value: number): number => Math.round(value * 10) / 10;
