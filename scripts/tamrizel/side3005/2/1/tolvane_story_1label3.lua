local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('寝間着のまま階段を駆け下りて、台所に飛び\n込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、それ……！');","KWA();","NAM('$OWNER');","NAR('冷凍庫の前で、セスマイアさんが私の箱を開\nけていた。');","KWA();","EEN('label4');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
