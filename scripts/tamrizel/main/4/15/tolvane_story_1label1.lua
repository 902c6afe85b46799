local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それから、十日ほどが過ぎた。');","KWA();","NAM('$OWNER');","NAR('朝はタムリゼルさんの炊いたごはんを食べ、\n休みの日は五人でにぎやかに食卓を囲む。');","KWA();","NAM('$OWNER');","NAR('四人のいる暮らしが、いつの間にか私の当た\nり前になっていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
