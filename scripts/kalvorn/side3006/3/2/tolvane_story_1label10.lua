local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(いつか、海の向こうまで……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の隣で、そんな未来を見てみたいっ\nて、思ってしまった)');","KWA();","EEN('NULL');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
