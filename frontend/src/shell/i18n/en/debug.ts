export default {
  "debug.label": "DEBUG",
  "debug.title": "Server monitor",
  "debug.clear": "Clear",
  "debug.aria": "Debug mode",
  "debug.empty": "No account, sync or server events yet.",
  "debug.level.error": "Error",
  "debug.level.warning": "Warning",
  "debug.level.info": "Info",
};
