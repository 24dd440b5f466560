export default {
  "wallet.viewAll": "Vedi tutto",
};
