local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('うむ。温め直しの煮物も、悪くなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった。夜は、ちゃんと作りますね。');","KWA();","EEN('label7');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
