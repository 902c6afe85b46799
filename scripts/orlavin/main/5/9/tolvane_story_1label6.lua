local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その夜。家に戻ると、みんなはもう居間に集\nまっていた。');","KWA();","NAM('$OWNER');","NAR('少し遅れて、榊さんも門をくぐってきた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
