local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ふう……。車の中なら、落ち着けますね。');","KWA();","EEN('label13');"] ]]
function story_1100020024()
	setupResource(a)
	startScript(b)
end
story_1100020024()
