local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct87.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(卵もきれいに焼けたし、我ながらいい出来)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さて、ケチャップで何を描こうかな……)');","KWA();","EEN('NULL');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
