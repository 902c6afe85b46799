local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(意識しちゃだめ。雨だから、一緒に入って\nるだけなんだから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、肩が触れそうで、触れない)');","KWA();","EEN('label2');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
