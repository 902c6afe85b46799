local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関の扉に手をかけようとした私の腕を、セ\nスマイアさんがそっと引いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん？');","KWA();","NAM('$OWNER');","NAR('振り向くと、セスマイアさんは家の中をうか\nがうように、窓を見上げている。');","KWA();","EEN('label3');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
