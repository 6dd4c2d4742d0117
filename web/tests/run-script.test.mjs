// A newcomer's `./scripts/run` on a machine without a display: it serves the
// web app on 127.0.0.1, prints the address, and leaves nothing listening once
// interrupted. The web build is already there (scripts/test builds it first),
// so the script only checks that it is up to date.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { once } from 'node:events';
import { test } from 'node:test';
import { SOURCE_DIR } from './harness.mjs';

function waitForAddress(child, timeoutMs) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`no address printed within ${timeoutMs} ms: ${seen}`)), timeoutMs);
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = seen.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        clearTimeout(timer);
        resolve({ url: found[0], port: Number(found[1]) });
      }
    });
    child.on('exit', (code) => reject(new Error(`scripts/run ended with ${code} before printing an address: ${seen}`)));
  });
}

function listening(port) {
  return new Promise((resolve) => {
    const socket = connect(port, '127.0.0.1');
    socket.on('connect', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
  });
}

test('scripts/run without a display serves the web app until interrupted', async () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  // Its own process group, as a terminal's foreground job: Ctrl-C reaches every process in it.
  const child = spawn(`${SOURCE_DIR}/scripts/run`, [], { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = once(child, 'exit');
  try {
    const { url, port } = await waitForAddress(child, 120000);
    for (const [file, type] of [['index.html', 'text/html'], ['orvane.wasm', 'application/wasm'], ['sw.js', 'javascript']]) {
      const response = await fetch(url + file);
      assert.equal(response.status, 200, file);
      assert.match(response.headers.get('content-type'), new RegExp(type), file);
      assert.ok((await response.arrayBuffer()).byteLength > 0, file);
    }
    process.kill(-child.pid, 'SIGINT');
    const [code, signal] = await exited;
    assert.equal(code, 0, `ended with ${code ?? signal}: ${stderr}`);
    assert.equal(await listening(port), false, `port ${port} still answers after the interrupt`);
    assert.throws(() => process.kill(-child.pid, 0), { code: 'ESRCH' }, 'a process of the group is still alive');
  } finally {
    try { process.kill(-child.pid, 'SIGKILL'); } catch {}
  }
});
