local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('見ました。タムリゼルさんと一緒に。');","KWA();","NAM('オルラヴィン');","MES('それなら、僕の話もちゃんと聞いてくれたん\nだね。');","KWA();","NAM('オルラヴィン');","MES('運命の人の話。');","KWA();","EEN('label4');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
