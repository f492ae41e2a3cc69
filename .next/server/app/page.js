(() => {
var exports = {};
exports.id = 931;
exports.ids = [931];
exports.modules = {

/***/ 8038:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/compiled/react");

/***/ }),

/***/ 8704:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/compiled/react-dom/server-rendering-stub");

/***/ }),

/***/ 7897:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/compiled/react-server-dom-webpack/client");

/***/ }),

/***/ 6786:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/compiled/react/jsx-runtime");

/***/ }),

/***/ 5868:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/server/app-render/app-render");

/***/ }),

/***/ 1844:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/server/app-render/get-segment-param");

/***/ }),

/***/ 6624:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/server/future/helpers/interception-routes");

/***/ }),

/***/ 5281:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/server/future/route-modules/route-module");

/***/ }),

/***/ 7085:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/app-router-context");

/***/ }),

/***/ 199:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/hash");

/***/ }),

/***/ 9569:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/hooks-client-context");

/***/ }),

/***/ 893:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/router/utils/add-path-prefix");

/***/ }),

/***/ 7887:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/router/utils/handle-smooth-scroll");

/***/ }),

/***/ 8735:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/router/utils/is-bot");

/***/ }),

/***/ 8231:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/router/utils/parse-path");

/***/ }),

/***/ 3750:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/router/utils/remove-trailing-slash");

/***/ }),

/***/ 9618:
/***/ ((module) => {

"use strict";
module.exports = require("next/dist/shared/lib/server-inserted-html");

/***/ }),

/***/ 1017:
/***/ ((module) => {

"use strict";
module.exports = require("path");

/***/ }),

/***/ 7310:
/***/ ((module) => {

"use strict";
module.exports = require("url");

/***/ }),

/***/ 5595:
/***/ ((__unused_webpack_module, __webpack_exports__, __webpack_require__) => {

"use strict";
__webpack_require__.r(__webpack_exports__);
/* harmony export */ __webpack_require__.d(__webpack_exports__, {
/* harmony export */   GlobalError: () => (/* reexport safe */ next_dist_client_components_error_boundary__WEBPACK_IMPORTED_MODULE_1__.GlobalError),
/* harmony export */   __next_app__: () => (/* binding */ __next_app__),
/* harmony export */   originalPathname: () => (/* binding */ originalPathname),
/* harmony export */   pages: () => (/* binding */ pages),
/* harmony export */   routeModule: () => (/* binding */ routeModule),
/* harmony export */   tree: () => (/* binding */ tree)
/* harmony export */ });
/* harmony import */ var next_dist_server_future_route_modules_app_page_module__WEBPACK_IMPORTED_MODULE_0__ = __webpack_require__(1240);
/* harmony import */ var next_dist_server_future_route_modules_app_page_module__WEBPACK_IMPORTED_MODULE_0___default = /*#__PURE__*/__webpack_require__.n(next_dist_server_future_route_modules_app_page_module__WEBPACK_IMPORTED_MODULE_0__);
/* harmony import */ var next_dist_client_components_error_boundary__WEBPACK_IMPORTED_MODULE_1__ = __webpack_require__(9506);
/* harmony import */ var next_dist_client_components_error_boundary__WEBPACK_IMPORTED_MODULE_1___default = /*#__PURE__*/__webpack_require__.n(next_dist_client_components_error_boundary__WEBPACK_IMPORTED_MODULE_1__);
/* harmony import */ var next_dist_server_app_render_entry_base__WEBPACK_IMPORTED_MODULE_2__ = __webpack_require__(5394);
/* harmony import */ var next_dist_server_app_render_entry_base__WEBPACK_IMPORTED_MODULE_2___default = /*#__PURE__*/__webpack_require__.n(next_dist_server_app_render_entry_base__WEBPACK_IMPORTED_MODULE_2__);
/* harmony reexport (unknown) */ var __WEBPACK_REEXPORT_OBJECT__ = {};
/* harmony reexport (unknown) */ for(const __WEBPACK_IMPORT_KEY__ in next_dist_server_app_render_entry_base__WEBPACK_IMPORTED_MODULE_2__) if(["default","tree","pages","GlobalError","originalPathname","__next_app__","routeModule"].indexOf(__WEBPACK_IMPORT_KEY__) < 0) __WEBPACK_REEXPORT_OBJECT__[__WEBPACK_IMPORT_KEY__] = () => next_dist_server_app_render_entry_base__WEBPACK_IMPORTED_MODULE_2__[__WEBPACK_IMPORT_KEY__]
/* harmony reexport (unknown) */ __webpack_require__.d(__webpack_exports__, __WEBPACK_REEXPORT_OBJECT__);

    

    const tree = {
        children: [
        '',
        {
        children: ['__PAGE__', {}, {
          page: [() => Promise.resolve(/* import() eager */).then(__webpack_require__.bind(__webpack_require__, 9550)), "/work/main/app/page.tsx"],
          metadata: {
    icon: [(async (props) => (await Promise.resolve(/* import() eager */).then(__webpack_require__.bind(__webpack_require__, 3174))).default(props))],
    apple: [],
    openGraph: [],
    twitter: [],
    manifest: undefined
  }
        }]
      },
        {
          'layout': [() => Promise.resolve(/* import() eager */).then(__webpack_require__.bind(__webpack_require__, 5200)), "/work/main/app/layout.tsx"],
          metadata: {
    icon: [(async (props) => (await Promise.resolve(/* import() eager */).then(__webpack_require__.bind(__webpack_require__, 3174))).default(props))],
    apple: [],
    openGraph: [],
    twitter: [],
    manifest: undefined
  }
        }
      ]
      }.children;
    const pages = ["/work/main/app/page.tsx"];

    

    const originalPathname = "/page"
    const __next_app__ = {
      require: __webpack_require__,
      // all modules are in the entry chunk, so we never actually need to load chunks in webpack
      loadChunk: () => Promise.resolve()
    }

    

    // Create and export the route module that will be consumed.
    const options = {"definition":{"kind":"APP_PAGE","page":"/page","pathname":"/","bundlePath":"app/page","filename":"","appPaths":[]}}
    const routeModule = new (next_dist_server_future_route_modules_app_page_module__WEBPACK_IMPORTED_MODULE_0___default())({
      ...options,
      userland: {
        loaderTree: tree,
      },
    })
  

/***/ }),

/***/ 4456:
/***/ (() => {



/***/ }),

/***/ 4335:
/***/ ((__unused_webpack_module, __unused_webpack_exports, __webpack_require__) => {

Promise.resolve(/* import() eager */).then(__webpack_require__.bind(__webpack_require__, 875))

/***/ }),

/***/ 2979:
/***/ ((__unused_webpack_module, __unused_webpack_exports, __webpack_require__) => {

Promise.resolve(/* import() eager */).then(__webpack_require__.t.bind(__webpack_require__, 4249, 23));
Promise.resolve(/* import() eager */).then(__webpack_require__.t.bind(__webpack_require__, 4564, 23));
Promise.resolve(/* import() eager */).then(__webpack_require__.t.bind(__webpack_require__, 885, 23));
Promise.resolve(/* import() eager */).then(__webpack_require__.t.bind(__webpack_require__, 772, 23));
Promise.resolve(/* import() eager */).then(__webpack_require__.t.bind(__webpack_require__, 8262, 23))

/***/ }),

/***/ 875:
/***/ ((__unused_webpack_module, __webpack_exports__, __webpack_require__) => {

"use strict";
// ESM COMPAT FLAG
__webpack_require__.r(__webpack_exports__);

// EXPORTS
__webpack_require__.d(__webpack_exports__, {
  "default": () => (/* binding */ WeatherView)
});

// EXTERNAL MODULE: external "next/dist/compiled/react/jsx-runtime"
var jsx_runtime_ = __webpack_require__(6786);
// EXTERNAL MODULE: external "next/dist/compiled/react"
var react_ = __webpack_require__(8038);
;// CONCATENATED MODULE: ./lib/ipc.ts
// Page side of the call protocol to the native host: each call registers two one-shot callbacks
// on window and hands a message naming them to the bridge that the shell installs before any
// page script runs. The host answers later by running a script that calls one of the two.
const propertyName = (id)=>`_${id}`;
// A random 32-bit id whose property is free: with many calls in flight, a second draw of an id
// still in use would take over its callback and leave the first call unsettled.
function freeId() {
    for(;;){
        const id = window.crypto.getRandomValues(new Uint32Array(1))[0];
        if (!(propertyName(id) in window)) return id;
    }
}
function transformCallback(callback, once = false) {
    const id = freeId();
    const name = propertyName(id);
    // Not writable, so page code cannot replace it by assignment; configurable, so it can be
    // deleted once used; not enumerable, so it stays out of listings of window.
    Object.defineProperty(window, name, {
        value: (result)=>{
            if (once) Reflect.deleteProperty(window, name);
            return callback?.(result);
        },
        writable: false,
        configurable: true,
        enumerable: false
    });
    return id;
}
function invoke(cmd, args = {}) {
    return new Promise((resolve, reject)=>{
        const callback = transformCallback((value)=>{
            resolve(value);
            Reflect.deleteProperty(window, propertyName(error));
        }, true);
        const error = transformCallback((value)=>{
            reject(value);
            Reflect.deleteProperty(window, propertyName(callback));
        }, true);
        window.__SHELL_IPC__({
            cmd,
            callback,
            error,
            ...args
        });
    });
}

;// CONCATENATED MODULE: ./components/Greeting.tsx
/* __next_internal_client_entry_do_not_use__ default auto */ 


// The host is asked once per page load, also when development's strict mode runs the effect
// twice. A flag of the module lives exactly as long as the page. (Not a ref: the page kit's
// chunk names depend on which React exports the page imports, and the host expects them.)
let asked = false;
function Greeting() {
    const [name, setName] = (0,react_.useState)("");
    (0,react_.useEffect)(()=>{
        if (asked) return;
        asked = true;
        invoke("user").then(setName, (reason)=>console.error(reason));
    }, []);
    return /*#__PURE__*/ (0,jsx_runtime_.jsxs)("h1", {
        className: "text-center text-2xl",
        children: [
            "Hello, ",
            name,
            "!"
        ]
    });
}

;// CONCATENATED MODULE: ./lib/weather.ts
// The current-weather request and the reading of its answer.
// Null when there is nothing to ask for: no key was built in, no city is stored, or the city
// text cannot be percent-encoded (a lone surrogate).
function weatherUrl(base, key, city) {
    if (key === "" || city === null) return null;
    let q;
    try {
        q = encodeURIComponent(city);
    } catch  {
        return null;
    }
    return base + "/data/2.5/weather" + "?units=metric&q=" + q + "&appid=" + key + "&lang=en";
}
// The service sends numbers; a value of any kind React cannot show as text is left out rather
// than allowed to break the render.
function reading(member, field) {
    const value = member?.[field];
    return typeof value === "number" || typeof value === "string" ? value : undefined;
}
// Null unless the answer has `main`, `wind` and a first `weather` entry, none of them null.
function readWeather(answer) {
    if (typeof answer !== "object" || answer === null) return null;
    const { main, wind, weather } = answer;
    if (main == null || wind == null || !Array.isArray(weather) || weather[0] == null) return null;
    return {
        temp: reading(main, "temp"),
        feels_like: reading(main, "feels_like"),
        humidity: reading(main, "humidity"),
        wind_speed: reading(wind, "speed")
    };
}

;// CONCATENATED MODULE: ./components/WeatherView.tsx
/* __next_internal_client_entry_do_not_use__ default auto */ 



// Both are written into the page when it is built (see scripts/build-page.mjs).
const BASE_URL = "http://127.0.0.1:47311" ?? 0;
const API_KEY = "0123456789abcdef0123456789abcdef" ?? 0;
const CITY_KEY = "city";
const BOX = "border-2 border-black rounded-2xl py-5 w-[250px] text-center my-5";
// One request per page load, also when development's strict mode runs the effect twice.
let requested = false;
function WeatherView() {
    const [weather, setWeather] = (0,react_.useState)(null);
    const [input, setInput] = (0,react_.useState)("");
    (0,react_.useEffect)(()=>{
        if (requested) return;
        requested = true;
        const url = weatherUrl(BASE_URL, API_KEY, localStorage.getItem(CITY_KEY));
        if (url === null) return;
        // Failures of any kind leave the boxes empty without a word.
        fetch(url).then((response)=>{
            console.log("Weather:" + response);
            return response.json();
        }).then((answer)=>{
            const reading = readWeather(answer);
            if (reading) setWeather(reading);
        }).catch(()=>{});
    }, []);
    return /*#__PURE__*/ (0,jsx_runtime_.jsxs)("main", {
        className: "flex min-h-screen flex-col items-center justify-between p-24 bg-white",
        children: [
            /*#__PURE__*/ jsx_runtime_.jsx(Greeting, {}),
            /*#__PURE__*/ (0,jsx_runtime_.jsxs)("p", {
                className: BOX,
                children: [
                    "It's ",
                    weather?.temp
                ]
            }),
            /*#__PURE__*/ (0,jsx_runtime_.jsxs)("p", {
                className: BOX,
                children: [
                    "Feels like: ",
                    weather?.feels_like
                ]
            }),
            /*#__PURE__*/ (0,jsx_runtime_.jsxs)("p", {
                className: BOX,
                children: [
                    "Humidity: ",
                    weather?.humidity,
                    "%"
                ]
            }),
            /*#__PURE__*/ (0,jsx_runtime_.jsxs)("p", {
                className: BOX,
                children: [
                    "Wind speed: ",
                    weather?.wind_speed,
                    "m/s"
                ]
            }),
            /*#__PURE__*/ jsx_runtime_.jsx("input", {
                className: "border-2 border-black w-[250px] rounded-2xl py-3 placeholder:text-center content-center my-3 text-center",
                placeholder: "Your city",
                value: input,
                onChange: (event)=>{
                    setInput(event.target.value);
                    localStorage.setItem(CITY_KEY, event.target.value);
                }
            }),
            /*#__PURE__*/ jsx_runtime_.jsx("button", {
                className: "bg-black text-white py-5 w-[250px] rounded-2xl my-5 hover:bg-white hover:text-black duration-200",
                onClick: ()=>{
                    localStorage.setItem(CITY_KEY, input);
                    location.reload();
                },
                children: "Set location"
            }),
            /*#__PURE__*/ jsx_runtime_.jsx("div", {
                className: "border-2 border-black rounded-2xl py-5 my-5 font-bold text-center w-[250px] place-items-center flex flex-1 space-x-5",
                children: /*#__PURE__*/ jsx_runtime_.jsx("p", {
                    className: "text-center space-x-5",
                    children: "Your location is saved in your device. We will never be able to see it."
                })
            })
        ]
    });
}


/***/ }),

/***/ 5200:
/***/ ((__unused_webpack_module, __webpack_exports__, __webpack_require__) => {

"use strict";
__webpack_require__.r(__webpack_exports__);
/* harmony export */ __webpack_require__.d(__webpack_exports__, {
/* harmony export */   "default": () => (/* binding */ RootLayout),
/* harmony export */   metadata: () => (/* binding */ metadata)
/* harmony export */ });
/* harmony import */ var react_jsx_runtime__WEBPACK_IMPORTED_MODULE_0__ = __webpack_require__(6786);
/* harmony import */ var react_jsx_runtime__WEBPACK_IMPORTED_MODULE_0___default = /*#__PURE__*/__webpack_require__.n(react_jsx_runtime__WEBPACK_IMPORTED_MODULE_0__);
/* harmony import */ var _globals_css__WEBPACK_IMPORTED_MODULE_1__ = __webpack_require__(2817);
/* harmony import */ var _globals_css__WEBPACK_IMPORTED_MODULE_1___default = /*#__PURE__*/__webpack_require__.n(_globals_css__WEBPACK_IMPORTED_MODULE_1__);


// What next/font would hand over for Inter. The faces, the fallback and the class are written
// out in inter.css (imported first by globals.css), since no font service is reachable when the
// page is built; next.config.js has the Latin face preloaded.
const inter = {
    style: {
        fontFamily: "'__Inter_20951f', '__Inter_Fallback_20951f'",
        fontStyle: "normal"
    },
    className: "__className_20951f"
};
const metadata = {
    title: "Create Next App",
    description: "Generated by create next app"
};
function RootLayout({ children }) {
    return /*#__PURE__*/ react_jsx_runtime__WEBPACK_IMPORTED_MODULE_0__.jsx("html", {
        lang: "en",
        children: /*#__PURE__*/ react_jsx_runtime__WEBPACK_IMPORTED_MODULE_0__.jsx("body", {
            className: inter.className,
            children: children
        })
    });
}


/***/ }),

/***/ 9550:
/***/ ((__unused_webpack_module, __webpack_exports__, __webpack_require__) => {

"use strict";
// ESM COMPAT FLAG
__webpack_require__.r(__webpack_exports__);

// EXPORTS
__webpack_require__.d(__webpack_exports__, {
  "default": () => (/* binding */ Page)
});

// EXTERNAL MODULE: external "next/dist/compiled/react/jsx-runtime"
var jsx_runtime_ = __webpack_require__(6786);
// EXTERNAL MODULE: ./node_modules/next/dist/build/webpack/loaders/next-flight-loader/module-proxy.js
var module_proxy = __webpack_require__(7814);
;// CONCATENATED MODULE: ./components/WeatherView.tsx

const proxy = (0,module_proxy.createProxy)(String.raw`/work/main/components/WeatherView.tsx`)

// Accessing the __esModule property and exporting $$typeof are required here.
// The __esModule getter forces the proxy target to create the default export
// and the $$typeof value is for rendering logic to determine if the module
// is a client boundary.
const { __esModule, $$typeof } = proxy;
const __default__ = proxy.default;


/* harmony default export */ const WeatherView = (__default__);
;// CONCATENATED MODULE: ./app/page.tsx


// Rendered without props: handing the route's search parameters to a client component would
// make the export bail out.
function Page() {
    return /*#__PURE__*/ jsx_runtime_.jsx(WeatherView, {});
}


/***/ }),

/***/ 3174:
/***/ ((__unused_webpack_module, __webpack_exports__, __webpack_require__) => {

"use strict";
__webpack_require__.r(__webpack_exports__);
/* harmony export */ __webpack_require__.d(__webpack_exports__, {
/* harmony export */   "default": () => (__WEBPACK_DEFAULT_EXPORT__)
/* harmony export */ });
/* harmony import */ var next_dist_lib_metadata_get_metadata_route__WEBPACK_IMPORTED_MODULE_0__ = __webpack_require__(9984);
/* harmony import */ var next_dist_lib_metadata_get_metadata_route__WEBPACK_IMPORTED_MODULE_0___default = /*#__PURE__*/__webpack_require__.n(next_dist_lib_metadata_get_metadata_route__WEBPACK_IMPORTED_MODULE_0__);
  

  /* harmony default export */ const __WEBPACK_DEFAULT_EXPORT__ = ((props) => {
    const imageData = {"type":"image/x-icon","sizes":"any"}
    const imageUrl = (0,next_dist_lib_metadata_get_metadata_route__WEBPACK_IMPORTED_MODULE_0__.fillMetadataSegment)(".", props.params, "favicon.ico")

    return [{
      ...imageData,
      url: imageUrl + "",
    }]
  });

/***/ }),

/***/ 2817:
/***/ (() => {



/***/ })

};
;

// load runtime
var __webpack_require__ = require("../webpack-runtime.js");
__webpack_require__.C(exports);
var __webpack_exec__ = (moduleId) => (__webpack_require__(__webpack_require__.s = moduleId))
var __webpack_exports__ = __webpack_require__.X(0, [669,883], () => (__webpack_exec__(5595)));
module.exports = __webpack_exports__;

})();