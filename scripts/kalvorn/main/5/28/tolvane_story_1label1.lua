local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct60.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(また……揺らぎ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの手だけが、はっきりと\n温かい)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050028()
	setupResource(a)
	startScript(b)
end
story_1100050028()
