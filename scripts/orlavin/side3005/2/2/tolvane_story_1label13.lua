local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、こっちを向いて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。');","KWA();","NAM('オルラヴィン');","MES('君は悪くないよ。あれほど一生懸命、作って\nいたんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも……。');","KWA();","EEN('NULL');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
