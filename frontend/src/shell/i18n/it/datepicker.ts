export default {
  "datepicker.chooseDay": "Scegli giorno",
  "datepicker.remove": "Rimuovi",
  "datepicker.previousMonth": "Mese precedente",
  "datepicker.nextMonth": "Mese successivo",
};
