local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s103_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家に戻ると、みんながそろって、朝ごはんを\n待っていた。');","KWA();","NAM('$OWNER');","NAR('卵焼きをほおばるセスマイアさんの笑顔に、\n胸のつかえも少し下りる。');","KWA();","NAM('$OWNER');","NAR('いい一日になりそう――そう思えたのは、会\n社に着くまでのことだった。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
