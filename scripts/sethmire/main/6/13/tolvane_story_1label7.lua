local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あれ？\u3000$FIRSTNAMEは、まだセスマイアから聞\nいていないのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞いていないって、何をですか？');","KWA();","NAM('オルラヴィン');","MES('……しまった。今のは、忘れて。');","KWA();","EEN('label8');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
