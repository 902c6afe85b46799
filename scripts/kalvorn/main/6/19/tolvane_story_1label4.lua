local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('カルヴォルン');","MES('湯を沸かしておいた。$FIRSTNAME、まずは体を\n温めよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、タムリゼルさんが。');","KWA();","NAM('カルヴォルン');","MES('あやつの話は、俺があとで聞いておく。今は\n湯だ。');","KWA();","EEN('label5');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
