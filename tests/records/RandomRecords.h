#pragma once
// Seeded random records of every class, with every kind of value a .NET writer can put in them:
// null and empty strings, null and empty arrays, matrices and lists, null records inside lists,
// texts shared by several members, and ordinary values.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/NrbfIntMatrix.h"
#include "platform/NrbfList.h"
#include "platform/NrbfMapping.h"

class RandomRecords {
public:
    explicit RandomRecords(uint32_t seed) : rng_(seed) {}

    template <Nrbf::Record R>
    R Make() {
        R r;
        Fill(r);
        return r;
    }

private:
    // One draw of four: null, empty, or (twice as likely) a value.
    enum class Shape { Null, Empty, Value };
    Shape Draw() {
        switch (Int(0, 3)) {
            case 0:
                return Shape::Null;
            case 1:
                return Shape::Empty;
            default:
                return Shape::Value;
        }
    }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    template <Nrbf::Record R>
    void Fill(R& r) {
        R::Members(r, [&](std::string_view, auto& field) { Fill(field); });
    }
    void Fill(bool& v) { v = Int(0, 1) == 1; }
    void Fill(int32_t& v) {
        const int32_t edges[] = {0, -1, 1, INT32_MIN, INT32_MAX};
        v = Int(0, 2) == 0 ? edges[Int(0, 4)] : static_cast<int32_t>(rng_());
    }
    void Fill(float& v) {
        // Finite values only: NaN never equals itself, and the records compare by value.
        const float edges[] = {0.0f, -0.0f, 1.5f, -1e30f, 3.4028235e38f, 1e-45f};
        v = Int(0, 2) == 0 ? edges[Int(0, 5)] : std::uniform_real_distribution<float>(-1e4f, 1e4f)(rng_);
    }
    void Fill(std::string& v) {
        // A small pool, so that equal texts in different members are common.
        static const char* const kTexts[] = {
            "Decors/Textures/Sol", "Floors", "Épée de feu", "Меч", "Enemies/Dungeon/Zombie", "Big", "x"};
        v = kTexts[Int(0, 6)];
    }
    void Fill(Nrbf::IntMatrix& m) {
        switch (Int(0, 3)) {
            case 0:
                m = Nrbf::IntMatrix();
                return;
            case 1:
                m = Nrbf::IntMatrix(0, Int(1, 4));  // rows of nothing: .NET keeps the other length
                return;
            default:
                m = Nrbf::IntMatrix(Int(1, 5), Int(1, 5));
                for (int32_t& c : m.Cells()) Fill(c);
        }
    }
    template <class T>
    void Fill(std::vector<T>& v) {
        v.clear();
        if (Draw() == Shape::Empty) return;
        v.resize(static_cast<size_t>(Int(1, 9)));
        for (size_t i = 0; i < v.size(); ++i) {
            T e{};
            Fill(e);
            v[i] = e;
        }
    }
    template <class E>
    void Fill(Nrbf::List<E>& list) {
        list.clear();
        if (Draw() == Shape::Empty) return;
        const int n = Int(1, 6);
        for (int i = 0; i < n; ++i) {
            E e{};
            Fill(e);
            list.push_back(std::move(e));
        }
    }
    template <class T>
    void Fill(std::optional<T>& v) {
        if (Draw() == Shape::Null) {
            v.reset();
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (Int(0, 2) == 0) {
                v = std::string();
                return;
            }
        }
        Fill(v.emplace());
    }

    std::mt19937 rng_;
};
