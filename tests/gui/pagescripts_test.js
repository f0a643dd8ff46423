// The test's page script: it answers with what the document and the call
// give it, and counts the calls it had in its document.
var varneskTest = (() => {
  let calls = 0;
  const notes = [];
  return {
    title() {
      return document.title;
    },

    echo(...values) {
      return values;
    },

    count() {
      return ++calls;
    },

    // The values the document's installed calls gave, each with how far
    // the document had loaded then.
    note(value) {
      notes.push([value, document.readyState, document.scripts.length]);
    },

    notes() {
      return notes;
    },
  };
})();
