// Plays each file under the folders and files that it is given through the target, as libFuzzer would.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/Fuzz.h"

namespace {

// The file is read in binary mode so that the target gets its bytes unchanged; an empty file is
// played too, with size 0.
void play(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::cout << file.filename().string() << "\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    int played = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        if (!is_directory(given)) {
            play(given), ++played;
            continue;
        }
        // A directory iterator gives its entries in no set order, so the paths are sorted to play
        // in the same order on each run. Subfolders are not walked.
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(given)) files.push_back(entry.path());
        std::ranges::sort(files);
        for (const auto& file : files) play(file), ++played;
    }
    std::cout << played << " inputs played\n";
    // A run that played nothing fails, so an empty fixtures folder or a missing argument does not
    // pass as success.
    return played > 0 ? 0 : 1;
}
