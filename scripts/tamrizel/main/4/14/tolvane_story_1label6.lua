local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんにも、祝ってほしいって。');","KWA();","NAM('タムリゼル');","MES('祝うも何も、私には知らされておりませんで\nしたから。');","KWA();","NAM('$OWNER');","NAR('拗ねたような口ぶりに、笑みがこぼれる。');","KWA();","NAM('タムリゼル');","MES('三人で働きに出ていたとは。私に一言あって\nもよかったでしょうに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('言ったら止められると思ったみたいですよ。');","KWA();","NAM('タムリゼル');","MES('当然です。あなたのそばを離れて、何をして\nいるのかと。');","KWA();","EEN('label7');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
