local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('握り飯なら、この家の台所で一度作ったこと\nがある。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、お前も覚えておろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('形の崩れた、あのおにぎりですね。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、むっとしたように眉を\n寄せた。');","KWA();","NAM('カルヴォルン');","MES('形など、腹に入ってしまえばどれも同じであ\nろう。');","KWA();","EEN('label6');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
