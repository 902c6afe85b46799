local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕の口から言うことじゃ、なかったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、教えてください！\u3000何が\nあったんですか？');","KWA();","NAM('オルラヴィン');","MES('大事なことは、本人から聞いたほうがいい。');","KWA();","EEN('label9');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
