/** The product's mark drawn inline, so the header needs no request for it. */
export function BrandMark() {
  return (
    <svg className="top-header__logo" viewBox="0 0 40 40" width="40" height="40" aria-hidden="true" focusable="false">
      <defs>
        <linearGradient id="brand-mark-fill" x1="0" y1="0" x2="1" y2="1">
          <stop offset="0" stopColor="#9a6bff" />
          <stop offset="0.52" stopColor="#6d5cff" />
          <stop offset="1" stopColor="#267dff" />
        </linearGradient>
      </defs>
      <rect x="1" y="1" width="38" height="38" rx="12" fill="url(#brand-mark-fill)" />
      <path d="M13 10v20M13 20l11-10M16.5 17l9 13" stroke="#f8f7ff" strokeWidth="3.4" strokeLinecap="round" fill="none" />
    </svg>
  );
}
