local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('おはよう、$LASTNAMEさん。夜遅くに押しかけ\nて悪かったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000泊まっていってくれたんですね。');","KWA();","NAM('榊');","MES('着方を教えるだけのつもりが、つい話し込ん\nでしまってね。');","KWA();","EEN('label8');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
