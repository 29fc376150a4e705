package shop.model;

import java.util.Date;

// A customer of the shop, in a package, as its developer writes it: a name with letters beyond
// ASCII, a field and arguments of a library type, a lambda (a method the compiler makes) and an
// inner class (a field the compiler makes).
public class Customer {
    public String name;
    public int größe;
    public Date since;

    public static Date today() {
        return new Date();
    }

    public void book(Date day) {
        since = day;
    }

    public void greet() {
        Runnable greeting = () -> System.out.println(name);
        greeting.run();
    }

    public class Address {
        public String street;
    }
}
