export default {
  "legal.linksAria": "Informazioni legali",
  "legal.privacy": "Privacy",
  "legal.cookie": "Cookie",
  "legal.terms": "Termini",
};
