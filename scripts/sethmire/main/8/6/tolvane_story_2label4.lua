local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_3.jpg"],"sounds":["sound/qk_02_07SH_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('好きだ。これからも、ずっと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……私も、セスマイアさんが好きです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、そばにいてください。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの腕に、ぎゅっと力がこもっ\nた。');","KWA();","NAM('$OWNER');","NAR('その肩越しに、昇ったばかりの朝日がまぶし\nく輝いていた。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
