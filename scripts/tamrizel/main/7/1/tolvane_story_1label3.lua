local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('次の日の夕方、門の前に立つと、家の窓には\nもう明かりがともっていた。');","KWA();","NAM('$OWNER');","NAR('あの明かりの下で、みんなの声がそろう日々\nも、きっと長くは続かない。');","KWA();","NAM('$OWNER');","NAR('玄関の戸に手をかけながらも、そんな予感を\nどうしても振り払えずにいた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
