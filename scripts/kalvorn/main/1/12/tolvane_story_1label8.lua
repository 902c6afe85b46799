local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それでも目をそらさぬ。お前は、そういう女\nだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('褒められてるのか、けなされてるのか、わか\nりません。');","KWA();","NAM('カルヴォルン');","MES('褒めている。この俺が、な。');","KWA();","EEN('label9');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
