local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f4.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('泡立てた手ぬぐいを当てると、思っていたよ\nりずっと硬い感触が返ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ……傷がいくつもある)');","KWA();","NAM('カルヴォルン');","MES('古傷だ。見て気分のいいものではなかろう。');","KWA();","EEN('label4');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
