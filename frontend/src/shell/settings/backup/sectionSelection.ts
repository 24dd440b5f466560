import { BACKUP_SECTIONS, type BackupSectionId } from "../../../data/backup/sections";

/** The selection with `section` ticked or unticked, always in the sections' order. */
export function toggleSection(selected: readonly BackupSectionId[], section: BackupSectionId): BackupSectionId[] {
  const ticked = !selected.includes(section);
  return BACKUP_SECTIONS.filter((id) => (id === section ? ticked : selected.includes(id)));
}

/** The label key of a section: its navigation label, except the investments' own. */
export const sectionLabelKey = (section: BackupSectionId): string =>
  section === "investments" ? "settings.backup.section.investments" : `nav.${section}`;
