local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('祖母の箪笥には、古い着物が何枚も残ってい\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう古い柄を、この町のデザイナーさん\nが、新しい服に仕立てているんです。');","KWA();","NAM('カルヴォルン');","MES('でざいなー、とは何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('着るものの形を考える人のことです。仕立て\n屋さん、みたいな。');","KWA();","EEN('label6');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
