import type { ReactNode, Ref } from "react";
import type { SectionId } from "./sections";

/**
 * The window's frame: the header, the section's content, the footer stack and the modules'
 * layers. The shell draws it, and the build prerenders its first frame from it.
 */
export function ShellFrame({
  section,
  fills,
  header,
  footer,
  pageRef,
  footerRef,
  layers,
  children,
}: {
  section: SectionId;
  /** The section fills the window (no page scrolling). */
  fills: boolean;
  header: ReactNode;
  footer: ReactNode;
  pageRef?: Ref<HTMLDivElement>;
  footerRef?: Ref<HTMLDivElement>;
  /** What the modules draw above every section. */
  layers?: ReactNode;
  children: ReactNode;
}) {
  return (
    <div ref={pageRef} className={fills ? "page-shell page-shell--fixed" : "page-shell"} data-section={section}>
      {header}
      <main className={fills ? "content-shell content-shell--flush" : "content-shell"}>{children}</main>
      <div ref={footerRef} className="app-mini-footer-stack">
        {footer}
      </div>
      {layers}
    </div>
  );
}
