local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('鬼で構いません。それであなたが遅れずに済\nむのなら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。でも、起こしてくれてありがとう\nございます。');","KWA();","NAM('タムリゼル');","MES('礼には及びません。');","KWA();","NAM('タムリゼル');","MES('それより、早く顔を洗ってきなさい。それか\nら寝癖も直すこと。右の後ろが、ひどく跳ね\nておりますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ！？\u3000どこですか？');","KWA();","EEN('label28');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
