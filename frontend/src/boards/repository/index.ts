// The board repositories: one asynchronous function per operation.
export * from "./projects";
export * from "./columns";
export * from "./tasks";
export * from "./checklist";
export { loadBoardData, seedBoardIfEmpty } from "./load";
