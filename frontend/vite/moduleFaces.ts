// A module's face is its index.ts: the names the rest of the front end may import from it,
// as re-exports only (the lint layers check both). The build treats a face as free of side
// effects, so an import of it loads the files that define the names taken and nothing else.
// The modules are those of layers.config.js.
export const MODULE_FACE = /\/src\/(?:boards|tracker|nutrition|recipes|workouts|wallet|collections|files|account|assistant)\/index\.ts$/;
