local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん！？\u3000どうして、こんな\nところに……。');","KWA();","NAM('$OWNER');","NAR('車はへこんでいるのに、セスマイアさんには\nかすり傷ひとつない。');","KWA();","EEN('label5');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
