local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('六日しかないから、だ。');","KWA();","NAM('カルヴォルン');","MES('俺は、己の戦を戦うお前の姿を、この目に焼\nきつけて帰りたい。');","KWA();","EEN('label11');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
