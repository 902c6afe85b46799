local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ばしん、と私の背中をひとつ叩いて、セスマ\nイアさんは玄関を飛び出していった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……よし。私も、負けてられない)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
