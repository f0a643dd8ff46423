// Shared-result marks and ads, page side. Runs in the program's isolated
// world, so the page can neither call nor see it; the program drives it:
// links(round, markers) lists the page's links with their titles and
// whether they stand in an ad; mark(round, marks, ads, dim, channel) gives
// each listed link its mark ([text, tooltip], or null for none) and dims the
// ads or undims them; show(round, link) brings a listed link into view and
// outlines it for a moment. Calls for another round than the last listing's
// do nothing. watch(known, channel), installed for each new document, lists
// the links at the document's load event, under a round of the document's
// own, when Known (host name -> ad markers) has the page's host, and tells
// the program the listing ("<channel> links <round> <JSON>"), so that it is
// there before the page's completion.
//
// A mark is the link's data-varnesk-also attribute and a small pill in a
// layer of its own above the page, so the page's layout does not move. The
// pill goes after the last line of the link's title where no text lies
// (else under that line or above the title, at the end of the title's
// block), and is hidden when none of these is free. A click on a pill is
// told to the program as a console message that starts with the channel (a
// secret the page cannot read); clicks the page makes up (not isTrusted)
// tell nothing. An ad is dimmed through its own inline opacity, which
// undimming puts back.
var varneskShared = (() => {
  const attribute = 'data-varnesk-also';
  const adAttribute = 'data-varnesk-ad';
  const gap = 4;
  let round = -1;
  let listed = [];
  let ads = [];                  // the ad elements of the last listing, outermost only
  const marked = new Map();      // link -> pill
  const dimmed = new Map();      // element -> [its own opacity, its priority]
  let channel = '';
  let layer = null;
  let watching = false;

  // The part of a link that is its title: its heading when it has one.
  function titleOf(a) {
    return a.querySelector('h1,h2,h3,h4,h5,h6,[role="heading"]') || a;
  }

  function linkCount(e) {
    return (e.matches('a[href]') ? 1 : 0) + e.querySelectorAll('a[href]').length;
  }

  // The result an ad label belongs to: the nearest element around it that
  // holds a link, widened to the largest one that holds no other link;
  // none when that would be the body or a list of many results.
  function resultOf(label) {
    const outside = e => !e || e === document.body || e === document.documentElement;
    let e = label;
    for (let depth = 0; outside(e) || !linkCount(e); e = e.parentElement, ++depth) {
      if (outside(e) || depth >= 8) return null;
    }
    const count = linkCount(e);
    if (count > 12) return null;
    for (let up = e.parentElement, depth = 0; !outside(up) && depth < 8 && linkCount(up) === count;
         up = up.parentElement, ++depth) {
      e = up;
    }
    return e;
  }

  function normal(text) {
    return text.replace(/\s+/g, ' ').trim().toLowerCase();
  }

  // The elements that match an ad block's selector, and the result around
  // each element whose whole text is an ad label.
  function findAds(markers) {
    const found = new Set();
    for (const selector of markers.selectors || []) {
      try {
        for (const e of document.querySelectorAll(selector)) found.add(e);
      } catch (error) {
        // a selector this engine cannot read marks nothing
      }
    }
    const labels = new Set(markers.labels || []);
    if (labels.size && document.body) {
      const longest = Math.max(...Array.from(labels, l => l.length)) + 16;
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        if (n.data.length > longest || !labels.has(normal(n.data))) continue;
        const label = n.parentElement;
        if (!label || !labels.has(normal(label.textContent))) continue;
        const result = resultOf(label);
        if (result) found.add(result);
      }
    }
    return Array.from(found).filter(e => {
      for (let p = e.parentElement; p; p = p.parentElement) if (found.has(p)) return false;
      return true;
    });
  }

  function links(r, markers) {
    round = r;
    listed = Array.from(document.querySelectorAll('a[href]')).filter(a => typeof a.href === 'string');
    ads = findAds(markers || {});
    const inAd = new Set();
    for (const block of ads) {
      if (block.matches('a[href]')) inAd.add(block);
      for (const a of block.querySelectorAll('a[href]')) inAd.add(a);
    }
    return [location.hostname,
            listed.map(a => [a.href, titleOf(a).textContent.replace(/\s+/g, ' ').trim(), inAd.has(a)])];
  }

  function watch(known, messages) {
    channel = messages;
    if (window !== top || !Object.prototype.hasOwnProperty.call(known, location.hostname)) return;
    const markers = known[location.hostname];
    // Capturing, and before any of the page's own, so that the page cannot
    // stop it; the loads of the page's images and scripts pass here too.
    const loaded = e => {
      if (!e.isTrusted || e.target !== document) return;
      removeEventListener('load', loaded, true);
      const r = 'd' + Math.random().toString(36).slice(2);
      console.debug(channel + ' links ' + r + ' ' + JSON.stringify(links(r, markers)));
    };
    addEventListener('load', loaded, true);
  }

  function notBlank(n) {
    if (layer && layer.contains(n)) return NodeFilter.FILTER_REJECT;
    return n.data.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP;
  }

  // Each piece of each line of the texts, in the viewport's coordinates.
  function rectsOf(texts) {
    const rects = [];
    const range = document.createRange();
    for (const n of texts) {
      range.selectNodeContents(n);
      for (const r of range.getClientRects()) if (r.width && r.height) rects.push(r);
    }
    return rects;
  }

  // The text nodes under Root, and with Around, as many before and after it.
  function textsOf(root, around) {
    const texts = [];
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT, {acceptNode: notBlank});
    walker.currentNode = root;
    for (let i = 0; i < around && walker.previousNode(); ++i) texts.push(walker.currentNode);
    let last = root;
    while (last.lastChild) last = last.lastChild;
    walker.currentNode = root;
    for (let n = walker.nextNode(); n && root.contains(n); n = walker.nextNode()) texts.push(n);
    walker.currentNode = last;
    for (let i = 0; i < around && walker.nextNode(); ++i) texts.push(walker.currentNode);
    return texts;
  }

  function blockOf(e) {
    for (let b = e; b; b = b.parentElement) {
      if (!getComputedStyle(b).display.startsWith('inline')) return b;
    }
    return document.documentElement;
  }

  function overlaps(a, b) {
    return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  }

  // Where a pill of W x H goes for link A, in the viewport's coordinates,
  // or null: Taken holds the pills placed already, Bounds the document's
  // sides. The title's last line ends the title: the pill goes after it,
  // else under it at the end of the title's block, else above the title
  // there; never over the text of the title's block or of the text just
  // before and after it in the page.
  function spot(a, w, h, taken, bounds) {
    if (!a.isConnected || !a.getClientRects().length) return null;
    const title = titleOf(a);
    let lines = rectsOf(textsOf(title, 0));
    if (!lines.length) lines = Array.from(title.getClientRects()).filter(r => r.width && r.height);
    if (!lines.length) return null;
    const style = getComputedStyle(title);
    const rtl = style.direction === 'rtl';
    // The last line: the pieces level with the lowest one.
    const lowest = lines.reduce((l, r) => (r.bottom > l.bottom ? r : l));
    const band = lines.filter(r => r.top + r.height / 2 >= lowest.top && r.top + r.height / 2 <= lowest.bottom);
    const top = Math.min(...band.map(r => r.top));
    const bottom = Math.max(...band.map(r => r.bottom));
    const end = rtl ? Math.min(...band.map(r => r.left)) : Math.max(...band.map(r => r.right));
    const first = Math.min(...lines.map(r => r.top));
    const block = style.display.startsWith('inline') ? blockOf(title.parentElement) : title;
    const box = block.getBoundingClientRect();
    const left = Math.max(box.left, bounds.left);
    const right = Math.min(box.right, bounds.right);
    const free = (x, y, obstacles) => {
      const r = {left: x, top: y, right: x + w, bottom: y + h};
      if (x < left - 0.5 || r.right > right + 0.5 || y + scrollY < 0) return null;
      return obstacles.some(o => overlaps(o, r)) || taken.some(o => overlaps(o, r)) ? null : r;
    };
    // On the last line only the block's own text can lie; under or above
    // the title, the text that comes before or after it too.
    const after = free(rtl ? end - gap - w : end + gap, (top + bottom - h) / 2,
                       block === title ? lines : rectsOf(textsOf(block, 0)));
    if (after) return after;
    const near = rectsOf(textsOf(block, 8));
    const edge = rtl ? box.left : box.right - w;
    return free(edge, bottom + 1, near) || free(edge, first - h - 1, near);
  }

  // The layer covers the page's own scrollable area and clips to it, so the
  // pills never make the page wider or longer.
  function place() {
    if (!layer) return;
    layer.style.width = layer.style.height = '0';
    const root = document.documentElement;
    const width = root.scrollWidth;
    const height = root.scrollHeight;
    // A right-to-left page overflows to the left of its start.
    const left = getComputedStyle(root).direction === 'rtl' ? root.clientWidth - width : 0;
    const pills = Array.from(marked, ([a, pill]) => {
      pill.style.display = 'block';
      return [a, pill];
    });
    const sizes = pills.map(([, pill]) => [pill.offsetWidth, pill.offsetHeight]);
    // Read once: reading the scroll position lays the page out again after
    // each write below.
    const x = scrollX;
    const y = scrollY;
    const bounds = {left: left - x, right: left + width - x};
    const taken = [];
    const spots = pills.map(([a], i) => {
      const s = spot(a, sizes[i][0], sizes[i][1], taken, bounds);
      if (s) taken.push(s);
      return s;
    });
    layer.style.left = left + 'px';
    layer.style.width = width + 'px';
    layer.style.height = height + 'px';
    pills.forEach(([, pill], i) => {
      const s = spots[i];
      pill.style.display = s ? 'block' : 'none';
      if (!s) return;
      pill.style.left = s.left + x - left + 'px';
      pill.style.top = s.top + y + 'px';
    });
  }

  // Pills are placed before the next frame is drawn, once for any number of
  // changes, so marking costs the page no extra layout and answers at once.
  let placing = false;
  function placeSoon() {
    if (placing) return;
    placing = true;
    requestAnimationFrame(() => { placing = false; place(); });
  }

  // Answers whether it made the layer anew.
  function ensureLayer() {
    if (layer && layer.isConnected) return false;
    layer = document.createElement('varnesk-marks');
    layer.style.cssText = 'all:initial;position:absolute;left:0;top:0;width:0;height:0;' +
        'overflow:hidden;z-index:2147483647;pointer-events:none';
    document.documentElement.appendChild(layer);
    for (const p of marked.values()) layer.appendChild(p);
    if (watching) return true;
    watching = true;
    addEventListener('resize', placeSoon);
    // Its first report is of the size the placement under way already sees.
    let seen = false;
    new ResizeObserver(() => {
      if (seen) placeSoon();
      seen = true;
    }).observe(document.documentElement);
    return true;
  }

  function pill(a) {
    const p = document.createElement('varnesk-mark');
    p.style.cssText = 'all:initial;position:absolute;box-sizing:border-box;min-width:14px;height:14px;' +
        'padding:0 4px;border-radius:7px;background:#7f97b8;color:#fff;opacity:.85;white-space:nowrap;' +
        'font:600 10px/14px sans-serif;text-align:center;pointer-events:auto;cursor:pointer';
    p.addEventListener('click', e => {
      if (!e.isTrusted) return;
      e.preventDefault();
      e.stopPropagation();
      const i = listed.indexOf(a);
      if (channel && i >= 0) console.debug(channel + ' ' + round + ' ' + i);
    });
    layer.appendChild(p);
    return p;
  }

  // Dims the Wanted elements and puts back the opacity of the others.
  function dim(wanted) {
    for (const [e, [value, priority]] of dimmed) {
      if (wanted.has(e)) continue;
      e.style.setProperty('opacity', value, priority);
      e.removeAttribute(adAttribute);
      dimmed.delete(e);
    }
    for (const e of wanted) {
      if (dimmed.has(e) || !e.isConnected || !e.style) continue;
      dimmed.set(e, [e.style.getPropertyValue('opacity'), e.style.getPropertyPriority('opacity')]);
      e.style.setProperty('opacity', '0.45', 'important');
      e.setAttribute(adAttribute, '');
    }
  }

  function mark(r, marks, adLinks, dimAds, messages) {
    if (r !== round) return -1;
    channel = messages;
    const wanted = new Map();
    listed.forEach((a, i) => { if (marks[i] && a.isConnected) wanted.set(a, marks[i]); });
    // The pills are placed again only when one comes, goes or changes its
    // text: a page marked as before has no work to do.
    let moved = false;
    for (const [a, p] of marked) {
      if (wanted.has(a)) continue;
      a.removeAttribute(attribute);
      p.remove();
      marked.delete(a);
      moved = true;
    }
    if (wanted.size && ensureLayer()) moved = true;
    let added = false;
    for (const [a, [text, tooltip]] of wanted) {
      if (a.getAttribute(attribute) !== text) a.setAttribute(attribute, text);
      if (!marked.has(a)) {
        marked.set(a, pill(a));
        added = moved = true;
      }
      const p = marked.get(a);
      if (p.textContent !== text) {
        p.textContent = text;
        moved = true;
      }
      p.title = tooltip;
    }
    // The pills stand, and are placed, in the order of their links,
    // whichever round brought each.
    if (added) {
      const ordered = listed.filter(a => marked.has(a)).map(a => [a, marked.get(a)]);
      marked.clear();
      for (const [a, p] of ordered) {
        marked.set(a, p);
        layer.appendChild(p);
      }
    }
    const extra = adLinks.map(i => listed[i]).filter(a => a && !ads.some(b => b.contains(a)));
    dim(new Set(dimAds ? ads.concat(extra) : []));
    if (moved) placeSoon();
    return marked.size;
  }

  function show(r, i) {
    const a = listed[i];
    if (r !== round || !a || !a.isConnected) return false;
    titleOf(a).scrollIntoView({block: 'center', inline: 'nearest'});
    ensureLayer();
    const box = a.getBoundingClientRect();
    const root = document.documentElement;
    const left = getComputedStyle(root).direction === 'rtl' ? root.clientWidth - root.scrollWidth : 0;
    const outline = document.createElement('varnesk-outline');
    outline.style.cssText = 'all:initial;position:absolute;box-sizing:border-box;border:2px solid #e8a33d;' +
        'border-radius:4px;pointer-events:none;' +
        `left:${box.left + scrollX - left - 3}px;top:${box.top + scrollY - 3}px;` +
        `width:${box.width + 6}px;height:${box.height + 6}px`;
    layer.appendChild(outline);
    placeSoon();
    setTimeout(() => outline.remove(), 1500);
    return true;
  }

  return {links, mark, show, watch};
})();
