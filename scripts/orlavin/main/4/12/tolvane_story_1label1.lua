local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当は、一緒に月を見たい。でも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。やっぱり今夜は、案を練り直\nしたいんです。');","KWA();","EEN('label2');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
