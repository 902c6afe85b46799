local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ。私も、渡したいものがあるんだっ\nた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この数日で、こっそり焼き直したマカロン)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、ここでちょっと待っていて\nもらえますか？');","KWA();","EEN('label3');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
