local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……その問いには、答えられぬ。');","KWA();","NAM('$OWNER');","NAR('暗闇の中で、カルヴォルンさんが首を振る気\n配がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしてですか。');","KWA();","EEN('label7');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
