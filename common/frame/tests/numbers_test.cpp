/*
 * Checks number texts, and the filter for keys typed into a number field, against small tables of
 * cases.
 */
#include "common/frame/numbers.h"

#include <gtest/gtest.h>

#include "common/frame/globals.h"

namespace frame {
namespace {

// Both formats change to an exponent between 9999.99 and 10000 in magnitude, whatever the sign.
// numtext also leaves its text in buff.
TEST(Numbers, FormAndPanelFormats) {
    struct Case {
        double x;
        const char* form;
        const char* panel;
    } cases[] = {
        {12345.6, " 1.23e+04 ", " 1.235E+04"},  {9999.99, "  9999.99 ", " 9999.99"},
        {-10000.0, "-1.00e+04 ", "-1.000E+04"}, {0.0, "     0.00 ", " 0.00"},
        {-2.5, "    -2.50 ", "-2.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formnumber(c.x), c.form) << c.x;
        EXPECT_EQ(numtext(c.x), c.panel) << c.x;
        EXPECT_EQ(buff, c.panel);
    }
}

// A sign is accepted just at the start, a point once, and eight characters in total: '.' still
// fits after "1234567", but '9' does not after "12345678".
TEST(Numbers, WhatAFieldAccepts) {
    struct Case {
        const char* held;
        int ch;
        bool accepted;
    } cases[] = {
        {"", '-', true},        {"", '+', true},     {"+", '-', false}, {"1", '-', false},
        {"", '.', true},        {"1.2", '.', false}, {"12", '5', true}, {"12345678", '9', false},
        {"1234567", '.', true}, {"", 'a', false},    {"", ' ', false},  {"", 'e', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberkey(c.held, c.ch), c.accepted) << c.held << " + " << char(c.ch);
}

}  // namespace
}  // namespace frame
