local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('刻限まで、あとわずかだ。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル。今一度問う。まことに、残るの\nだな。');","KWA();","EEN('label7');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
