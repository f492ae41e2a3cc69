// Runs in the shell's private script world of the page's top document, the only place where
// the "ipc" message channel exists: posts the texts the page's bridge hands over, and the
// page-load notice once.
(function () {
  "use strict";
  var channel = window.webkit.messageHandlers.ipc;
  document.addEventListener(
    "@VINTREL_BRIDGE_EVENT@",
    function (event) {
      if (typeof event.detail === "string") channel.postMessage(event.detail);
    },
    true
  );
  channel.postMessage(
    JSON.stringify({ cmd: "__initialized", callback: 0, error: 0, url: location.href })
  );
})();
