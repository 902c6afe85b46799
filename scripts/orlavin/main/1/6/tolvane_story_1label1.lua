local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct137.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('見てください。これが今の私たちの国で、こ\nの家があるのは、このあたりです。');","KWA();","NAM('オルラヴィン');","MES('へえ……国の形が、こんなに細かく描かれて\nいるなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんのお城も、たぶんこの近くにあったは\nずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここから電車に乗れば、一時間もかからない\n場所ですよ。');","KWA();","NAM('オルラヴィン');","MES('そんなに近くに……。本当に僕たちは、同じ\n国の先の世にいるんだね。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
