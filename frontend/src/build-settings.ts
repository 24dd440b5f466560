// Deployment values of this build (see cmake/BuildSettings.cmake).
declare const __KELVARA_BUILD__: Record<string, string>;

const settings: Record<string, string> = typeof __KELVARA_BUILD__ === "undefined" ? {} : __KELVARA_BUILD__;

export const APP_VERSION = "0.3.7";
export const SERVICE_BASE_URL = settings.serviceBaseUrl ?? "";
export const AI_API_BASE_URL = settings.aiApiBaseUrl ?? "";
export const GOOGLE_CLIENT_ID = settings.googleClientId ?? "";
export const GOOGLE_CLIENT_SECRET = settings.googleClientSecret ?? "";
export const PRIVACY_URL = settings.privacyUrl ?? "";
export const FONT_HOST = settings.fontHost ?? "";
export const CATALOG_ATTRIBUTION_URL = settings.catalogAttributionUrl ?? "";
export const FATSECRET_TUTORIAL_URL = settings.fatSecretTutorialUrl ?? "";
