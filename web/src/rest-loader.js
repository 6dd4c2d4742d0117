// The second package (web/tools/pack-resources.mjs): the digit patterns, the
// second opinion's model and the praise pictures, which only a lesson and the
// teaching screen read. Fetched once the home screen is shown, so the first
// frame does not wait for it; a page that opens straight into a lesson, the
// bench or a dialog waits for it before the program starts. Until it is in the
// file system `Module.orvaneRest.arrived` is false, and the app holds back
// what reads it (WebResourceReader::Arriving).
Module['orvaneRest'] = { arrived: false };
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var FILE = 'orvane-rest.data';
  var RETRY_MS = 3000;
  var search = new URLSearchParams(location.search);
  var firstSceneReadsIt = search.has('lesson') || search.has('bench') || search.has('dialog');

  var unpack = function (buffer) {
    var head = new DataView(buffer).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, head)));
    var bytes = new Uint8Array(buffer, 4 + head);
    index.forEach(function (entry) {
      var path = '/' + entry[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')) || '/');
      FS.writeFile(path, bytes.subarray(entry[1], entry[1] + entry[2]));
    });
  };
  var load = function () {
    fetch(FILE).then(function (response) {
      if (!response.ok) throw new Error(FILE + ': HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      unpack(buffer);
      Module['orvaneRest'].arrived = true;
      if (firstSceneReadsIt) removeRunDependency('orvane-rest');
    }).catch(function (error) {
      console.log('orvane: ' + error.message + '; trying again');
      setTimeout(load, RETRY_MS);
    });
  };
  if (firstSceneReadsIt) {
    addRunDependency('orvane-rest');
    load();
  } else {
    window.addEventListener('orvane-first-frame', load, { once: true });
  }
});
