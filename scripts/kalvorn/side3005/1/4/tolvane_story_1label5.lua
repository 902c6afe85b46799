local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それからしばらく、私はカルヴォルンさんの\n昔話に付き合った。');","KWA();","NAM('$OWNER');","NAR('城の台所でつまみ食いをして叱られた話。遠\n征先で食べた、名も知らない木の実の話。');","KWA();","EEN('label6');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
