local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('着いたね。……わあ、すごい。空が桜色だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、満開ですね……！');","KWA();","NAM('$OWNER');","NAR('川沿いの遊歩道は、頭上を覆うほどの桜で、\n薄紅色のトンネルのようになっていた。');","KWA();","EEN('label2');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
