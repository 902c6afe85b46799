local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気づけば、顔がぽかぽかと熱い。手にした紙\nコップは、もう三杯目だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……なんだか、ふわふわする……)');","KWA();","EEN('label13');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
