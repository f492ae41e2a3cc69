// Put into every page at document start, before the page's own scripts: carries the page's
// call messages to the host. It keeps its own references to what it uses, so a page that
// later replaces JSON.stringify, Map or Object does not change how messages are written.
(function () {
  "use strict";
  var stringify = JSON.stringify;
  var fromEntries = Object.fromEntries;
  var defineProperty = Object.defineProperty;
  var freeze = Object.freeze;
  var NativeMap = Map;

  function findChannel() {
    var webkit = window.webkit;
    var handlers = webkit && webkit.messageHandlers;
    return handlers && handlers.ipc;
  }
  var channel = findChannel();

  function send(message) {
    channel = channel || findChannel();
    channel.postMessage(stringify(message, replacer));
  }

  // Maps become plain objects with the same keys and values.
  function replacer(key, value) {
    return value instanceof NativeMap ? fromEntries(value) : value;
  }

  defineProperty(window, "__SHELL_IPC__", {
    value: freeze(function (message) {
      send(message);
    }),
  });

  function announceLoad() {
    if (channel || findChannel()) {
      send({ cmd: "__initialized", callback: 0, error: 0, url: location.href });
    }
  }
  if (channel) {
    announceLoad();
  } else {
    document.addEventListener("DOMContentLoaded", announceLoad, { once: true });
  }
})();
