local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ガラス張りのエレベーターが、ゆっくりと下\nり始めた。');","KWA();","NAM('$OWNER');","NAR('眼下には、昼下がりの街がどこまでも広がっ\nていた。');","KWA();","EEN('label5');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
