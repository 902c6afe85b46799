local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('柊カルヴォルン');","MES('頼むぞ、蓮司。');","KWA();","NAM('柊カルヴォルン');","MES('話は終わりだ。腹が減った。飯にいたせ。');","KWA();","EEN('label14');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
