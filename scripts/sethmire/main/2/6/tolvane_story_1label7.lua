local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。今日は、かいしゃに\n行くのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。昨日お休みしたぶん、頑張らないと。');","KWA();","EEN('label8');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
