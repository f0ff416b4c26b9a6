/*
 * Holds one style sheet and two browser scripts as string constants compiled into the program, and
 * hands them out as views. The first script sorts and filters a table of programs; the second ties
 * a COBOL listing to the Java classes made from it, so that choosing a line on one side highlights
 * its counterpart on the other. Both take their data from the page's markup: element ids, class
 * names and data- attributes are the contract with whatever writes the HTML, and a name changed on
 * one side has to change on the other. Both scripts start as soon as they are evaluated, so their
 * elements must already be in the document.
 */
#include "html_assets.hpp"

namespace cobridge {
namespace {

constexpr std::string_view STYLE = R"css(
*{box-sizing:border-box}
html,body{margin:0}
body{font:14px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans",sans-serif;color:#1d2330;background:#f4f6f9}
a{color:#1f5fbf;text-decoration:none}a:hover{text-decoration:underline}
header{background:#fff;border-bottom:1px solid #d9dee6;padding:12px 20px}
header h1{font-size:19px;margin:0 0 4px}
.sub{color:#5b6577;font-size:13px}
main{padding:16px 20px}
main.split{padding:0}
.cards{display:grid;grid-template-columns:repeat(auto-fill,minmax(150px,1fr));gap:10px;margin-bottom:16px}
.card{background:#fff;border:1px solid #d9dee6;border-radius:6px;padding:10px 12px}
.card b{display:block;font-size:22px;font-weight:600}
.card span{color:#5b6577;font-size:12px}
.card.bad b{color:#b3261e}
.charts{display:grid;grid-template-columns:repeat(auto-fit,minmax(560px,1fr));gap:12px;margin-bottom:16px;align-items:start}
.chart{background:#fff;border:1px solid #d9dee6;border-radius:6px;padding:10px 12px}
.chart h2{font-size:14px;margin:0 0 6px}
.chart svg{max-width:100%;height:auto;display:block}
.chart text{font:12px system-ui,sans-serif;fill:#1d2330}
.chart .v{fill:#5b6577}
.chart rect{fill:#4c7fd1}.chart rect.bad{fill:#d9822b}
.empty{color:#5b6577;font-size:13px}
.filters{display:flex;flex-wrap:wrap;gap:10px;align-items:center;margin:0 0 8px}
.filters input,.filters select{font:inherit;padding:4px 6px;border:1px solid #b9c1cd;border-radius:4px;background:#fff}
.filters input{width:260px}
table{border-collapse:collapse;width:100%;background:#fff;border:1px solid #d9dee6}
th,td{padding:5px 8px;border-bottom:1px solid #e6e9ee;text-align:left;white-space:nowrap}
td.n,th.n{text-align:right}
th{background:#eef1f5;position:sticky;top:0;cursor:pointer;user-select:none}
th[aria-sort=ascending]::after{content:" \25B2";font-size:10px}
th[aria-sort=descending]::after{content:" \25BC";font-size:10px}
tr:hover td{background:#f3f7fd}
.failed{color:#b3261e;font-weight:600}
.page{display:flex;flex-direction:column;height:100vh}
.page header{flex:none}
.facts{display:flex;flex-wrap:wrap;gap:4px 16px;font-size:13px;color:#5b6577;margin-top:4px}
.facts b{color:#1d2330;font-weight:600}
.error{color:#b3261e;margin-top:4px;white-space:pre-wrap}
.tools{display:flex;flex-wrap:wrap;gap:8px;align-items:center;margin-top:8px}
.tools button,.tools select{font:inherit;font-size:13px;padding:3px 10px;border:1px solid #b9c1cd;border-radius:4px;background:#fff;cursor:pointer}
.tools button:disabled{color:#9aa3b2;cursor:default}
#status{color:#5b6577;font-size:13px}
.key{display:inline-block;width:10px;height:10px;border-radius:2px;vertical-align:-1px;margin-right:4px}
.split{flex:1;display:grid;grid-template-columns:1fr 1fr;min-height:0}
.pane{display:flex;flex-direction:column;min-height:0;min-width:0;border-right:1px solid #d9dee6}
.pane h2{font-size:13px;margin:0;padding:6px 12px;background:#eef1f5;border-bottom:1px solid #d9dee6}
.code{flex:1;overflow:auto;margin:0;background:#fff;font:13px/1.5 ui-monospace,"DejaVu Sans Mono","Noto Sans Mono",monospace;tab-size:8;counter-reset:l}
.code>div{content-visibility:auto;contain-intrinsic-block-size:auto 384em}
.code span{display:block;white-space:pre;padding-right:16px;min-height:1.5em;cursor:pointer;counter-increment:l}
.code span::before{content:counter(l);display:inline-block;width:6ch;margin-right:2ch;padding-right:1ch;text-align:right;color:#98a1b0;border-right:3px solid transparent;user-select:none}
.code span.m::before{border-right-color:#b7cbeb}
.code span.t,.key.t{background:#fff1c7}
.code span.k,.key.k{background:#fbe0de}
.code span.hl,.key.hl{background:#c9ddff}
.code span.hl::before{color:#1d2330}
)css";

// Sorting compares data-v as a number where a cell has it, else the cell's text in lower case. The
// first click on a head sorts ascending, a second descending, a third ascending again, as the
// direction is read from aria-sort. Equal keys fall back to the index in rows, which keeps the
// order the page was loaded with, in both directions. Appending a row that is already in the table
// moves it, so its hidden state survives a sort. The filter lowers only the typed name, so
// data-name must already be lower case; an empty box or choice matches every row.
constexpr std::string_view INDEX_SCRIPT = R"js(
(function () {
  'use strict';
  var table = document.getElementById('programs');
  var body = table.tBodies[0];
  var rows = Array.prototype.slice.call(body.rows);
  var heads = table.tHead.rows[0].cells;
  var nameBox = document.getElementById('f-name');
  var dialectBox = document.getElementById('f-dialect');
  var statusBox = document.getElementById('f-status');
  var shown = document.getElementById('shown');
  function key(row, column) {
    var cell = row.cells[column];
    var v = cell.getAttribute('data-v');
    return v !== null ? Number(v) : cell.textContent.toLowerCase();
  }
  function sortBy(column) {
    var th = heads[column];
    var descending = th.getAttribute('aria-sort') === 'ascending';
    for (var i = 0; i < heads.length; i++) heads[i].removeAttribute('aria-sort');
    th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
    var keyed = rows.map(function (row, index) { return [key(row, column), index, row]; });
    keyed.sort(function (a, b) {
      if (a[0] < b[0]) return descending ? 1 : -1;
      if (a[0] > b[0]) return descending ? -1 : 1;
      return a[1] - b[1];
    });
    var fragment = document.createDocumentFragment();
    keyed.forEach(function (k) { fragment.appendChild(k[2]); });
    body.appendChild(fragment);
  }
  function filter() {
    var name = nameBox.value.trim().toLowerCase();
    var dialect = dialectBox.value;
    var status = statusBox.value;
    var count = 0;
    rows.forEach(function (row) {
      var show = (!name || row.getAttribute('data-name').indexOf(name) >= 0) &&
                 (!dialect || row.getAttribute('data-dialect') === dialect) &&
                 (!status || row.getAttribute('data-status') === status);
      row.hidden = !show;
      if (show) count++;
    });
    shown.textContent = count + ' of ' + rows.length + ' shown';
  }
  for (var i = 0; i < heads.length; i++) {
    heads[i].addEventListener('click', sortBy.bind(null, i));
    heads[i].tabIndex = 0;
    heads[i].addEventListener('keydown', function (column, e) {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); sortBy(column); }
    }.bind(null, i));
  }
  nameBox.addEventListener('input', filter);
  dialectBox.addEventListener('change', filter);
  statusBox.addEventListener('change', filter);
  filter();
})();
)js";

constexpr std::string_view PAGE_SCRIPT = R"js(
(function () {
  'use strict';
  var cobol = document.getElementById('cobol');
  var panes = Array.prototype.slice.call(document.querySelectorAll('pre.java'));
  var picker = document.getElementById('class');
  var status = document.getElementById('status');
  var runsOf = [];
  var current = 0;
  // Lines stand in blocks of data-block lines each (see the style).
  function block(pre) { return Number(pre.getAttribute('data-block')); }
  function lineAt(pre, n) {
    var size = block(pre);
    var b = pre.children[Math.floor((n - 1) / size)];
    return b ? b.children[(n - 1) % size] || null : null;
  }
  var marked = [];
  var lastJava = 0;
  var lastCobol = 0;
  // Each class's runs [java first, java last, COBOL line], read on first use.
  function runs(i) {
    if (!runsOf[i]) {
      var text = panes[i].getAttribute('data-map') || '';
      var n = text ? text.split(' ').map(Number) : [];
      var r = [];
      for (var k = 0; k + 2 < n.length; k += 3) r.push([n[k], n[k + 1], n[k + 2]]);
      runsOf[i] = r;
    }
    return runsOf[i];
  }
  function say(text) { status.textContent = text; }
  function clear() {
    marked.forEach(function (e) { e.classList.remove('hl'); });
    marked = [];
  }
  function mark(e) { if (e) { e.classList.add('hl'); marked.push(e); } }
  function reveal(e) { if (e) e.scrollIntoView({block: 'center'}); }
  function show(i) {
    if (i === current || !panes[i]) return;
    panes[current].hidden = true;
    panes[i].hidden = false;
    current = i;
    if (picker) picker.value = String(i);
    lastJava = 0;
  }
  function lineIndex(pre, e) {
    while (e && e.parentNode && e.parentNode.parentNode !== pre) e = e.parentNode;
    if (!e || !e.parentNode) return 0;
    var b = e.parentNode;
    return Array.prototype.indexOf.call(pre.children, b) * block(pre) + Array.prototype.indexOf.call(b.children, e) + 1;
  }
  // Highlights COBOL line n and the Java lines made from it, in the class shown
  // when it has any, else in the first class that has.
  function selectCobol(n, scrollCobol) {
    clear();
    lastCobol = n;
    mark(lineAt(cobol, n));
    if (scrollCobol) reveal(lineAt(cobol, n));
    var order = [current];
    for (var i = 0; i < panes.length; i++) if (i !== current) order.push(i);
    for (var o = 0; o < order.length; o++) {
      var c = order[o];
      var hits = runs(c).filter(function (r) { return r[2] === n; });
      if (!hits.length) continue;
      show(c);
      var first = null;
      var count = 0;
      hits.forEach(function (r) {
        for (var j = r[0]; j <= r[1]; j++) {
          var e = lineAt(panes[c], j);
          mark(e);
          if (!first) first = e;
          count++;
        }
      });
      reveal(first);
      say('COBOL line ' + n + ': ' + count + ' Java line' + (count === 1 ? '' : 's') + ' in ' + panes[c].getAttribute('data-name'));
      return true;
    }
    say('COBOL line ' + n + ': no Java was made from it');
    return false;
  }
  function runAt(i, j) {
    var r = runs(i), lo = 0, hi = r.length - 1;
    while (lo <= hi) {
      var mid = (lo + hi) >> 1;
      if (r[mid][1] < j) lo = mid + 1; else if (r[mid][0] > j) hi = mid - 1; else return r[mid];
    }
    return null;
  }
  function selectJava(j) {
    lastJava = j;
    var run = runAt(current, j);
    if (!run) {
      clear();
      mark(lineAt(panes[current], j));
      say('Java line ' + j + ': made from no COBOL statement');
      return;
    }
    selectCobol(run[2], true);
    lastJava = j;
  }
  cobol.addEventListener('click', function (e) {
    var n = lineIndex(cobol, e.target);
    if (n) selectCobol(n, false);
  });
  panes.forEach(function (pane) {
    pane.addEventListener('click', function (e) {
      var j = lineIndex(pane, e.target);
      if (j) selectJava(j);
    });
  });
  if (picker) picker.addEventListener('change', function () { clear(); show(Number(picker.value)); });
  // Steps to the next (or previous) line of `selector` after the one last chosen.
  function step(pre, selector, after, forward) {
    var lines = pre.querySelectorAll(selector);
    if (!lines.length) return 0;
    for (var k = 0; k < lines.length; k++) {
      var n = lineIndex(pre, lines[forward ? k : lines.length - 1 - k]);
      if (forward ? n > after : n < after) return n;
    }
    return lineIndex(pre, lines[forward ? 0 : lines.length - 1]);
  }
  function stepTodo(forward) {
    var j = step(panes[current], 'span.t', lastJava, forward);
    if (!j) {
      for (var i = 1; i < panes.length; i++) {
        var c = (current + i) % panes.length;
        if (panes[c].querySelector('span.t')) { show(c); j = step(panes[c], 'span.t', 0, forward); break; }
      }
    }
    if (!j) { say('No TODO lines'); return; }
    selectJava(j);
    var e = lineAt(panes[current], j);
    if (marked.indexOf(e) < 0) mark(e);
    reveal(e);
  }
  function stepKept() {
    var n = step(cobol, 'span.k', lastCobol, true);
    if (!n) { say('No statements kept as comments'); return; }
    selectCobol(n, true);
  }
  var next = document.getElementById('next-todo');
  var previous = document.getElementById('previous-todo');
  var kept = document.getElementById('next-kept');
  if (next) next.addEventListener('click', function () { stepTodo(true); });
  if (previous) previous.addEventListener('click', function () { stepTodo(false); });
  if (kept) kept.addEventListener('click', stepKept);
  var start = /^#L(\d+)$/.exec(location.hash);
  if (start) selectCobol(Number(start[1]), true);
})();
)js";

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and needs no copy.
// Inside a style element the text must stand unescaped: browsers do not decode entities there, and
// an escaped ">" would break the ".code>div" selector.
std::string_view report_style() { return STYLE; }
// Needs a table "programs" with a head row and a body, the controls "f-name", "f-dialect" and
// "f-status", and the element "shown" for the count. None of these is tested for null, so a page
// has to supply them all. The last step runs filter() once, so the count is filled in before the
// user types anything.
std::string_view index_script() { return INDEX_SCRIPT; }
std::string_view program_page_script() { return PAGE_SCRIPT; }

}  // namespace cobridge
