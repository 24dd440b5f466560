import type { ReactNode } from "react";
import { DialogFrame } from "../../../shell/DialogFrame";
import "../../styles/wallet-common.css";

/** The wallet's dialogs: the shared frame with the wallet's card and title classes. */
export function WalletDialog({ className = "", ...props }: { title: string; eyebrow?: string; closeLabel: string; onClose: () => void; className?: string; children: ReactNode }) {
  return <DialogFrame {...props} className={`wallet-dialog ${className}`.trim()} titleClassName="wallet-dialog__title" />;
}
