local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01aa_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('セスマイアが戻らぬうちは、発たぬ。だが、\n待つのは夜明け前までだ。');","KWA();","NAM('カルヴォルン');","MES('来ぬなら、あやつの分も我らが戦うまでだ。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
