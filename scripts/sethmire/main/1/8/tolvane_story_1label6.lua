local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まっすぐ頼まれると、むげにもできない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、武将さんの恩返しって、何をされる\nのか想像もつかない……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええと……考えておきます。');","KWA();","NAM('セスマイア');","MES('よし、それなら返事は待ってる。いい返事を\n頼むぜ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
