local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('上着の袖を、指先でそっとつまむ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは何も言わずに、歩く速さ\nを少しだけゆるめた。');","KWA();","NAM('$OWNER');","NAR('川の上を渡ってきた風が、私たちのあいだに\n花びらを運んでくる。');","KWA();","EEN('label11');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
