local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕方の電車は、思っていたよりずっと混んで\nいた。');","KWA();","NAM('$OWNER');","NAR('窓の外を、夕暮れの町並みが流れていく。');","KWA();","EEN('label7');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
