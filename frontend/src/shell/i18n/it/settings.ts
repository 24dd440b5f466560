export default {
  "settings.language.title": "Lingua",
  "settings.language.italian": "Italiano",
  "settings.language.english": "Inglese",
};
