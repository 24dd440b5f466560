// The tracker's repositories: one asynchronous function per operation.
export * from "./entries";
export * from "./sport";
export * from "./symptoms";
export * from "./sleep";
export * from "./images";
export * from "./imageTags";
export * from "./activities";
export * from "./habits";
export * from "./linked";
export * from "./timeDurnix";
export { periodRange, type DateRange } from "./period";
