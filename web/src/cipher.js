// The primitives of the string cipher for the WebAssembly build, bundled into
// one script that runs before the module. All calls are synchronous and take
// and give Uint8Arrays, the same bytes OpenSSL takes and gives natively.
import { cbc } from '@noble/ciphers/aes.js';
import { md5, sha1 } from '@noble/hashes/legacy.js';
import { pbkdf2 } from '@noble/hashes/pbkdf2.js';

const PBKDF2_ROUNDS = 1000;
const KEY_AND_IV_BYTES = 48;

globalThis.OrvaneCipher = {
  // AES-256 key (32 bytes) followed by the IV (16 bytes).
  deriveKeyAndIv(password, salt) {
    return pbkdf2(sha1, password, salt, { c: PBKDF2_ROUNDS, dkLen: KEY_AND_IV_BYTES });
  },
  encrypt(keyAndIv, plain) {
    return cbc(keyAndIv.subarray(0, 32), keyAndIv.subarray(32, 48)).encrypt(plain);
  },
  // null when the padding is wrong for this key.
  decrypt(keyAndIv, data) {
    try {
      return cbc(keyAndIv.subarray(0, 32), keyAndIv.subarray(32, 48)).decrypt(data);
    } catch {
      return null;
    }
  },
  md5(bytes) {
    return md5(bytes);
  },
};
