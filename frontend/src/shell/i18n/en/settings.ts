export default {
  "settings.language.title": "Language",
  "settings.language.italian": "Italian",
  "settings.language.english": "English",
};
