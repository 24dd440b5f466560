// Without any framework, the task detail's shape: a modal of 68 elements (3 fields, 23
// buttons, the rest text and boxes) put into the body on a click on the card and taken
// out again on its close button; each opening also parses notes in an inert document.
function element(name, className, text) {
  const node = document.createElement(name);
  if (className) node.className = className;
  if (text) node.textContent = text;
  return node;
}

function detail() {
  const backdrop = element("div", "modal-backdrop");
  backdrop.setAttribute("data-modal-root", "");
  const form = element("form", "task-detail");
  const header = element("header", "row");
  header.append(element("input"), element("button", "modal-close", "×"));
  form.append(header);
  for (let i = 0; i < 3; i++) {
    const section = element("div", "row");
    section.append(element("span", "", "Campo " + i), element("span", "", "valore"), element("button", "", "Scegli"));
    form.append(section);
  }
  const tools = element("div", "row");
  for (let i = 0; i < 11; i++) tools.append(element("button", "", "B" + i));
  const notes = element("div", "row");
  notes.contentEditable = "true";
  const parsed = new DOMParser().parseFromString("<p>Una <b>nota</b></p>", "text/html");
  notes.append(...[...parsed.body.childNodes].map((node) => document.importNode(node, true)));
  form.append(tools, notes);
  const list = element("section", "");
  list.append(element("h3", "", "Lista di controllo"), element("p", "", "0/0"));
  const add = element("div", "row");
  add.append(element("input"), element("button", "", "Aggiungi"));
  list.append(add);
  const footer = element("div", "row");
  for (let i = 0; i < 7; i++) footer.append(element("button", "", "Azione " + i));
  for (let i = 0; i < 8; i++) footer.append(element("span", "", "·"));
  const extra = element("section", "");
  extra.append(element("h3", "", "Date"), element("label", "", "Colore"), element("input"), element("p", "", "Da definire"));
  for (let i = 0; i < 6; i++) extra.append(element("div", "row", "riga " + i));
  form.append(list, extra, element("header", "", "Fine"), footer, element("p", "", "nota"));
  backdrop.append(form);
  return backdrop;
}

document.querySelector(".task-card").addEventListener("click", () => {
  const modal = detail();
  modal.querySelector(".modal-close").addEventListener("click", () => modal.remove());
  document.body.append(modal);
});
