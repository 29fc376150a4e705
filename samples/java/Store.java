// The shop's entry point, in the default package: a till of its own as an inner class.
import shop.model.Customer;
import shop.model.Status;
import shop.util.Money;

public class Store {
    public String name = "Corner shop";
    public Customer regular = new Customer("Ελένη", 42);
    public Till till = new Till();

    public class Till {
        public int number = 1;
        public long takings;

        public void take(Money money) {
            takings += money.cents;
        }
    }

    public static void main(String[] args) {
        Store shop = new Store();
        shop.regular.status = Status.REGULAR;
        shop.till.take(new Money(1250));
        System.out.println(shop.name + ": " + shop.regular.name + ", " + Money.format(shop.till.takings));
    }
}
