local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、駅まで……え？');","KWA();","NAM('オルラヴィン');","MES('ふふ。今日は駅まで、二人で手をつないでい\nこうね。');","KWA();","EEN('label6');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
