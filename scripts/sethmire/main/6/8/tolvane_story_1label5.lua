local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('だから、今のあいつには君が必要なんだ。俺\nでは、もうだめなんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、ですか？');","KWA();","NAM('榊');","MES('戦場のあいつを見て、それでも逃げなかった\nのは、君が初めてだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも私、あの晩は「怖い」って……。');","KWA();","NAM('榊');","MES('それでも、今こうして、あいつのことで悩ん\nでいるだろう？');","KWA();","NAM('榊');","MES('本当に怖い相手のことなら、人はこんなふう\nに悩まないよ。');","KWA();","EEN('label6');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
