// An amount of money in cents, and its text.
package shop.util;

public final class Money {
    public static final int CENTS_PER_UNIT = 100;

    public final long cents;

    public Money(long cents) {
        this.cents = cents;
    }

    public static String format(long cents) {
        return cents / CENTS_PER_UNIT + "." + String.format("%02d", cents % CENTS_PER_UNIT);
    }
}
