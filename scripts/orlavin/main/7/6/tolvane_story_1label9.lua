local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは、しばらく黙って雨の音\nを聞いていた。');","KWA();","NAM('カルヴォルン');","MES('ひとつ、昔の話をしてやろう。');","KWA();","EEN('label10');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
