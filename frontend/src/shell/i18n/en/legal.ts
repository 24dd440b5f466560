export default {
  "legal.linksAria": "Legal information",
  "legal.privacy": "Privacy",
  "legal.cookie": "Cookie",
  "legal.terms": "Terms",
};
