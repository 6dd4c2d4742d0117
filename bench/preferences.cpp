// Costs of the preferences path: a durable SQLite write and read, and the
// enciphered ruby-balance read with the key derivation cached and uncached.
#include "course/CPlayerPrefs.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

using namespace Orvane;

// The process id keeps two runs at the same time apart. Stores within one run share this path, so
// each has to be removed before the next is opened.
std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()) + ".db");
}

struct BenchStore {
    BenchStore() : store(std::move(SqlitePreferencesStore::Open(BenchFile())).Value()) {}
    // The path is copied while the store still exists, and the store is released before its files
    // go. The suffixes cover SQLite's write-ahead log and shared-memory files; removing one that
    // is absent is not an error.
    ~BenchStore() {
        const auto file = store->File();
        store.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }
    std::unique_ptr<SqlitePreferencesStore> store;
};

void BM_SqliteSetInt(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    for (auto _ : state) {
        // The first 200 passes add keys and later ones overwrite them, each time with a new value.
        bench.store->SetInt("numstar_topic" + std::to_string(i % 200) + "_lesson0", i);
        ++i;
    }
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteGetInt(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 200; ++i) bench.store->SetInt("numstar_topic" + std::to_string(i) + "_lesson0", i);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bench.store->GetInt("numstar_topic" + std::to_string(i++ % 200) + "_lesson0"));
}
BENCHMARK(BM_SqliteGetInt);

CipherSettings Settings() {
    return std::move(CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR))).Value();
}

void BM_EncipheredGetInt(benchmark::State& state) {
    BenchStore bench;
    FileResourceReader resources(ORVANE_RESOURCE_DIR);
    OpenSslStringCipher cipher(Settings().cipherSalt);
    // Services go in before SetInt, which needs the store, the cipher and the salt from the
    // resources.
    ScopedServices services({.preferences = bench.store.get(), .resources = &resources, .cipher = &cipher});
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetInt("coins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(CPlayerPrefs::GetInt("coins"));
    // The switch is static and outlives this benchmark, so it is put back.
    CPlayerPrefs::useRijndael(false);
}
BENCHMARK(BM_EncipheredGetInt);

void BM_KeyDerivationUncached(benchmark::State& state) {
    const CipherSettings settings = Settings();
    for (auto _ : state) {
        // A new cipher on each pass cannot reuse a key derived earlier, unlike the single one in
        // BM_EncipheredGetInt.
        OpenSslStringCipher cipher(settings.cipherSalt);
        benchmark::DoNotOptimize(cipher.Encrypt(u"250", "13af218982b00c3dfd02e9c42f9e931a"));
    }
}
BENCHMARK(BM_KeyDerivationUncached);

}  // namespace

BENCHMARK_MAIN();
