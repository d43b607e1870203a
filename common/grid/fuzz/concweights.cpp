// The component weight file.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

// Reads weights from arbitrary bytes, then scales with k from -1 to NQ + 1, so indices just
// outside 1..NQ are tried too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        conc::Weights w = conc::read_weights(src);
        fuzz::check(w.nq >= 0 && w.nq <= 20 && w.w.size() == static_cast<size_t>(w.nq));
        for (int32_t k = -1; k <= w.nq + 1; ++k) w.scale(k, 1.0f);
    });
}
