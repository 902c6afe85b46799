local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いずれにせよ、咎はあなたにはありません。');","KWA();","NAM('タムリゼル');","MES('兆しに気づけなかったのは、帰るのをためら\nう心が、私の中にあったからです。');","KWA();","EEN('label2');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
