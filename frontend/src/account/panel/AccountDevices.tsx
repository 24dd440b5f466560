import { useEffect, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { fetchAccountDevices, removeAccountDevice, type AccountDevice } from "../accountApi";
import { getCurrentAccountDeviceId, tokenForRequest } from "../session";

const sameDevice = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/** The account's linked devices; removing this device signs the account out. */
export function AccountDevices({
  accessToken,
  onCount,
  onCurrentRemoved,
}: {
  accessToken: string;
  onCount: (count: number | null) => void;
  onCurrentRemoved: () => void;
}) {
  const { t } = useI18n();
  const [devices, setDevices] = useState<AccountDevice[] | null>(null);
  const [failed, setFailed] = useState<string | null>(null);
  const [removing, setRemoving] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    setDevices(null);
    setFailed(null);
    tokenForRequest(accessToken)
      .then(fetchAccountDevices)
      .then(
      (loaded) => live && setDevices(loaded),
      () => live && setFailed("Impossibile caricare i dispositivi."),
    );
    return () => {
      live = false;
    };
  }, [accessToken]);

  useEffect(() => onCount(devices ? devices.length : null), [devices, onCount]);

  const remove = async (device: AccountDevice) => {
    setRemoving(device.id);
    setFailed(null);
    try {
      await removeAccountDevice(await tokenForRequest(accessToken), device.id);
      const current = await getCurrentAccountDeviceId().catch(() => "");
      if (current && sameDevice(current, device.id)) onCurrentRemoved();
      else setDevices((list) => list?.filter((other) => other.id !== device.id) ?? null);
    } catch {
      setFailed("Impossibile rimuovere il dispositivo.");
    } finally {
      setRemoving(null);
    }
  };

  return (
    <div className="account-devices">
      {devices === null && !failed && <p className="account-hint">{t("settings.account.loadingDevices")}</p>}
      {devices && (
        <ul>
          {devices.map((device) => (
            <li key={device.id}>
              <span>{device.name}</span>
              <button type="button" className="btn-secondary" disabled={removing !== null} onClick={() => void remove(device)}>
                {removing === device.id ? "..." : "Rimuovi"}
              </button>
            </li>
          ))}
        </ul>
      )}
      {failed && (
        <p className="account-error" role="alert">
          {failed}
        </p>
      )}
    </div>
  );
}
