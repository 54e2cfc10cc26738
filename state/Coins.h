#pragma once
// Coin sums, written once: a balance or a reward near the 32-bit limit stays at the limit instead of
// wrapping round to a negative balance.
namespace Coins {

// balance + amount, kept within 32 bits (logged when it would leave them).
int Add(int balance, int amount);
// True when balance covers price (a negative price is no price the game sells at).
bool CanPay(int balance, int price);

} // namespace Coins
