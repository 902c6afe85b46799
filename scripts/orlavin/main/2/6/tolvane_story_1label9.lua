local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct139.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが卓を叩いた音に、みんな\nの箸がいっせいに止まった。');","KWA();","EEN('label10');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
