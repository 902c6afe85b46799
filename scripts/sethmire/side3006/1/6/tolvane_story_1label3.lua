local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('エスカレーターを上がると、春物の服がずら\nりと並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わあ、かわいい服がいっぱい)');","KWA();","EEN('label4');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
