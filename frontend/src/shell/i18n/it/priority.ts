export default {
  "priority.urgent": "Urgente",
  "priority.high": "Alta",
  "priority.normal": "Normale",
  "priority.low": "Bassa",
  "priority.none": "Nessuna",
};
