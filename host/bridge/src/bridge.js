// Put into the page's top document at document start, before the page's own scripts: carries
// the page's call messages to the host. It keeps its own references to what it uses, so a page
// that later replaces JSON.stringify, Map, CustomEvent or dispatchEvent does not change how
// messages are written or sent.
//
// The message channel itself exists only in the shell's private script world (see
// bridge_channel.js): texts cross to it as a document event, which frames of other origins
// cannot raise on this document.
(function () {
  "use strict";
  var stringify = JSON.stringify;
  var fromEntries = Object.fromEntries;
  var defineProperty = Object.defineProperty;
  var freeze = Object.freeze;
  var NativeMap = Map;
  var NativeCustomEvent = CustomEvent;
  var dispatch = EventTarget.prototype.dispatchEvent;
  var target = document;

  // Maps become plain objects with the same keys and values.
  function replacer(key, value) {
    return value instanceof NativeMap ? fromEntries(value) : value;
  }

  defineProperty(window, "__SHELL_IPC__", {
    value: freeze(function (message) {
      var text = stringify(message, replacer);
      dispatch.call(target, new NativeCustomEvent("@VINTREL_BRIDGE_EVENT@", { detail: text }));
    }),
  });
})();
