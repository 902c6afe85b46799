local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(満員電車、身動きひとつ取れない……)');","KWA();","NAM('$OWNER');","NAR('帰りの車内は、仕事帰りの人でぎゅうぎゅう\n詰めだった。');","KWA();","EEN('label13');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
