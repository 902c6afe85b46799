local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct98.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました。朝ごはんにしましょう！');","KWA();","NAM('$OWNER');","NAR('炊きたてのごはんにお味噌汁、卵焼き。五人\nで囲む食卓は、いつになくにぎやかだ。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
