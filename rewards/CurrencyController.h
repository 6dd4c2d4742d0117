#pragma once

// Stand-in until the ruby balance lands: keeps the credited total in memory.
namespace Orvane {

class CurrencyController {
public:
    static inline int credited = 0;
    static void CreditBalance(int value) { credited += value; }
};

}  // namespace Orvane
