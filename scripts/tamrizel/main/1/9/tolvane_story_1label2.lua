local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('答えかけて、ふと壁の時計が目に入った。針\nはとうに九時を回っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘、もうこんな時間！？\u3000このままじゃ遅\n刻しちゃう！)');","KWA();","EEN('label3');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
