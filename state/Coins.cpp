/*
 * Adds in 64 bits, so the sum cannot overflow before it is held to the int range, and tests
 * whether a balance covers a price, zero included.
 */
#include "state/Coins.h"

#include <climits>
#include <string>

#include "engine/log.h"

int Coins::Add(int balance, int amount) {
    const long long sum = static_cast<long long>(balance) + amount;
    if (sum > INT_MAX || sum < INT_MIN) {
        eng::Log::Error("config", "adding " + std::to_string(amount) + " to " + std::to_string(balance) +
                                      " leaves 32 bits; keeping the limit");
        return sum > INT_MAX ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(sum);
}

bool Coins::CanPay(int balance, int price) {
    return price >= 0 && balance >= price;
}
