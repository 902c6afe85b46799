local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主か。来ると思っておった。');","KWA();","NAM('カルヴォルン');","MES('道は城跡で開くと、タムリゼルが読んだ。あ\nやつらも、それぞれ支度をしておる。');","KWA();","NAM('カルヴォルン');","MES('座れ。立ったままでは、話もできまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('城跡で……。はい、失礼します。');","KWA();","EEN('label4');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
