local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから、三十分ほどが過ぎた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、遅いですね……。私、ちょっと見て\nきます。');","KWA();","EEN('label15');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
