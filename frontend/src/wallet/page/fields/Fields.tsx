// Small form fields shared by the wallet's dialogs.
import type { ReactNode } from "react";
import type { Translate } from "../../../shell/i18n/translator";
import { NumberInput } from "../../../shell/NumberInput";
import type { WalletAccount } from "../../types";
import { accountDisplayName } from "../labels";

export function Switch({ label, checked, onChange, disabled = false }: { label: string; checked: boolean; onChange: (checked: boolean) => void; disabled?: boolean }) {
  return (
    <label className="wallet-switch">
      <input type="checkbox" role="switch" checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      <span className="wallet-switch__track" aria-hidden="true" />
      <span>{label}</span>
    </label>
  );
}

/** A field for amounts, read in the interface language; an unreadable text is named at once. */
export function AmountInput({
  label,
  value,
  onChange,
  invalid = false,
  disabled = false,
  hint,
}: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  invalid?: boolean;
  disabled?: boolean;
  hint?: ReactNode;
}) {
  return (
    <label className={invalid ? "wallet-field wallet-field--invalid" : "wallet-field"}>
      {label}
      <NumberInput field={label} value={value} disabled={disabled} aria-invalid={invalid || undefined} onChange={onChange} />
      {hint}
    </label>
  );
}

export const COLOR_SWATCHES = ["#3b82f6", "#22c55e", "#14b8a6", "#ef4444", "#f97316", "#eab308", "#a855f7", "#ec4899", "#64748b"] as const;

export function ColorChoice({ label, value, onChange, swatches = COLOR_SWATCHES }: { label: string; value: string; onChange: (color: string) => void; swatches?: readonly string[] }) {
  return (
    <fieldset className="wallet-colors">
      <legend>{label}</legend>
      {swatches.map((color) => (
        <button
          key={color}
          type="button"
          className={value.toLowerCase() === color ? "wallet-colors__swatch is-active" : "wallet-colors__swatch"}
          style={{ background: color }}
          aria-label={color}
          aria-pressed={value.toLowerCase() === color}
          onClick={() => onChange(color)}
        />
      ))}
      <input type="color" aria-label={label} value={/^#[0-9a-f]{6}$/i.test(value) ? value : "#8ad8a8"} onChange={(event) => onChange(event.target.value)} />
    </fieldset>
  );
}

/**
 * The end of a dialog's form: the failure line, delete (when given; the dialog closes after it)
 * and the submit button.
 */
export function DialogFooter({
  failed,
  failureText,
  deleteLabel,
  onDelete,
  onDeleteFailed,
  onClose,
  submitLabel,
  submitDisabled = false,
  submitClassName = "modal-button wallet-accent-button",
}: {
  failed: boolean;
  failureText: string;
  deleteLabel: string;
  onDelete?: () => Promise<unknown>;
  onDeleteFailed: () => void;
  onClose: () => void;
  submitLabel: string;
  submitDisabled?: boolean;
  submitClassName?: string;
}) {
  return (
    <>
      {failed && (
        <p className="wallet-field__error" role="alert">
          {failureText}
        </p>
      )}
      <div className="modal-actions">
        {onDelete && (
          <button
            type="button"
            className="modal-button modal-button--danger"
            onClick={() => void (async () => {
              try {
                await onDelete();
                onClose();
              } catch {
                onDeleteFailed();
              }
            })()}
          >
            {deleteLabel}
          </button>
        )}
        <button type="submit" className={submitClassName} disabled={submitDisabled}>
          {submitLabel}
        </button>
      </div>
    </>
  );
}

/** The options of an account choice, each account under its display name. */
export function accountOptions(accounts: readonly Pick<WalletAccount, "id" | "name">[], t: Translate) {
  return accounts.map((account) => (
    <option key={account.id} value={account.id}>
      {accountDisplayName(account, t)}
    </option>
  ));
}
