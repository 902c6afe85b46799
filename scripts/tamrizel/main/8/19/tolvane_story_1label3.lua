local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……大丈夫です。もう、光は収まりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんなは……みんな、どうなったんですか。');","KWA();","NAM('タムリゼル');","MES('社の中を、見てまいります。');","KWA();","EEN('label4');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
