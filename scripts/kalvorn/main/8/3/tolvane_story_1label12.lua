local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりを落としたロビーには、嵐の音が遠く\n響いていた。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんに手を引かれて、私は奥へと\n駆け込んだ。');","KWA();","NAM('$OWNER');","NAR('エレベーターの前に、背の高い人影がふたつ\n見えた。');","KWA();","EEN('label13');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
