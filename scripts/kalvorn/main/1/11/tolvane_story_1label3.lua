local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('コルダヴィル');","MES('おはよう。朝早くにごめんなさいね。はい、\nこれ回覧板。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わざわざありがとうございます。');","KWA();","NAM('コルダヴィル');","MES('昨夜の嵐、すごかったわねえ。お宅のほうに\n雷が落ちたみたいで、心配してたのよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、はい。ちょっと停電したくらいで、何と\nもありませんでした。');","KWA();","NAM('コルダヴィル');","MES('そう、それならいいんだけど……。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
