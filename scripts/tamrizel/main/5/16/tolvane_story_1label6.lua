local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺も、正直まだ実感がねえんだけどな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、杯を手にしたまま、照れ\nくさそうに頭をかいた。');","KWA();","EEN('label7');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
