local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('今夜は生クリームを混ぜて、ガナッシュに挑\n戦してみることにした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前よりは、なめらかになった気がする。よ\nし、味見してみよう)');","KWA();","EEN('label3');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
