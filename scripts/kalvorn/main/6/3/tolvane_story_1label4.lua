local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_d_horse_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('カルヴォルン');","MES('顔色が悪いな。揺らぎは、もう去ったか。');","KWA();","NAM('馬');","MES('ヒヒン。');","KWA();","NAM('$OWNER');","NAR('馬が首を伸ばして、カルヴォルンさんの袖を\n鼻先で引っぱった。');","KWA();","NAM('カルヴォルン');","MES('わかっておる。お前も、こやつを案じておっ\nたのだな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは馬の首を軽く叩き、それ\nから私に向き直った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は平気です。それより、中は……タムリゼ\nルさんは？');","KWA();","NAM('$OWNER');","NAR('その名前を出したとたん、カルヴォルンさん\nの目がわずかに細められた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今の揺らぎで、タムリゼルさんも……。');","KWA();","EEN('label5');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
