export default {
  "datepicker.chooseDay": "Choose day",
  "datepicker.remove": "Remove",
  "datepicker.previousMonth": "Previous month",
  "datepicker.nextMonth": "Next month",
};
