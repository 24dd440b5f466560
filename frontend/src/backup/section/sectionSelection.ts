import { BACKUP_SECTIONS, type BackupSectionId } from "../../data/backupSections";

/** The selection with `section` ticked or unticked, always in the sections' order. */
export function toggleSection(selected: readonly BackupSectionId[], section: BackupSectionId): BackupSectionId[] {
  const ticked = !selected.includes(section);
  return BACKUP_SECTIONS.filter((id) => (id === section ? ticked : selected.includes(id)));
}

/** Sections named otherwise than their navigation entry. */
const OWN_LABELS: ReadonlySet<BackupSectionId> = new Set(["investments", "wardrobe"]);

/** The label key of a section: its navigation label, except the investments' and wardrobe's own. */
export const sectionLabelKey = (section: BackupSectionId): string =>
  OWN_LABELS.has(section) ? `settings.backup.section.${section}` : `nav.${section}`;
