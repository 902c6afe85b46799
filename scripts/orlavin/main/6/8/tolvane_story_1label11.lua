local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おかえり、$FIRSTNAMEちゃん。榊も一緒か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('駅から、送ってもらったんです。……オルラ\nヴィンさんは？');","KWA();","EEN('label12');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
