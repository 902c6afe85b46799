local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌朝。居間の食卓には、五人分の朝ごはんが\n湯気を立てていた。');","KWA();","NAM('$OWNER');","NAR('全員が席に着いたところで、カルヴォルンさ\nんがおもむろに口を開く。');","KWA();","EEN('label2');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
