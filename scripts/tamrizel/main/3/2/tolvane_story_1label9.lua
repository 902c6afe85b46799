local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('大丈夫だよ。あの人たちは、戦場で何度も死\n地をくぐってきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label10');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
