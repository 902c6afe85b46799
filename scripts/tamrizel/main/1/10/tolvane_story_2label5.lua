local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関を飛び出して、駅までの道を一気に駆け\nだす。');","KWA();","NAM('$OWNER');","NAR('ゆうべの嵐が嘘のように、空はどこまでも高\nく晴れ渡っていた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
