local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いい子だ。嵐の夜に一緒に来てくれたのも、\nお前だったね。');","KWA();","NAM('オルラヴィン');","MES('さあ、乗って。落ちないように、僕が後ろで\n支えているから。');","KWA();","EEN('label7');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
