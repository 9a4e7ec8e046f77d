// The page's entry (index.html's one module script): starts the page (page.js and the modules it imports) and
// shows the tests' hooks. A page whose modules did not all arrive would run none of them, saying nothing: this one
// then asks again for each module the page preloads (make_site.js lists every one as a modulepreload link) and
// names those that cannot be had, in the one message that stops the page.
import {problem} from './report.js';
import {publishHooks} from './test_hooks.js';

// The page's modules that cannot be had now, by their names in the source ("screen.js").
async function missingModules() {
  const links = [...document.querySelectorAll('link[rel="modulepreload"]')].map((link) => link.href);
  const here = await Promise.all(links.map((url) => fetch(url).then((r) => r.ok, () => false)));
  return links.filter((url, i) => !here[i])
              .map((url) => decodeURIComponent(url.split('/').pop()).replace(/\.[0-9a-f]{10}\.js$/, '.js'));
}

let page = null;
publishHooks(() => page);
import('./page.js').then(({startPage}) => { page = startPage(); }, async (error) => {
  const missing = await missingModules();
  problem(missing.length ? `The page could not be loaded: ${missing.join(', ')} did not arrive. Please reload it.`
                         : `The page could not be loaded: ${error && error.message ? error.message : error}`);
});
