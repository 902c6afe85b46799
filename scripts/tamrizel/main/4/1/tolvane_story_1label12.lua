local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('先輩に送り出されて、編集長の席へ向かう。');","KWA();","NAM('$OWNER');","NAR('編集長は私の原稿を机に広げて、赤ペンを指\n先でくるくると回している。');","KWA();","EEN('label13');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
