local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct01.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その夜、宴は早々にお開きになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(揺らぎは、読める)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなら、いつか……帰り道の開く日も、\nわかってしまうのかな)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの隣で見る帰りの車窓の灯\nりが、少しだけにじんで見えた。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050028()
	setupResource(a)
	startScript(b)
end
story_1100050028()
