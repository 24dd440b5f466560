export default {
  "priority.urgent": "Urgent",
  "priority.high": "High",
  "priority.normal": "Normal",
  "priority.low": "Low",
  "priority.none": "None",
};
