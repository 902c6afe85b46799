local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、ゆうべはどうやって頼ん\nでくれたんだろう)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
