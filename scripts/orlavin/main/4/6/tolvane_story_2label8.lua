local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_04_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('効いたかな。');","KWA();","NAM('オルラヴィン');","MES('効かなかったら、効くまで何度でも唱えてあ\nげる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、効きました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(膝じゃなくて、胸の奥の痛みが、少しだけ\n軽くなった気がする)');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
