export default {
  "update.eyebrow": "Update",
  "update.title": "New version available",
  "update.available":
    "Version {version} of Kelvara is available. You can update now, or later with the button by the footer.",
  "update.installed": "The update to version {version} is complete. Close and reopen the app to apply it.",
  "update.later": "Not now",
  "update.installNow": "Update now",
  "update.installing": "Updating...",
  "update.banner": "New version v{version}",
  "update.bannerInstall": "Update",
  "update.bannerWait": "Please wait...",
};
