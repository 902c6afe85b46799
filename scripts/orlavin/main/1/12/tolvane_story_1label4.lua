local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ずいぶんと遅いお帰りですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん！\u3000こんなところで、何をし\nてるんですか？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは答えず、腕を組んだまま鋭\nい目で私をにらんでいる。');","KWA();","EEN('label5');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
