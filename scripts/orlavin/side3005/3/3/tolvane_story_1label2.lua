local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ここまで、一度も諦めなかったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんがいてくれたからです。');","KWA();","NAM('オルラヴィン');","MES('僕は、少し手を貸しただけだよ。');","KWA();","EEN('label3');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
