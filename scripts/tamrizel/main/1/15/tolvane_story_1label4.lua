local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('重たい音が、いくつも続けて響く。');","KWA();","NAM('$OWNER');","NAR('けれど、いつまで待っても、痛みはやってこ\nなかった。');","KWA();","NAM('$OWNER');","NAR('代わりに感じたのは、私を包み込む誰かの温\nもりで――');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
