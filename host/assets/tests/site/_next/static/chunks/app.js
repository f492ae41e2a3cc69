(()=>{document.querySelector("h1").textContent="Hello, world!"})();
