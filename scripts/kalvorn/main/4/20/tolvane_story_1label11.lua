local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社の前の大通りを、いつもと変わらない人\nの波が行き交っている。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんがもう電車に揺られていた\nなんて、私には知る由もなかった。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
