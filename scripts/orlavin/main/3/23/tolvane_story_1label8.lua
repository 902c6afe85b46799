local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('軽々と横抱きにされたまま、私は身を固くし\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これって、お姫様抱っこ……！)');","KWA();","EEN('label9');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
