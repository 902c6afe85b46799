local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の卓袱台に、少し形の崩れたおかずが、\n所狭しと並んでいた。');","KWA();","NAM('$OWNER');","NAR('五人で囲む食卓も、もうすっかり見慣れた光\n景だ。');","KWA();","EEN('label9');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
