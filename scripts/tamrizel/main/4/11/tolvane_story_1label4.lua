local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それより、図書館はどうでした？\u3000何か見つ\nかりましたか？');","KWA();","NAM('タムリゼル');","MES('話をそらしましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そらしてなんかいません。');","KWA();","NAM('タムリゼル');","MES('あなたは、嘘をつく時に必ず目を伏せる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どうして、わかるんですか？');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
