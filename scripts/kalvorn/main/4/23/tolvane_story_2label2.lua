local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('騒ぎを聞きつけたのか、奥の席から、編集長\nがゆっくりと歩いてきた。');","KWA();","EEN('label3');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
