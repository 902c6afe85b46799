local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、間に合わない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('外で、別のタクシーを探してきます！\u3000ここ\nで待っててください。');","KWA();","EEN('label7');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
