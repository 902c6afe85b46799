local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAMEさん。一つだけ、聞いてくれ\nるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはハンドルを握ったまま、\n前を見つめていた。');","KWA();","EEN('label2');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
