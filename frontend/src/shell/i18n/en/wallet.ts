export default {
  "wallet.viewAll": "View all",
};
