local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('改めて伺います。あなたは、なぜ我らを屋敷\nに置くのです？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なぜって……困っている人を、放っておけな\nいからです。');","KWA();","NAM('タムリゼル');","MES('見ず知らずの、刀を持った男たちでも？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('悪い人たちじゃないって、わかりますから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まつげの一本一本まで見える……。こんな\n距離、初めてかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(鋭い目だけど、怖くはない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(むしろ、まっすぐで、きれいな目……)');","KWA();","EEN('label9');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
