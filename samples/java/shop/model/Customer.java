// A customer of the shop: text and number fields, a date and a list of the java.util library,
// the status enum and an address kept in a nested class.
package shop.model;

import java.util.ArrayList;
import java.util.Date;
import java.util.List;

public class Customer {
    public static final int MAX_ORDERS = 20;

    public String name;
    public int age;
    public boolean vip;
    public Date since = new Date();
    public List<String> orders = new ArrayList<>();
    public Status status = Status.NEW;
    public Address address = new Address();

    public static class Address {
        public String street;
        public String city;
    }

    public Customer(String name, int age) {
        this.name = name;
        this.age = age;
    }

    public int orderCount() {
        return orders.size();
    }

    public void order(String item) {
        orders.add(item);
    }
}
