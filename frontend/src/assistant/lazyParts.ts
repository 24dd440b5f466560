// The assistant's views, which load apart from the first script, on first use.
export const loadAiFloatingButton = () => import("./AiFloatingButton");
export const loadAiAssistantHost = () => import("./AiAssistantHost");
