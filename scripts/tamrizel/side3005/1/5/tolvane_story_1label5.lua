local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですね。じゃあ、もう一回やってみ\nます。');","KWA();","NAM('$OWNER');","NAR('私は鍋を火から下ろして、新しい板チョコを\n刻み始めた。');","KWA();","EEN('label6');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
