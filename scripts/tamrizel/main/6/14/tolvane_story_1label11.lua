local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct123.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('満月の夜、馬の背の私を見上げて、退く時を\n知る者こそ次に勝つと言ってくれた眼差し。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
