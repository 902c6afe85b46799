local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct213.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('気づけば私は、セスマイアさんの腕の中にい\nた。');","KWA();","NAM('$OWNER');","NAR('見上げた夕焼けの空が、一瞬、ぐにゃりと歪\nんだ気がした。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
