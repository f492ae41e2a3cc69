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
  var keys = Object.keys;
  var getPrototypeOf = Object.getPrototypeOf;
  var isArray = Array.isArray;
  var ObjectPrototype = Object.prototype;
  var ArrayPrototype = Array.prototype;
  var NativeMap = Map;
  var NativeCustomEvent = CustomEvent;
  var dispatch = EventTarget.prototype.dispatchEvent;
  var target = document;

  // Maps become plain objects with the same keys and values.
  function replacer(key, value) {
    return value instanceof NativeMap ? fromEntries(value) : value;
  }

  // Whether `value` may hold something the replacer changes. A replacer makes stringify several
  // times slower, and most messages hold only strings, numbers and plain objects and arrays of
  // them. Anything else, or nesting deeper than a few levels, is left to the replacer.
  function needsReplacer(value, depth) {
    if (value === null || typeof value !== "object") return false;
    if (depth > 4) return true;
    var prototype = getPrototypeOf(value);
    if (prototype === ArrayPrototype && isArray(value)) {
      for (var i = 0; i < value.length; i++) if (needsReplacer(value[i], depth + 1)) return true;
      return false;
    }
    if (prototype !== ObjectPrototype && prototype !== null) return true;
    if (typeof value.toJSON === "function") return true;
    var names = keys(value);
    for (var j = 0; j < names.length; j++) {
      if (needsReplacer(value[names[j]], depth + 1)) return true;
    }
    return false;
  }

  defineProperty(window, "__SHELL_IPC__", {
    value: freeze(function (message) {
      var text = needsReplacer(message, 0) ? stringify(message, replacer) : stringify(message);
      dispatch.call(target, new NativeCustomEvent("@VINTREL_BRIDGE_EVENT@", { detail: text }));
    }),
  });
})();
