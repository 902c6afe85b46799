local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば図にせよ、タムリゼル。');","KWA();","NAM('カルヴォルン');","MES('お前たちも、心して聞いておけ。我らの帰り\n道の話だ。');","KWA();","EEN('NULL');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
