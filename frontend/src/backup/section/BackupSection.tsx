import { useRef, useState } from "react";
import { backupFileName, backupJson, exportBackup, importBackup, parseBackupText } from "..";
import { BACKUP_SECTIONS, type BackupImportMode, type BackupSectionId } from "../../data/backupSections";
import { errorText } from "../../shell/errorText";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { SettingsCard, SettingsNote, SettingsSectionHeader } from "../../shell/settings/SettingsCard";
import { BACKUP_ERRORS, BACKUP_NOTES, importNote } from "./backupNotes";
import { saveTextFile } from "./saveFile";
import { sectionLabelKey, toggleSection } from "./sectionSelection";
import "../../styles/settings-backup.css";

interface Note {
  text: string;
  detail?: string;
}

/** Export of chosen sections to a JSON file, and import of such a file merging into this database. */
export default function BackupSection() {
  const { t } = useI18n();
  const shell = useShell();
  const [selected, setSelected] = useState<BackupSectionId[]>([...BACKUP_SECTIONS]);
  const [mode, setMode] = useState<BackupImportMode>("keep-existing");
  const [busy, setBusy] = useState<"export" | "import" | null>(null);
  const [note, setNote] = useState<Note | null>(null);
  const chooser = useRef<HTMLInputElement>(null);

  const onExport = async () => {
    if (busy) return;
    if (selected.length === 0) {
      setNote({ text: BACKUP_NOTES.noSection });
      return;
    }
    setBusy("export");
    try {
      const backup = await exportBackup(selected);
      saveTextFile(backupJson(backup), backupFileName(backup.sections), "application/json");
      setNote({ text: BACKUP_NOTES.exported });
    } catch (error) {
      console.error("Backup export failed", error);
      shell.reportError(BACKUP_ERRORS.export);
      setNote({ text: BACKUP_NOTES.exportFailed, detail: errorText(error) });
    } finally {
      setBusy(null);
    }
  };

  const onImport = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    input.value = "";
    if (!file || busy) return;
    setBusy("import");
    try {
      const result = await importBackup(parseBackupText(await file.text()), mode);
      await shell.reloadAfterImport(result.sections);
      setNote({ text: importNote(result) });
    } catch (error) {
      console.error("Backup import failed", error);
      shell.reportError(BACKUP_ERRORS.import);
      setNote({ text: BACKUP_NOTES.importFailed, detail: errorText(error) });
    } finally {
      setBusy(null);
    }
  };

  return (
    <>
      <SettingsSectionHeader eyebrow={t("settings.backup.eyebrow")} title={t("settings.backup.title")} />
      <p className="settings-backup__intro">{t("settings.backup.description")}</p>
      <div className="settings-cards settings-backup">
        <SettingsCard title={t("settings.backup.export")} description={t("settings.backup.exportDescription")}>
          <details className="settings-backup__picker">
            <summary>
              <span>{t("settings.backup.includedData")}</span>
              <span className="settings-backup__summary">{t("settings.backup.selectedCount", { selected: selected.length, total: BACKUP_SECTIONS.length })}</span>
            </summary>
            <div className="settings-backup__bulk">
              <button type="button" className="btn-secondary" disabled={selected.length === BACKUP_SECTIONS.length} onClick={() => setSelected([...BACKUP_SECTIONS])}>
                {t("settings.backup.selectAll")}
              </button>
              <button type="button" className="btn-secondary" disabled={selected.length === 0} onClick={() => setSelected([])}>
                {t("settings.backup.deselectAll")}
              </button>
            </div>
            <ul className="settings-backup__sections">
              {BACKUP_SECTIONS.map((section) => (
                <li key={section}>
                  <label>
                    <input
                      type="checkbox"
                      data-backup-section={section}
                      checked={selected.includes(section)}
                      onChange={() => setSelected((current) => toggleSection(current, section))}
                    />
                    <span>{t(sectionLabelKey(section))}</span>
                  </label>
                </li>
              ))}
            </ul>
            <p className="settings-card__fact">{t("settings.backup.sectionsHint")}</p>
          </details>
          <div className="settings-card__actions">
            <button type="button" className="btn-primary" data-action="export-backup" disabled={busy !== null || selected.length === 0} onClick={() => void onExport()}>
              {t(busy === "export" ? "settings.backup.busy" : "settings.backup.export")}
            </button>
          </div>
        </SettingsCard>
        <SettingsCard title={t("settings.backup.import")} description={t("settings.backup.importDescription")}>
          <label className="settings-backup__mode">
            <span>{t("settings.backup.conflicts")}</span>
            <select value={mode} disabled={busy !== null} onChange={(event) => setMode(event.target.value as BackupImportMode)}>
              <option value="keep-existing">{t("settings.backup.keepExisting")}</option>
              <option value="overwrite-existing">{t("settings.backup.overwriteExisting")}</option>
            </select>
          </label>
          <div className="settings-card__actions">
            <button type="button" className="btn-primary" data-action="import-backup" disabled={busy !== null} onClick={() => chooser.current?.click()}>
              {t(busy === "import" ? "settings.backup.busy" : "settings.backup.import")}
            </button>
            <input
              ref={chooser}
              type="file"
              accept="application/json,.json"
              className="sr-only"
              tabIndex={-1}
              aria-hidden="true"
              data-backup-file
              onChange={(event) => void onImport(event.currentTarget)}
            />
          </div>
        </SettingsCard>
        {note && (
          <SettingsNote>
            {note.text}
            {note.detail && <span className="settings-backup__detail">{note.detail}</span>}
          </SettingsNote>
        )}
      </div>
    </>
  );
}
